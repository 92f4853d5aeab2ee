/*
 * Answers each request with SQL on one connection, under one mutex, and keeps a ranking of the
 * players in memory beside the tables. The constructor checks or creates the schema and then fills
 * the ranking. Writers commit first and touch the ranking afterwards, so a statement that throws
 * leaves it as it was. Writes made through this connection are applied to the ranking one place at
 * a time, while those of other connections cause a full reload at the next question about a rank.
 * The private helpers take no lock and rely on their caller holding it.
 */
#include "server/database.h"

#include <fmt/core.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "text/encodings.h"

namespace kavendor {
namespace {

using sql::Durability;
using sql::Transaction;

// Both as the schema below sets them.
constexpr std::int64_t kApplicationId = 0x4B564E44;
// The schema repeats both numbers as text. If only one side were changed, a newly created file
// would fail the check in prepare_file.
constexpr std::int64_t kSchemaVersion = 1;

// A score is a REAL because the game's is a double: it soon outgrows 64 bits, and comes back digit for digit.
constexpr std::array kSchema{
    "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, account_id TEXT NOT NULL,"
    " score REAL NOT NULL DEFAULT 0, profile TEXT NOT NULL)",
    "CREATE INDEX players_by_rank ON players (score DESC)",
    "CREATE TABLE rewards (id INTEGER PRIMARY KEY, name TEXT NOT NULL, kind INTEGER NOT NULL,"
    " amount INTEGER NOT NULL, offered INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX rewards_by_name ON rewards (name, kind)",
    "CREATE TABLE devices (device TEXT PRIMARY KEY, last_seen INTEGER NOT NULL)",
    "CREATE TABLE accounts (id TEXT PRIMARY KEY, save BLOB)",
    "PRAGMA application_id = 0x4B564E44",
    "PRAGMA user_version = 1",
};

// Gives the first column of the first row, or nothing when no row matches. A stored 0 therefore
// differs from a missing row.
template <typename... Values>
std::optional<std::int64_t> find_integer(sql::Connection& sql, const char* text, const Values&... values) {
  sql::Statement row = sql.query(text, values...);
  return row.step() ? std::optional(row.integer(0)) : std::nullopt;
}

// An empty file gets the schema. Any other file skips it and must carry both numbers, so a foreign
// database is refused before anything is written to it.
void prepare_file(sql::Connection& sql) {
  Transaction transaction(sql, Durability::on_disk);
  if (find_integer(sql, "SELECT count(*) FROM sqlite_master") == 0) {
    for (const char* statement : kSchema) sql.run(statement);
  }
  if (find_integer(sql, "PRAGMA application_id") != kApplicationId ||
      find_integer(sql, "PRAGMA user_version") != kSchemaVersion) {
    throw std::runtime_error("it belongs to another program or version");
  }
  // Apart from the schema, since older files of this version lack it.
  sql.run("CREATE INDEX IF NOT EXISTS players_by_account ON players (account_id)");
  transaction.commit();
  // Comes after the commit because SQLite cannot switch to WAL inside a transaction.
  sql.run("PRAGMA journal_mode = WAL");
}

// The id is all that guards a cloud save, so it must not be predictable.
std::string random_account_id() {
  constexpr std::uint64_t kLowest = 1'000'000'000;
  std::uint64_t bits = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
    throw std::runtime_error("no secure source of random numbers");
  }
  // The remainder runs from 0 to 8,999,999,999, so ids run from 1000000000 to 9999999999: ten
  // digits, as is_account_id demands, with no leading zero.
  return std::to_string(kLowest + bits % (9 * kLowest));
}

bool is_account_id(std::string_view id) {
  return id.size() == kAccountIdDigits && id.find_first_not_of("0123456789") == std::string_view::npos;
}

bool is_player_name(std::string_view name) {
  return !name.empty() && name.size() <= kMaxPlayerName && sc_standard(name);
}

std::int64_t stored(RewardKind kind) { return static_cast<std::int64_t>(kind); }

}  // namespace

