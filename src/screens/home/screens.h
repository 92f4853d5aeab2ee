// The home hub and the player's own screens. Each function fills its room.
#pragma once

#include "ui/game_object.h"

namespace kavendor {

void enter_home(Place place);
void enter_credits(Place place);
void enter_stats(Place place);
void enter_profile(Place place);
void enter_achievements(Place place);
void enter_achievements2(Place place);
void enter_achievements3(Place place);
void enter_leaderboard(Place place);

// Where the leaderboard goes when the network has gone. It leads straight home.
void enter_menu(Place place);

}  // namespace kavendor
