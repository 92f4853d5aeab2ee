// The login step, which follows start-up: it checks the record, computes its lines and credits the time away.
#pragma once

#include "ui/game_object.h"

namespace kavendor {

void enter_login(Place place);

// Follows the online login: it tells the web server that the device is present, and goes on to the home screen.
void enter_heartbeat(Place place);

}  // namespace kavendor
