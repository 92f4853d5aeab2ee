// Saving beside its floor: signing the same bytes and writing them durably twice.
#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/samples.h"

namespace kavendor {
namespace {

using Sample = GameState (*)();

// The save is written before the driver is built over the folder. The driver is declared last, so
// it is destroyed while the folder still exists.
struct Running {
  explicit Running(Sample sample) : bytes(signed_save(sample())) {
    folder.write(kSaveFile, bytes);
    driver.emplace(DriveOptions{.data = folder.path(), .now = kSummerNoon});
  }

  std::string bytes;
  TempFolder folder;
  std::optional<Driver> driver;
};

void save(benchmark::State& run, Sample sample) {
  Running running(sample);
  Game& game = running.driver->game();
  for (auto _ : run) {
    ++game.state.money;
    if (!game.sc_save()) run.SkipWithError("the save failed");
  }
  // Signed once in the constructor, so this is the size before the loop changed the money.
  run.counters["bytes"] = running.bytes.size();
}

// Signs and writes one ready-made string each time, so nothing here goes on building a save from
// the state.
void floor_of_save(benchmark::State& run, Sample sample) {
  Running running(sample);
  Game& game = running.driver->game();
  for (auto _ : run) {
    // Nothing uses the signature, and without this the compiler could drop the hashing from the
    // measurement.
    benchmark::DoNotOptimize(hmac_sha1_binary(game.settings.save_key, running.bytes));
    if (!game.files.write({"first", "second"}, running.bytes)) run.SkipWithError("the write failed");
  }
}

void load(benchmark::State& run, Sample sample) {
  Running running(sample);
  for (auto _ : run) benchmark::DoNotOptimize(running.driver->game().saves.load());
}

// Real time, because a thread that waits for the disk uses hardly any processor time.
BENCHMARK_CAPTURE(save, new_game, free_game)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(floor_of_save, new_game, free_game)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(save, largest, largest_game)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(floor_of_save, largest, largest_game)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(load, largest, largest_game)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kavendor