// The try covers the members too, so a failure to open the file gets the same message as a bad
// schema. No lock is needed while no other thread can have the object.
Database::Database(const std::filesystem::path& file) try : sql_(file) {
  prepare_file(sql_);
  load_ranking_if_stale();
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("cannot use the database {}: {}", file.string(), error.what()));
}

RegisterResult Database::register_player(const PlayerDetails& player) {
  if (!is_player_name(player.name)) return RegisterResult::bad_name;
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::on_disk);
  // Has to be asked before the insert, which makes the name exist either way. Adding a known
  // player to the ranking again would count them twice.
  const bool is_new = !place_of(player.name);
  // For a taken name, the row changes only if the account ids match and are not empty. Otherwise
  // nothing changes, which is reported as name_taken. A renewed registration replaces the profile
  // and leaves the score alone.
  const bool registered = sql_.run(
      "INSERT INTO players (name, account_id, profile) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (name) DO UPDATE SET profile = ?3 WHERE account_id = ?2 AND account_id <> ''",
      player.name, player.account_id, player.profile);
  const auto place = place_of(player.name);
  transaction.commit();
  if (is_new && place) ranking_.add(*place);
  return registered ? RegisterResult::registered : RegisterResult::name_taken;
}

bool Database::set_score(const PlayerDetails& player, double score) {
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::relaxed);  // The game sends it again every five seconds.
  if (is_player_name(player.name) && !player.account_id.empty()) {
    // Leaves an existing row untouched. A new one starts at score 0, and the update below then
    // gives it the real score.
    sql_.run("INSERT OR IGNORE INTO players (name, account_id, profile) VALUES (?, ?, ?)", player.name,
             player.account_id, player.profile);
  }
  const auto before = place_of(player.name);
  // Nothing has been inserted if this returns, since an insert would have made the name findable.
  if (!before) return false;
  // A row with an empty account id takes a score from any sender, and the id stays empty.
  const bool taken = sql_.run("UPDATE players SET score = ?, profile = ? WHERE name = ? AND account_id IN ('', ?)",
                              score, player.profile, player.name, player.account_id);
  transaction.commit();
  if (taken) {
    // The ranking is told the old score as well as the id. A player inserted just above is not in
    // it yet, so removing an absent place has to be harmless.
    ranking_.remove(*before);
    ranking_.add({score, before->player});
  }
  return taken;
}

std::vector<PlayerScore> Database::top_scores(std::int64_t count) {
  const std::scoped_lock lock(mutex_);
  std::vector<PlayerScore> scores;
  // The same order as in load_ranking_if_stale: with 500 points each, id 3 comes before id 7. The
  // two must change together, or ranks would no longer match the rows of this list.
  sql::Statement rows = sql_.query("SELECT name, score FROM players ORDER BY score DESC, id LIMIT ?", count);
  while (rows.step()) scores.push_back({rows.bytes(0), rows.real(1)});
  return scores;
}

std::optional<std::int64_t> Database::rank_of(std::string_view name) {
  const std::scoped_lock lock(mutex_);
  load_ranking_if_stale();
  const auto place = place_of(name);
  return place ? std::optional(ranking_.rank(*place)) : std::nullopt;
}

std::optional<double> Database::score_of(std::string_view name) {
  const std::scoped_lock lock(mutex_);
  const auto place = place_of(name);
  return place ? std::optional(place->score) : std::nullopt;
}

GrantResult Database::grant(std::string_view name, RewardKind kind, std::int64_t amount) {
  if (amount <= 0 || amount > kMaxReward || amount % kRewardStep != 0) return GrantResult::bad_amount;
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::on_disk);
  // Selecting from players makes the insert its own check: an unknown name yields no row, so
  // nothing is stored.
  const bool known = sql_.run("INSERT INTO rewards (name, kind, amount) SELECT name, ?, ? FROM players WHERE name = ?",
                              stored(kind), amount, name);
  transaction.commit();
  return known ? GrantResult::granted : GrantResult::unknown_name;
}

