/*
 * Supplies the game states, signed saves and temporary folders that tests start from. Both states
 * begin as a new game at a fixed time with the tutorial ended; the larger one then fills it with
 * very big numbers. Each change of a state is followed by refresh_lines() before the state is
 * handed out.
 */
#include "drive/samples.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/build_settings.h"
#include "rules/catalogue.h"
#include "rules/regions.h"
#include "state/fields.h"
#include "state/signature.h"

namespace kavendor {

GameState free_game() {
  GameState state{new_game(kSummerNoon)};
  state.tutorial = kTutorialEnded;
  state.bazaar_rate = true;
  refresh_lines(state);
  return state;
}

GameState largest_game() {
  constexpr double kVast = 123'456'789'012'345.67;
  constexpr double kAreaOfEachKind = 30;
  GameState state = free_game();
  for (const Resource r : kMeans) state.holding(r) = state.hourly(r) = kVast;
  for (const Resource r : kStores) state.capacity[r] = 4e14;
  state.store[Resource::atom] = state.income[Resource::atom] = kVast;
  state.ministry.items.fill(100);
  state.xp_level = 44;
  // At level 44 this is 100 * 2^44, about 1.76e15; a third of it keeps xp below the next level.
  state.xp_next = 100 * std::pow(2, state.xp_level);
  state.xp = state.xp_next / 3;
  state.xp_point = 12;
  state.market_level = 1e9;
  state.market_value = 1e11;
  state.profile_name = "شهربانو میرمحمدی نیشابوری";

  for (const Region region : kRegions) {
    for (const Stat stat : kStats) state.stats[region][stat] *= 654'321.1;
    double area = 0;
    for (const int ministry : kMinistries) {
      for (const Kind kind : kinds_of(ministry)) {
        BuiltAreas& areas = state.city[region][kind.key()];
        areas.set_max_level(max_limit_building_level + 1);
        // Stores 30 as the built area and adds the same 30 to the region's total.
        area += areas[max_limit_building_level] = kAreaOfEachKind;
      }
    }
    // Takes the built total out of the free areas in turn, none going below zero. With 100 to take
    // from 60 and 70, the first gives 60 and the second 40, which leaves 0 and 30.
    for (double& free : state.free_area[region].items) {
      const double taken = std::min(free, area);
      free -= taken;
      area -= taken;
    }
  }
  refresh_lines(state);
  return state;
}

std::string signed_save(const SavedState& state) {
  return sc_save_data(build_settings().save_key, encode_save_map(state, {}));
}

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kavendor-XXXXXX";
  // mkdtemp writes the unique name over the X's in place, so it needs a string of its own that can
  // be changed.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot create " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure instead of throwing, which in a destructor
  // would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::optional<std::string> TempFolder::read(std::string_view name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  // A missing file gives no value, whereas an empty one gives an empty string.
  if (!file) return std::nullopt;
  return (std::ostringstream() << file.rdbuf()).str();
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
  // Replaces earlier content. The stream is a temporary, so the file is closed by the end of the
  // statement and can be read at once.
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

}  // namespace kavendor
