// The names that the leaderboard takes, and the rewards that its server grants to them.
#pragma once

#include <optional>
#include <string_view>

#include "rules/economy.h"

namespace kavendor {

// A saved name is held to the length alone; a typed one to the allowed characters too.
std::optional<Refusal> refuse_long_name(std::string_view name);
std::optional<Refusal> refuse_typed_name(std::string_view name);

enum class Reward { money, incomes, free_purchases };

// Gives back what the player is to be told.
[[nodiscard]] Message credit_reward(GameState& state, Reward reward, double amount);

}  // namespace kavendor