std::int64_t Database::offer_reward(std::string_view name, RewardKind kind) {
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::on_disk);
  // Marks only the oldest grant. With 2000 and then 3000 waiting, each call returns 2000 until it
  // is acknowledged, and the next one returns 3000.
  sql_.run(
      "UPDATE rewards SET offered = 1"
      " WHERE id = (SELECT min(id) FROM rewards WHERE name = ? AND kind = ?) AND NOT offered",
      name, stored(kind));
  const auto amount =
      find_integer(sql_, "SELECT amount FROM rewards WHERE name = ? AND kind = ? AND offered", name, stored(kind));
  transaction.commit();
  return amount.value_or(0);
}

void Database::acknowledge_reward(std::string_view name, RewardKind kind) {
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::on_disk);
  sql_.run("DELETE FROM rewards WHERE name = ? AND kind = ? AND offered", name, stored(kind));
  transaction.commit();
}

std::chrono::seconds Database::see_device(std::string_view device, std::chrono::system_clock::time_point now) {
  const std::int64_t second = std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::relaxed);
  // Read before the REPLACE below overwrites it.
  const auto last_seen = find_integer(sql_, "SELECT last_seen FROM devices WHERE device = ?", device);
  sql_.run("REPLACE INTO devices (device, last_seen) VALUES (?, ?)", device, second);
  transaction.commit();
  // Seen at second 1000 and again at 1000 gives 1 and not 0, as does a clock that was set back to
  // 990.
  return std::chrono::seconds(last_seen ? std::max<std::int64_t>(second - *last_seen, 1) : 0);
}

std::string Database::issue_account_id() {
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::on_disk);
  std::string id = random_account_id();
  // Looks in both tables, because a player may hold an id that has no account here. The inserted
  // row has no save yet and reserves the id.
  while (find_integer(sql_, "SELECT id FROM players WHERE account_id = ?", id) ||
         !sql_.run("INSERT OR IGNORE INTO accounts (id) VALUES (?)", id)) {
    id = random_account_id();
  }
  transaction.commit();
  return id;
}

bool Database::store_save(std::string_view account_id, std::string_view save) {
  if (!is_account_id(account_id)) return false;
  const std::scoped_lock lock(mutex_);
  Transaction transaction(sql_, Durability::on_disk);
  sql_.run("REPLACE INTO accounts (id, save) VALUES (?, ?)", account_id, sql::Blob{save});
  transaction.commit();
  return true;
}

std::optional<std::string> Database::load_save(std::string_view account_id) {
  const std::scoped_lock lock(mutex_);
  // An id without a save and an unknown id both give nothing.
  sql::Statement row = sql_.query("SELECT save FROM accounts WHERE id = ? AND save IS NOT NULL", account_id);
  return row.step() ? std::optional(row.bytes(0)) : std::nullopt;
}

std::optional<Place> Database::place_of(std::string_view name) {
  sql::Statement row = sql_.query("SELECT score, id FROM players WHERE name = ?", name);
  return row.step() ? std::optional(Place{row.real(0), row.integer(1)}) : std::nullopt;
}

// SQLite's data version moves only when someone else has written to the file.
void Database::load_ranking_if_stale() {
  // Read before the rows, so a write that lands in between makes the next check reload. This
  // connection's own changes do not move it, which is why the writers update the ranking
  // themselves.
  const auto version = find_integer(sql_, "PRAGMA data_version");
  if (version == ranking_version_) return;
  ranking_.clear();
  sql::Statement rows = sql_.query("SELECT score, id FROM players ORDER BY score DESC, id");
  while (rows.step()) ranking_.add({rows.real(0), rows.integer(1)});
  // Set last, so that a load that throws halfway is repeated at the next call.
  ranking_version_ = version;
}

}  // namespace kavendor
