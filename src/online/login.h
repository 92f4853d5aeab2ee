// The login step, which follows start-up: it checks the record, computes its lines and credits the time away.
#pragma once

#include "ui/game_object.h"

namespace kavendor {

void enter_login(Place place);

}  // namespace kavendor
