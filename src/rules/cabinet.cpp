/*
 * Narrows the choice of ministry, kind and region to the tutorial's current lesson, and opens all
 * of them once the lessons are over. It also prices and carries out the upgrade of a ministry.
 */
#include "rules/cabinet.h"

#include "rules/catalogue.h"

namespace kavendor {
namespace {

// The tutorial's three builds: a dam, a factory and a road, each the first kind of its ministry.
struct Lesson {
  int ministry;
  Region region;
  int offered_below;
  int other_kinds_from;
};

// Must stay sorted by offered_below, since current_lesson searches it by halves.
constexpr std::array kLessons{
    Lesson{17, Region::north, 9, 11},
    Lesson{12, Region::centre, 14, 15},
    Lesson{11, Region::centre, kFreeChoiceStep, kFreeChoiceStep},
};

// Finds the first lesson whose limit is above the step: 8 gives the dam, 9 the factory, 14 the
// road, and 17 none.
const Lesson* current_lesson(const GameState& state) {
  const auto* const found = std::ranges::upper_bound(kLessons, state.tutorial, {}, &Lesson::offered_below);
  return found == kLessons.end() ? nullptr : found;
}

}  // namespace

std::vector<int> offered_ministries(const GameState& state) {
  if (const Lesson* lesson = current_lesson(state)) return {lesson->ministry};
  return {kMinistries.begin(), kMinistries.end()};
}

// Goes by the ministry and not the current lesson: at step 14 the factory's ministry still offers
// one kind, though the road is being taught.
std::vector<Kind> offered_kinds(const GameState& state, int ministry) {
  const auto* const lesson = std::ranges::find(kLessons, ministry, &Lesson::ministry);
  if (lesson != kLessons.end() && state.tutorial < lesson->other_kinds_from) return {Kind{ministry, 0}};
  return kinds_of(ministry);
}

std::vector<Region> offered_regions(const GameState& state) {
  if (const Lesson* lesson = current_lesson(state)) return {lesson->region};
  return {kRegions.begin(), kRegions.end()};
}

bool ministry_can_rise(const GameState& state, int ministry) {
  return state.ministry[ministry] <= max_limit_building_level;
}

// Before golden_price, level 4 costs 10,000 x 4 x 2 = 80,000.
double ministry_upgrade_price(const GameState& state, int ministry) {
  const double level = state.ministry[ministry];
  return golden_price(state, std::floor(10000 * level * std::sqrt(level)));
}

// Checks the price alone; the limit in ministry_can_rise is for the caller to ask about.
std::optional<Refusal> upgrade_ministry(GameState& state, int ministry) {
  if (!pay(state, ministry_upgrade_price(state, ministry))) return Refusal{"سرمایه کافی برای ارتقای وزارتخانه ندارید"};
  ++state.ministry[ministry];
  sc_operate_all_ministry_level(state);
  return std::nullopt;
}

}  // namespace kavendor
