#include "rules/land.h"

#include <numeric>

#include "rules/catalogue.h"
#include "state/fields.h"

namespace kavendor {

double sc_operate_city_land(const GameState& state, Region region) {
  return kRegionArea - std::accumulate(state.free_area[region].begin(), state.free_area[region].end(), 0.0);
}

LandUse sc_operate_city_land_create(const GameState& state, Land land, Region region) {
  const double capacity = land_capacity(land, region);
  return {capacity - state.free_area[region][land], capacity};
}

double sc_operate_city_land_capacity(const GameState& state, Land land, Region region) {
  return state.free_area[region][land];
}

void sc_operate_add_building(GameState& state, Region region, Kind kind, int level) {
  state.city[region][kind.key()][level] += state.cabinet_ministry_meter;
}

void sc_operate_remove_building(GameState& state, Region region, Kind kind, int level) {
  state.city[region][kind.key()][level] -= state.cabinet_ministry_meter;
}

void sc_operate_upgrade_building(GameState& state, Region region, Kind kind, int level) {
  if (level > max_limit_building_level) return;
  sc_operate_remove_building(state, region, kind, level - 1);
  sc_operate_add_building(state, region, kind, level);
}

void sc_operate_raze_building(GameState& state, Region region, Kind kind, int level) {
  sc_operate_remove_building(state, region, kind, level);
  sc_operate_add_building(state, region, kind, level - 1);
}

void sc_operate_add_max_level(GameState& state) {
  state.cabinet_ministry_level = std::min(state.cabinet_ministry_level, max_limit_building_level);
  BuiltAreas& areas = state.city[state.cabinet_ministry_city][state.chosen_kind().key()];
  if (areas.max_level() <= state.cabinet_ministry_level) areas.set_max_level(areas.max_level() + 1);
}

double sc_operate_building_number(const GameState& state, Region region, Kind kind, int level) {
  const BuiltAreas& areas = state.city[region][kind.key()];
  return level <= areas.max_level() ? areas[level] : 0;
}

double sc_operate_create_max_meter(const GameState& state, Region region, Kind kind, int level) {
  return level == 1 ? kRegionArea : sc_operate_building_number(state, region, kind, level - 1);
}

MaxLevels sc_operate_map_max_level(const GameState& state, Region region) {
  MaxLevels levels;
  for (const Kind kind : kinds_of(state.map_ministry_index)) {
    levels.max_level.push_back(state.city[region][kind.key()].max_level());
    levels.max_level_global = std::max(levels.max_level_global, levels.max_level.back());
  }
  return levels;
}

std::vector<std::vector<double>> sc_operate_map_building_numbers(const GameState& state, Region region) {
  std::vector<std::vector<double>> building_num;
  for (const Kind kind : kinds_of(state.map_ministry_index)) {
    const BuiltAreas& areas = state.city[region][kind.key()];
    std::vector<double>& row = building_num.emplace_back();
    for (int level = 1; level < areas.max_level(); ++level) row.push_back(areas[level]);
  }
  return building_num;
}

}  // namespace kavendor
