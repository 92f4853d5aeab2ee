// The picture of each of the country's things.
#pragma once

#include <string_view>

#include "state/families.h"
#include "ui/paint.h"

namespace kavendor {

std::string_view resource_icon(Resource resource);
std::string_view stat_icon(Stat stat);
std::string_view land_icon(Land land);
std::string_view ministry_icon(int ministry);
Scene ministry_scene(int ministry);
std::string_view building_icon(Kind kind);

// The nine regions lie over the sea's picture, and together form the map.
inline constexpr std::string_view kMapSea = "art/map_sea";

struct RegionArt {
  std::string_view picture;
  Rect area;
};
RegionArt region_art(Region region, Rect map);

}  // namespace kavendor
