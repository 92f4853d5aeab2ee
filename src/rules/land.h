// Land, and the tables of what stands on it.
#pragma once

#include <vector>

#include "state/game_state.h"

namespace kavendor {

inline constexpr double kRegionArea = 2500;

// The used area of a region.
double sc_operate_city_land(const GameState& state, Region region);

struct LandUse {
  double used;
  double land_capacity;
};
LandUse sc_operate_city_land_create(const GameState& state, Land land, Region region);

// The free area of a land type.
double sc_operate_city_land_capacity(const GameState& state, Land land, Region region);

// Each of these four moves the area of the last build or raze, `cabinet_ministry_meter`.
void sc_operate_add_building(GameState& state, Region region, Kind kind, int level);
void sc_operate_upgrade_building(GameState& state, Region region, Kind kind, int level);  // Up from the level below.
void sc_operate_remove_building(GameState& state, Region region, Kind kind, int level);
void sc_operate_raze_building(GameState& state, Region region, Kind kind, int level);  // Down to the level below.

// After a build: opens the next level of the chosen kind, if the build reached the highest one so far.
void sc_operate_add_max_level(GameState& state);

// The area that stands at a level, and the most that can be built at it.
double sc_operate_building_number(const GameState& state, Region region, Kind kind, int level);
double sc_operate_create_max_meter(const GameState& state, Region region, Kind kind, int level);

// For the kinds of the ministry in `map_ministry_index`, by building number.
struct MaxLevels {
  std::vector<int> max_level;
  int max_level_global = 1;
};
MaxLevels sc_operate_map_max_level(const GameState& state, Region region);

// For the same kinds: the areas at every level that was ever built, from level 1.
std::vector<std::vector<double>> sc_operate_map_building_numbers(const GameState& state, Region region);

}  // namespace kavendor
