// Eighteen goals of three tiers each. Most count something; two are tasks that the player is sent to do.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "state/game_state.h"

namespace kavendor {

inline constexpr int kAchievementCount = std::tuple_size_v<decltype(SavedState::achievement_tier)>;
inline constexpr int kTiers = 3;
inline constexpr int kSocialAchievement = 5;
inline constexpr int kGamesAchievement = 17;

// The packages of the maker's other games, in the order in which they count.
inline constexpr std::array<std::string_view, kTiers> kOtherGames{"com.Ostravel.Brelmont", "com.Ostravel.Quessary",
                                                                  "com.Ostravel.Yorrindel"};

// The tasks of the social achievement, tier by tier.
enum class SocialTask { profile, channel, photo_page };

struct Goal {
  double target;
  double money;
  double xp;
};

struct Standing {
  int tier;  // How many have been claimed.
  double progress;
  std::string_view caption;
  std::optional<Goal> goal;  // None once every tier has been claimed.

  bool claimable() const { return goal && progress >= goal->target; }
};

Standing achievement_standing(const GameState& state, int index);

// Pays the next tier, if its target has been reached.
[[nodiscard]] bool claim_achievement(GameState& state, int index);

// Never takes back a later task.
void complete_social_task(GameState& state, SocialTask task);

// Counts the other games up to the first that is missing. True if a new one was found.
[[nodiscard]] bool find_other_games(GameState& state, const std::function<bool(std::string_view package)>& installed);

}  // namespace kavendor
