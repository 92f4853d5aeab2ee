// What the cabinet offers, and the upgrade of a ministry.
#pragma once

#include <optional>
#include <vector>

#include "rules/economy.h"

namespace kavendor {

// Until this step the tutorial leads the way, and each of the three choices has one answer.
inline constexpr int kFreeChoiceStep = 17;

std::vector<int> offered_ministries(const GameState& state);
std::vector<Kind> offered_kinds(const GameState& state, int ministry);
std::vector<Region> offered_regions(const GameState& state);

bool ministry_can_rise(const GameState& state, int ministry);
double ministry_upgrade_price(const GameState& state, int ministry);
[[nodiscard]] std::optional<Refusal> upgrade_ministry(GameState& state, int ministry);

}  // namespace kavendor
