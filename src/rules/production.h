// Upgrades that add to an hourly income: the production levels of the five stocks, and uranium's enrichment.
#pragma once

#include <optional>
#include <string_view>

#include "rules/economy.h"

namespace kavendor {

inline constexpr std::string_view kUpgradeTooDear = "سرمایه کافی برای ارتقای این بخش را ندارید";

struct ProductionOffer {
  double value;  // Units an hour that it adds.
  double cost;
};

std::string_view production_name(Resource resource);
ProductionOffer production_offer(const GameState& state, Resource resource);
[[nodiscard]] std::optional<Refusal> buy_production(GameState& state, Resource resource);

ProductionOffer enrichment_offer(const GameState& state);
[[nodiscard]] std::optional<Refusal> buy_enrichment(GameState& state);

}  // namespace kavendor
