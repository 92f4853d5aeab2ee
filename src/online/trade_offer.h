// A board that offers money or a stock for a watched video. No screen makes the offer at present.
#pragma once

#include "online/rewarded_video.h"
#include "ui/game_object.h"

namespace kavendor {

// The board opens on the first frame with a connection.
void create_trade_offer(Place place, AdService service);

}  // namespace kavendor
