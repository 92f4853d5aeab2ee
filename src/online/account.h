// The player's account: its id, the cloud save and the cloud load. Each exchange is an object of the home screen, and
// an answer that comes after that screen has gone is lost.
#pragma once

#include "ui/game_object.h"

namespace kavendor {

// On every build of the home screen: asks for an id while there is none, and makes the cloud save that is due.
void look_after_account(Place place);

// Both cover the screen until they end, and then build it anew under their message. A load that succeeds restarts the
// whole game instead.
void start_cloud_save(Game& game);
void start_cloud_load(Game& game);
bool transfer_under_way(const Engine& engine);

}  // namespace kavendor
