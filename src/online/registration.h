// Taking a name on the leaderboard.
#pragma once

#include <string>

#include "ui/game.h"

namespace kavendor {

// Asks the web server for the name, or tells the player why it will not do.
void register_name(Game& game, const std::string& typed);

// Has to hear every answer: the server gives a name out only once, and the player may have left the leaderboard, or
// been prompted again, by then.
void note_registration(Game& game, const HttpAnswer& answer);

}  // namespace kavendor
