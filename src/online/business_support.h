// The button that trades a watched video for an hour of money income.
#pragma once

#include "online/rewarded_video.h"
#include "ui/game_object.h"

namespace kavendor {

// Creates nothing while no support is on offer.
void create_business_support(Place place, Rect bounds, AdService service);

}  // namespace kavendor
