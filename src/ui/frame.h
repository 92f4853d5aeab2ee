#pragma once

#include "ui/game_object.h"

namespace kavendor {

// The frame of every main screen: the top bar, the skill-point button and the footer's tabs.
void create_frame(Place place);

}  // namespace kavendor
