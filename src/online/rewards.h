// The rewards that the web server grants to a leaderboard name.
#pragma once

#include "ui/game_object.h"

namespace kavendor {

// One for each kind of reward. Each asks once, and pays at most once.
void create_reward_pollers(Place place);

// Has to hear every answer, since the player may leave the leaderboard before an acknowledgement has arrived.
void note_acknowledgement(Game& game, const HttpAnswer& answer);

}  // namespace kavendor
