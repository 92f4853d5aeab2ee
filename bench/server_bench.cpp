// The companion server over loopback with 100,000 players stored. A leaderboard refresh may take 20 ms, and
// 50 clients at once may see no error.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <latch>
#include <thread>

#include "server/server.h"
#include "server/sql.h"
#include "text/encodings.h"

namespace kavendor {
namespace {

constexpr std::int64_t kPlayers = 100'000;
constexpr int kClients = 50;

struct ScratchFolder {
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("kavendor-bench-{}", getpid());
};

// Player n has rank n, either by score or, when all are tied, by registration.
class Leaderboard {
 public:
  explicit Leaderboard(bool tied) : step_(tied ? 0 : 1000) {
    // In one statement, since registering waits for the disk each time.
    sql::Connection(folder_.path / "db")
        .run(
            "WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?1)"
            " INSERT INTO players (name, account_id, score, profile)"
            " SELECT 'player' || n, '1234567890', (?1 - n) * ?2, hex(zeroblob(100)) FROM numbers",
            kPlayers, step_);
    database_.rank_of("player1");  // Loads the players, as a server does at its start.
  }

  // Sends the ten requests of one rebuild of the screen, one after another, and counts the wrong answers.
  int refresh(std::int64_t player) {
    const std::string name = sc_utf8(fmt::format("player{}", player));
    const std::string score = std::to_string((kPlayers - player) * step_);
    httplib::Client client(address_);
    int errors = 0;
    const auto ask = [&](const std::string& page, const std::string& expected_start) {
      const httplib::Result result = client.Get("/games/kavendor/" + page);
      if (!result || result->status != 200 || !result->body.starts_with(expected_start)) ++errors;
    };
    const auto ask_standings = [&] {
      ask("server2.php?type=high_score", R"([{"name":"player1",)");
      ask("server2.php?type=my_rank&name=" + name, std::to_string(player));
      ask("server2.php?type=get_score&name=" + name, fmt::format(R"([{{"name":"player{}",)", player));
    };

    ask_standings();
    // The minutes change each time, so that there is always something to write.
    ask(fmt::format("server2.php?type=set_score&name={0}&score={1}&fullname={0}&email={0}&tell=48-57-&birthday=1"
                    "&birthmonth=1&birthyear=1370&sex=0&city={0}&level=9&minutes={2}&iap=0&video=3&userid=1234567890",
                    name, score, minutes_++),
        "1");
    for (const char* page : {"reward", "reward2", "reward3"}) ask(fmt::format("{}.php?name={}", page, name), "0");
    ask_standings();
    return errors;
  }

 private:
  std::int64_t step_;
  std::atomic<int> minutes_ = 0;
  ScratchFolder folder_;
  Database database_{folder_.path / "db"};
  Server server_{database_};
  std::string address_ = server_.listen("127.0.0.1", 0);
};

void report(benchmark::State& state, int errors) {
  state.counters["errors"] = errors;
  if (errors > 0) state.SkipWithError("requests failed or were answered wrongly");
}

void refresh_of_last_player(benchmark::State& state) {
  Leaderboard leaderboard(state.range(0) != 0);
  int errors = 0;
  std::chrono::duration<double, std::milli> slowest{};
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    errors += leaderboard.refresh(kPlayers);
    slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
  }
  state.counters["slowest_ms"] = slowest.count();
  report(state, errors);
}
BENCHMARK(refresh_of_last_player)
    ->ArgName("tied")
    ->DenseRange(0, 1)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The time is until the last of them has all its answers.
void fifty_clients_at_once(benchmark::State& state) {
  Leaderboard leaderboard(false);
  std::atomic<int> errors = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::latch start(kClients);
    std::vector<std::jthread> clients(kClients);
    for (int i = 0; i < kClients; ++i) {
      clients[i] = std::jthread([&, i] {
        start.arrive_and_wait();
        errors += leaderboard.refresh(kPlayers - i);
      });
    }
  }
  report(state, errors);
}
BENCHMARK(fifty_clients_at_once)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavendor
