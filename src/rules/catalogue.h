// The 66 kinds of building. Every figure is for one square kilometre at level 1.
#pragma once

#include <string_view>
#include <vector>

#include "state/families.h"

namespace kavendor {

struct Building {
  int key;
  std::string_view lands;  // One character for each land type: "-" where the kind may not stand.
  ByMeans<double> cost;
  ByMeans<double> upkeep;  // Per hour; a positive figure produces.
  std::string_view name;
};

// Both throw for a kind that does not exist.
std::size_t catalogue_row(Kind kind);
const Building& building(Kind kind);

std::vector<Kind> kinds_of(int ministry);

ByLand<bool> sc_operate_building_land_limits(Kind kind);
const ByMeans<double>& sc_operate_building_create_cost(Kind kind);
const ByMeans<double>& sc_operate_building_upkeep(Kind kind);
const ByStat<double>& sc_operate_building_scores(Kind kind);

}  // namespace kavendor
