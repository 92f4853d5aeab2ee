// The save keys of the two tables that each region has.
#pragma once

#include <optional>
#include <string_view>

#include "state/families.h"

namespace kavendor {

inline constexpr std::string_view kMaxLevelPrefix = "ministry_max_level_city_";  // region_ministry_number
inline constexpr std::string_view kAreaPrefix = "city_";                         // region_key_level

struct MaxLevelKey {
  Region region;
  int key;
};

struct AreaKey {
  Region region;
  int key;
  int level;
};

// Nothing for a key that the game could not have written.
std::optional<MaxLevelKey> parse_max_level_key(std::string_view text);
std::optional<AreaKey> parse_area_key(std::string_view text);

}  // namespace kavendor
