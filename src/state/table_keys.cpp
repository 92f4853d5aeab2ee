/*
 * Recognises the save keys of the two region tables and turns them into typed indices. Both
 * parsers hand their prefix and ranges to parse_indices(), which accepts just the spelling that
 * the writer produces, so that a key written back comes out the same.
 */
#include "state/table_keys.h"

#include <charconv>

#include "state/game_state.h"

namespace kavendor {
namespace {

// Both ends are included.
struct Range {
  int lowest;
  int highest;
};

// Three numbers after the prefix, joined by "_" and without leading zeros.
std::optional<std::array<int, 3>> parse_indices(std::string_view text, std::string_view prefix,
                                                const std::array<Range, 3>& ranges) {
  if (!text.starts_with(prefix)) return std::nullopt;
  const char* at = text.data() + prefix.size();
  const char* const end = text.data() + text.size();
  std::array<int, 3> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0 && (at == end || *at++ != '_')) return std::nullopt;
    const auto [after, error] = std::from_chars(at, end, numbers[i]);
    // A first character below '1' is a zero or a minus sign: "0" passes, while "07" and "-1" are
    // refused. The error is tested first, because at may equal end when no number was found.
    if (error != std::errc() || (*at < '1' && after - at > 1)) return std::nullopt;
    if (numbers[i] < ranges[i].lowest || numbers[i] > ranges[i].highest) return std::nullopt;
    at = after;
  }
  return at == end ? std::optional(numbers) : std::nullopt;
}

// The parsed number indexes kRegions, so it must stay below its size.
constexpr Range kRegionRange{0, kRegions.size() - 1};

}  // namespace

std::optional<MaxLevelKey> parse_max_level_key(std::string_view text) {
  // The writer splits a building key into key / 10 and key % 10, so 34 is written as "3_4" and the
  // last number is one digit.
  const auto found = parse_indices(text, kMaxLevelPrefix, {kRegionRange, {1, kMinistries.back()}, {0, 9}});
  if (!found) return std::nullopt;
  const auto [region, ministry, number] = *found;
  return MaxLevelKey{kRegions[region], Kind{ministry, number}.key()};
}

std::optional<AreaKey> parse_area_key(std::string_view text) {
  constexpr Range kKeyRange{kBuildingKeys.front(), kBuildingKeys.back()};
  const auto found = parse_indices(text, kAreaPrefix, {kRegionRange, kKeyRange, {1, max_limit_building_level + 1}});
  if (!found) return std::nullopt;
  const auto [region, key, level] = *found;
  return AreaKey{kRegions[region], key, level};
}

}  // namespace kavendor
