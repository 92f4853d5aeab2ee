// Gift codes: each pays money or free-purchase credit, once in a game.
#pragma once

#include <string_view>

#include "state/game_state.h"

namespace kavendor {

struct Redemption {
  bool paid = false;
  Message message;
};

// The text has to match exactly. A wrong or a used code changes nothing.
[[nodiscard]] Redemption redeem_gift_code(GameState& state, std::string_view typed);

}  // namespace kavendor
