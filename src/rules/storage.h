// Storage upgrades, bought `capacity_x` levels at a time.
#pragma once

#include <optional>
#include <string_view>

#include "rules/economy.h"

namespace kavendor {

struct StorageOffer {
  std::string_view name;
  double level;  // The level that the purchase reaches.
  double price;
};

StorageOffer storage_offer(const GameState& state, Resource resource);
[[nodiscard]] std::optional<Refusal> buy_storage(GameState& state, Resource resource);

}  // namespace kavendor
