// The Persian names of the country's things, in reading order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace kavendor {

// Without the word for ministry. The title is shorter where the name is long.
std::string_view sc_get_name_ministry(int ministry);
std::string_view ministry_title(int ministry);

// The title with the ministry's level.
std::string sc_operate_ministry_info(const GameState& state, int ministry);

std::string_view sc_get_name_building(Kind kind);

// The names of a ministry's kinds, by building number.
std::vector<std::string_view> sc_operate_map_buildings(int ministry);

std::string_view sc_get_name_city(Region region);
std::string_view sc_get_name_land(Land land);
std::string_view stat_label(Stat stat);

}  // namespace kavendor
