#pragma once

#include <vector>

#include "ui/game.h"

namespace kavendor {

// Every room of the game, in screen order.
std::vector<Room> all_rooms(Game& game);

}  // namespace kavendor
