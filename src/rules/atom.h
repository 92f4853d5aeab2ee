// The atom programme: the trade in uranium, ten units at a time, and the projects that use it.
#pragma once

#include <optional>
#include <string_view>

#include "rules/market.h"

namespace kavendor {

// Unlike the market's, these trades are settled as quoted and spend no allowance.
TradePrices uranium_prices(const GameState& state);
[[nodiscard]] std::optional<Refusal> buy_uranium(GameState& state);
[[nodiscard]] std::optional<Refusal> sell_uranium(GameState& state);

struct ProjectOffer {
  std::string_view name;
  std::string_view purpose;
  double cost;
  double value;  // The uranium that it takes.
};

ProjectOffer project_offer(const GameState& state, Project project);
[[nodiscard]] std::optional<Refusal> buy_project(GameState& state, Project project);

}  // namespace kavendor
