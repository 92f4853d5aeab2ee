// All that the companion server remembers, in one SQLite file: players, rewards, devices and accounts.
// Safe across threads and processes. A file that cannot be used throws std::runtime_error.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/ranking.h"
#include "server/sql.h"

namespace kavendor {

inline constexpr std::size_t kMaxPlayerName = 20;
inline constexpr std::size_t kAccountIdDigits = 10;

// The game pays only positive multiples of the step, and counts in doubles, which are exact up to the maximum.
inline constexpr std::int64_t kRewardStep = 1000;
inline constexpr std::int64_t kMaxReward = 9'000'000'000'000'000;

// These numbers are stored.
enum class RewardKind { money = 1, income = 2, credit = 3 };

enum class GrantResult { granted, unknown_name, bad_amount };
enum class RegisterResult { registered, bad_name, name_taken };

struct PlayerDetails {
  std::string name;
  std::string account_id;  // Empty while the player has none.
  std::string profile;     // A JSON object, kept for the publisher and never served.
};

struct PlayerScore {
  std::string name;
  double score;
};

class Database {
 public:
  // Creates the file if it is missing.
  explicit Database(const std::filesystem::path& file);

  // A name's own account may register it again, so that a lost answer does not cost the player the name.
  RegisterResult register_player(const PlayerDetails& player);

  // Refused for a name that was registered with another account id. A player from another server never registers
  // again, so an unknown name that comes with an account id is registered here.
  bool set_score(const PlayerDetails& player, double score);

  // Of two equal scores the earlier registration ranks higher, so a rank is always the row in the top list.
  std::vector<PlayerScore> top_scores(std::int64_t count);
  std::optional<std::int64_t> rank_of(std::string_view name);
  std::optional<double> score_of(std::string_view name);

  GrantResult grant(std::string_view name, RewardKind kind, std::int64_t amount);

  // The oldest waiting grant, or 0. An acknowledgement names no amount, so it settles only the grant that was
  // offered, and one made in between waits for the next question.
  std::int64_t offer_reward(std::string_view name, RewardKind kind);
  void acknowledge_reward(std::string_view name, RewardKind kind);

  // Notes that a device is present, and tells for how long it was away: 0 the first time, then at least a second,
  // since the game takes 0 for a failure once it has been credited.
  std::chrono::seconds see_device(std::string_view device, std::chrono::system_clock::time_point now);

  // Never one that has an account or holds a name.
  std::string issue_account_id();

  // Opens the account if another server issued its id. Refused for anything but ten digits.
  bool store_save(std::string_view account_id, std::string_view save);
  std::optional<std::string> load_save(std::string_view account_id);

 private:
  std::optional<Place> place_of(std::string_view name);
  void load_ranking_if_stale();

  std::mutex mutex_;
  sql::Connection sql_;
  Ranking ranking_;
  std::optional<std::int64_t> ranking_version_;
};

}  // namespace kavendor
