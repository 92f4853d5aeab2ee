// Every screen of the largest game on SDL's software renderer at 480 x 800: a steady frame, and the frame that opens
// it with nothing of it cached. The floor is one copy of the whole screen.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>

#include "drive/driver.h"
#include "drive/samples.h"
#include "rules/events.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Time = std::chrono::steady_clock;

// A room, and what is then done to open a board over it.
struct View {
  RoomId room;
  std::string_view board;
  void (*open)(Game&) = nullptr;  // Without it, `board` is the control to tap.
};

void post_longest_message(Game& game) {
  std::string stats;
  for (int i = 0; i < 20; ++i) stats += "و سلامتی و بهداشت ";
  game.state.post({"مواجه شده است#" + stats + "#متاسفانه بخش شمالی با بحران "});
}

const std::vector<View> kViews{
    {room_home},
    {room_home, "message", post_longest_message},
    {room_home, "event", [](Game& game) { game.state.event_t = game.state.event_time; }},
    {room_home, "tutorial", [](Game& game) { game.state.tutorial = 20; }},
    {room_home, "home_advice"},
    {room_home, "home_settings"},
    {room_home, "home_resource_upgrade"},
    {room_home, "dialog", [](Game& game) { game.dialogs.box("باید به اینترنت متصل باشید"); }},
    {room_credits},
    {room_stats},
    {room_profile},
    {room_profile, "profile_lable"},
    {room_achievements},
    {room_achievements2},
    {room_achievements3},
    {room_leaderboard},
    {room_cabinet},
    {room_cabinet_ministry},
    {room_cabinet_city},
    {room_cabinet_create},
    {room_cabinet_create, "cabinet_create_impression"},
    {room_cabinet_report},
    {room_cabinet_report_raze},
    {room_map},
    {room_map, "map_capital"},
    {room_map_city},
    {room_map_ministries},
    {room_map_buildings},
    {room_market},
    {room_market, "market_upgrade"},
    {room_upgrade},
    {room_finance},
    {room_atom},
    {room_atom_projects},
    {room_injection},
    {room_events_report},
};

class Running {
 public:
  Running() {
    GameState state = largest_game();
    state.cabinet_ministry_index = 14;
    state.cabinet_ministry_level = 99;
    state.cabinet_ministry_meter = 30;
    state.php_name = "sara";
    state.user_id = "0123456789";
    folder_.write(kSaveFile, signed_save(state));
  }

  void launch() {
    DriveOptions options{.data = folder_.path(), .seed = 1, .now = kSummerNoon};
    options.settings.use_server("http://127.0.0.1:1");  // Connected, to a port where nobody answers.
    driver.emplace(options);
    GameState& state = driver->state();
    state.map_ministry_index = 14;
    state.php_list_size = state.Name.size();
    std::ranges::fill(state.Name, state.my_name = "Shahrbanoo_1370");
    std::ranges::fill(state.php_score, state.my_score = "123456789012345");
    answer_event(state, true, 0, driver->game().dice());
    frame();
  }

  Milliseconds frame(const Input& input = {}) {
    const Time::time_point start = Time::now();
    driver->step(input);
    driver->draw();
    return Time::now() - start;
  }

  // Gives the slowest frame on the way.
  Milliseconds show(const View& view) {
    driver->game().engine.go_to(view.room);
    Milliseconds slowest = frame();
    Input input;
    if (view.open != nullptr) view.open(driver->game());
    for (const Reachable& control : driver->objects()) {
      if (control.name == view.board && !input.press) input.press = control.point;
    }
    for (int i = 0; i < 3; ++i) slowest = std::max(slowest, frame(std::exchange(input, {})));
    return slowest;
  }

  std::optional<Driver> driver;

 private:
  TempFolder folder_;
};

// Without the freed pages that the allocator is holding on to.
double resident_megabytes() {
  malloc_trim(0);
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * 4096 / 1e6;
}

void floor_of_frame(benchmark::State& run) {
  Running running;
  running.launch();
  Canvas& canvas = running.driver->game().canvas;
  const std::unique_ptr<Still> still = canvas.take_still([] {});
  for (auto _ : run) still->draw();
}

// `entering_ms` is the mean over a few launches, `slowest_ms` the worst of them.
void frame(benchmark::State& run, const View& view) {
  constexpr int kLaunches = 5;
  Milliseconds total{};
  Milliseconds slowest{};
  std::optional<Running> running;
  for (int i = 0; i < kLaunches; ++i) {
    running.emplace().launch();
    const Milliseconds entering = running->show(view);
    total += entering;
    slowest = std::max(slowest, entering);
  }
  // Long enough for the ad to load, and for a counter of seconds to have shown each of its digits.
  for (int i = 0; i < 11 * kFramesPerSecond; ++i) running->frame();

  const std::size_t before = running->driver->rasterised();
  for (auto _ : run) running->frame();
  run.counters["rasterised"] = running->driver->rasterised() - before;
  run.counters["entering_ms"] = total.count() / kLaunches;
  run.counters["slowest_ms"] = slowest.count();
}

void launch_to_home(benchmark::State& run) {
  Running running;
  for (auto _ : run) running.launch();
}

// An hour of frames, going round every view. The first round fills the caches.
void hour_of_frames(benchmark::State& run) {
  constexpr int kFramesInHour = 3600 * kFramesPerSecond;
  constexpr int kRounds = 20;
  Running running;
  running.launch();
  for (auto _ : run) {
    for (int round = 0; round < kRounds; ++round) {
      for (const View& view : kViews) {
        running.show(view);
        for (std::size_t i = 0; i < kFramesInHour / kRounds / kViews.size(); ++i) running.frame();
        if (!running.driver->dialog().empty()) running.driver->dismiss();
        GameState& state = running.driver->state();
        state.post({});
        state.event_t = 0;
        state.tutorial = kTutorialEnded;
      }
      running.driver->sounds();  // The driver's list of them would grow.
      if ((round + 1) % 5 == 0)
        run.counters["MB_at_" + std::to_string((round + 1) * 60 / kRounds) + "min"] = resident_megabytes();
    }
  }
}

const bool kRegistered = [] {
  benchmark::RegisterBenchmark("floor_of_frame", floor_of_frame)->Unit(benchmark::kMillisecond);
  for (const View& view : kViews) {
    const std::string name =
        "frame/" + std::string(view.room.name) + (view.board.empty() ? "" : "/") + std::string(view.board);
    benchmark::RegisterBenchmark(name.c_str(), frame, view)->Unit(benchmark::kMillisecond)->Iterations(240);
  }
  benchmark::RegisterBenchmark("launch_to_home", launch_to_home)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::RegisterBenchmark("hour_of_frames", hour_of_frames)->Unit(benchmark::kSecond)->Iterations(1);
  return true;
}();

}  // namespace
}  // namespace kavendor
