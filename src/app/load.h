#pragma once

#include "ui/game_object.h"

namespace kavendor {

// Start-up, at every launch and after every restart of the whole game. The record always comes from the save file:
// a new game is written first and then read like any other.
void enter_start(Place place);

}  // namespace kavendor
