// Moving the capital.
#pragma once

#include <optional>

#include "rules/economy.h"

namespace kavendor {

double select_capital_price(const GameState& state);

// Posts where the capital now is.
[[nodiscard]] std::optional<Refusal> move_capital(GameState& state, Region region);

}  // namespace kavendor
