/*
 * Builds a table that ties each save key to a pointer into one record, with a starting value and,
 * for indices, a range. `fields_of` gathers it in stages: single fields, resources, numbered
 * families, then the fields of each region. `number` and `assign` hide the type behind the
 * pointer, so that code walking the table can treat amounts, flags and indices alike, while `text`
 * picks out the strings. `new_game` is such a walk, assigning each starting value to an empty
 * record. The table owns none of the data, so it must not outlive the record it was made from.
 */
#include "state/fields.h"

#include <fmt/core.h>

#include <string_view>

namespace kavendor {
namespace {

// The values stand in the order of `Region`, so the fifth is the centre: 500 for welfare. The rows
// of both tables follow their enums in the same way, `Stat` and `Land`, because they are looked up
// by position. A new enum member needs its row at the same place.
struct RegionRow {
  std::string_view key;
  ByRegion<double> initial;
};

// clang-format off
constexpr ByStat<RegionRow> kStatRows{{{
    {"welfare",     {300, 180, 350, 320, 500, 250, 100, 150, 200}},
    {"hilarity",    {270, 150, 300, 210, 240, 110, 180, 350, 400}},
    {"liberty",     {300, 250, 200, 160, 150, 230, 250, 250, 300}},
    {"valuta",      {200, 200, 200, 200, 200, 200, 200, 200, 200}},
    {"export",      {260, 230, 340, 200, 400, 100, 100, 480, 340}},
    {"import",      {430, 320, 340, 200, 200, 480, 600, 220, 550}},
    {"freedom",     {340, 290, 260, 300, 400, 150, 280, 250, 330}},
    {"technology",  {170, 160, 250, 220, 300, 130, 100, 280, 240}},
    {"economy",     {370, 130, 400, 450, 500, 200, 110, 200, 350}},
    {"culture",     {350, 170, 230, 240, 300, 200, 130, 180, 260}},
    {"tour",        {500, 200, 360, 420, 300, 320, 220, 370, 400}},
    {"faith",       {180, 180, 220, 400, 340, 270, 310, 200, 200}},
    {"transport",   {350, 370, 390, 320, 500, 260, 290, 250, 220}},
    {"traffic",     {190, 400, 180, 160, 110, 300, 500, 240, 350}},
    {"driving",     {290, 310, 320, 300, 350, 220, 280, 260, 260}},
    {"weather",     {500, 480, 470, 160, 140, 350, 410, 100, 100}},
    {"healthy",     {280, 270, 290, 290, 300, 280, 270, 260, 270}},
    {"family",      {230, 320, 300, 240, 160, 390, 450, 420, 400}},
    {"busyness",    {180, 110, 240, 180, 300, 190, 100, 210, 170}},
    {"military",    {500, 450, 250, 330, 400, 160, 100, 220, 270}},
    {"security",    {330, 400, 360, 220, 260, 150, 180, 190, 120}},
}}};

// These figures serve twice: as the free area of a new game and, through `land_capacity`, as the
// full size of each land type.
constexpr ByLand<RegionRow> kLandRows{{{
    {"desert",    { 100,  700,  400, 1800, 1200,  400, 1000,  300,  450}},
    {"mountain",  { 400,  550,  900,  300,  800, 1100,  100,  600,  500}},
    {"fertile",   { 500,  500,  500,  200,  250,  400,  200,  400,  250}},
    {"forost",    { 700,  400,  350,  100,  150,  500,  200,  200,  100}},
    {"sea",       { 800,  350,  350,  100,  100,  100, 1000, 1000, 1200}},
}}};

// Each key names the slot of `achievement_tier` at the same position. The assertion below compares
// only the counts, so swapping two keys would compile and exchange their saved tiers.
constexpr std::array kAchievementKeys{
    "ach_level",    "ach_create", "ach_ministry", "ach_capacity", "ach_startup", "ach_social",
    "ach_score",    "ach_city",   "ach_income",   "ach_buy",      "ach_sell",    "ach_injection",
    "ach_building", "ach_market", "ach_finance",  "ach_green",    "ach_offer",   "ach_game",
};
// clang-format on
static_assert(kAchievementKeys.size() == std::tuple_size_v<decltype(SavedState::achievement_tier)>);

constexpr ByStore<std::string_view> kStoreKeys{"food", "water", "electro", "gas", "oil", "atom"};
// Gift codes 0 to 20 are marked as part of the new-game file, and 21 to 30 are not.
constexpr std::size_t kGiftCodesInNewGameFile = 21;

// Key, field, new-game value and, for an index, its range.
std::vector<Field> single_fields(SavedState& s) {
  // The braces fill key, slot, initial, lowest and highest in that order. Amounts and flags can
  // omit the range, since `assign` ignores it for them. An `int`, `Region` or `Land` needs one:
  // left at 0 to 0, it would refuse everything but 0. The chosen land starts its range at -1 to
  // admit `Land::none`.
  return {
      {"money", &s.money, 50000},
      {"income_money", &s.income_money, 500},
      {"balance_income", &s.balance_income, 0},
      {"capital", &s.capital, 4, 0, 8},
      {"map_city_index", &s.map_city_index, 0, 0, 8},
      {"country_score", &s.country_score, 0},
      {"cabinet_ministry_index", &s.cabinet_ministry_index, 0, 0, 18},
      {"cabinet_ministry_building", &s.cabinet_ministry_building, 0, 0, 9},
      {"cabinet_ministry_city", &s.cabinet_ministry_city, 0, 0, 8},
      {"cabinet_ministry_land", &s.cabinet_ministry_land, 0, -1, 4},
      {"cabinet_ministry_level", &s.cabinet_ministry_level, 0, 0, 100},
      {"cabinet_ministry_meter", &s.cabinet_ministry_meter, 0},
      {"create_level_number", &s.create_level_number, 1},
      {"create_meter_number", &s.create_meter_number, 1},
      {"capacity_x", &s.capacity_x, 1},
      {"market_x", &s.market_x, 1},
      {"event_index", &s.event_index, 0, 0, 7},
      {"event_city", &s.event_city, 6, 0, 8},
      {"event_t", &s.event_t, 0},
      {"event_time", &s.event_time, 3600},
      {"event_result", &s.event_result, 0},
      {"tutorial", &s.tutorial, 0, 0, kTutorialEnded + 1},
      {"last_achievement_page", &s.last_achievement_page, 1},
      {"xp", &s.xp, 0},
      {"xp_level", &s.xp_level, 0},
      {"xp_next", &s.xp_next, 100},
      {"xp_point", &s.xp_point, 0},
      {"upgrade_upkeep", &s.upgrade_upkeep, 0},
      {"upgrade_create", &s.upgrade_create, 0},
      {"upgrade_capacity", &s.upgrade_capacity, 0},
      {"upgrade_injection", &s.upgrade_injection, 0},
      {"startup_limit", &s.startup_limit, 5},
      {"ads_limit", &s.ads_limit, 5},
      {"market_limit", &s.market_limit, 10},
      {"upload_limit", &s.upload_limit, 0.5},
      {"market_level", &s.market_level, 1},
      {"market_value", &s.market_value, 100},
      {"atom_price", &s.atom_price, 100000},
      {"iap_value", &s.iap_value, 0},
      {"iap_reward", &s.iap_reward, 0},
      {"special_offer_0", &s.special_offer_0, 0},
      {"special_offer_1", &s.special_offer_1, 0},
      {"special_offer_2", &s.special_offer_2, 0},
      {"special_offer_3", &s.special_offer_3, 0},
      {"special_offer_4", &s.special_offer_4, 0},
      {"eydi", &s.eydi, 0},
      {"stats_creates", &s.stats_creates, 0},
      {"stats_all_ministry_level", &s.stats_all_ministry_level, 1},
      {"stats_all_capacity", &s.stats_all_capacity, 25000},
      {"stats_startup", &s.stats_startup, 0},
      {"stats_all_city", &s.stats_all_city, 0},
      {"stats_buy", &s.stats_buy, 0},
      {"stats_sell", &s.stats_sell, 0},
      {"stats_injection", &s.stats_injection, 0},
      {"stats_top_building", &s.stats_top_building, 0},
      {"stats_all_finance", &s.stats_all_finance, 0},
      {"stats_green_city", &s.stats_green_city, 0},
      {"stats_offer", &s.stats_offer, 0},
      {"perfect_social", &s.perfect_social, 0},
      {"game_install", &s.game_install, 0, 0, 3},
      {"stats_time_step", &s.stats_time_step, 0},
      {"stats_time_second", &s.stats_time_second, 0},
      {"stats_time_minute", &s.stats_time_minute, 0},
      {"play_time", &s.play_time, 0},
      {"profile_name", &s.profile_name},
      {"profile_city", &s.profile_city},
      {"profile_phone", &s.profile_phone},
      {"profile_email", &s.profile_email},
      {"profile_sex", &s.profile_sex, 0},
      {"profile_birth_day", &s.profile_birth_day, 1},
      {"profile_birth_month", &s.profile_birth_month, 1},
      {"profile_birth_year", &s.profile_birth_year, 1370},
      {"php_name", &s.php_name},
      {"user_id", &s.user_id},
      {"online_time_saved", &s.online_time_saved, 0},
      {"bazaar_rate", &s.bazaar_rate, 0},
      {"date_exit", &s.date_exit, 0},
      {"music", &s.music, 1},
      {"sound", &s.sound, 1},
      {"tax", &s.tax, 3},
  };
}

void add_resource_fields(std::vector<Field>& fields, SavedState& s) {
  // Joins with an underscore, as in `store_food` or `capacity_atom`.
  const auto key = [](std::string_view family, Resource r) { return fmt::format("{}_{}", family, kStoreKeys[r]); };
  for (const Resource r : kStores) {
    // Uranium starts with no store, no income and room for 10, where the others have 20,000, 500
    // and 25,000. The decimal points below are needed: inside braces, an `int` chosen at run time
    // may not be narrowed to `double`.
    const bool uranium = r == Resource::atom;
    fields.push_back({key("store", r), &s.store[r], uranium ? 0. : 20000.});
    fields.push_back({key("income", r), &s.income[r], uranium ? 0. : 500.});
    fields.push_back({key("capacity", r), &s.capacity[r], uranium ? 10. : 25000.});
  }
  // Only the five stocks have production upgrades and price indices, so uranium gets no key in
  // these two families.
  for (const Resource r : kStocks) {
    fields.push_back({key("finance", r), &s.finance[r], 0});
    fields.push_back({key("market", r), &s.market[r], 100});
  }
}

void add_numbered_fields(std::vector<Field>& fields, SavedState& s) {
  for (const Project p : kProjects) fields.push_back({fmt::format("atom_project_{}", index_of(p)), &s.atom_project[p]});
  // Ministries count from 1 and have no underscore: `ministry1` to `ministry18`. Their levels also
  // start at 1, so a 0 is refused.
  for (const int m : kMinistries) fields.push_back({fmt::format("ministry{}", m), &s.ministry[m], 1, 1, 100});
  for (std::size_t i = 0; i < s.achievement_tier.size(); ++i) {
    fields.push_back({kAchievementKeys[i], &s.achievement_tier[i], 0, 0, 3});
  }
  for (std::size_t i = 0; i < s.gift_code.size(); ++i) {
    fields.push_back({.key = fmt::format("gift_code_{}", i),
                      .slot = &s.gift_code[i],
                      .in_new_game_file = i < kGiftCodesInNewGameFile});
  }
  for (std::size_t i = 0; i < s.gift_code_zorvik.size(); ++i) {
    fields.push_back({fmt::format("gift_code_zorvik_{}", i), &s.gift_code_zorvik[i]});
  }
}

void add_region_fields(std::vector<Field>& fields, SavedState& s, Region region) {
  // The region number follows the name directly, so the sea of the north is `sea0` and that of the
  // south `sea8`.
  const auto key = [&](std::string_view name) { return fmt::format("{}{}", name, index_of(region)); };
  fields.push_back({key("is_crisis"), &s.is_crisis[region]});
  for (const Land land : kLands) {
    fields.push_back({key(kLandRows[land].key), &s.free_area[region][land], land_capacity(land, region)});
  }
  // Only the stats are marked `damaged` when missing. A save without `welfare0` is broken, while
  // one without `sea0` falls back to 800.
  for (const Stat stat : kStats) {
    fields.push_back({.key = key(kStatRows[stat].key),
                      .slot = &s.stats[region][stat],
                      .initial = kStatRows[stat].initial[region],
                      .missing = Field::Missing::damaged});
  }
}

}  // namespace

std::string* Field::text() const {
  // `get_if` yields a pointer to the stored pointer, or null for another type. A null result thus
  // tells the caller that the field is a number.
  auto* const* const target = std::get_if<std::string*>(&slot);
  return target != nullptr ? *target : nullptr;
}

double Field::number() const {
  return std::visit(
      []<class T>(const T* source) -> double {
        if constexpr (std::is_same_v<T, std::string>) {
          // Text has no number and reads as 0, so a caller that has to tell the two apart must ask
          // `text` first.
          return 0;
        } else if constexpr (std::is_enum_v<T>) {
          return index_of(*source);
        } else {
          return *source;
        }
      },
      slot);
}

// It is const because it writes through the pointer and leaves the `Field` itself unchanged.
bool Field::assign(double value) const {
  return std::visit(
      [&]<class T>(T* target) {
        if constexpr (std::is_same_v<T, std::string>) {
          return false;
        } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, bool>) {
          *target = static_cast<T>(capped(value));
          // Amounts and flags are never refused. `capped` turns NaN into 0 and holds the rest
          // within 1e150 either way; for a flag, anything but 0 then means true.
          return true;
        } else {
          // The checks come before the cast, since converting a `double` that an `int` cannot hold
          // is undefined. NaN fails the first comparison, as it equals nothing, and infinity fails
          // the range. For a ministry level, 100 passes, while 0, 2.5 and 101 are refused and the
          // old level stays.
          if (value != std::floor(value) || value < lowest || value > highest) return false;
          *target = static_cast<T>(static_cast<int>(value));
          return true;
        }
      },
      slot);
}

std::vector<Field> fields_of(SavedState& state) {
  // The pointers lead into `state` itself, so a copy of the record needs a table of its own.
  std::vector<Field> fields = single_fields(state);
  add_resource_fields(fields, state);
  add_numbered_fields(fields, state);
  for (const Region region : kRegions) add_region_fields(fields, state, region);
  return fields;
}

SavedState new_game(double now) {
  SavedState state;
  // Text fields refuse the number and stay empty, which is their new-game value, so the result can
  // be ignored. Built areas are not in the table and keep their default of one level with nothing
  // on it.
  for (const Field& field : fields_of(state)) field.assign(field.initial);
  // This has to follow the walk, which sets `date_exit` to 0 like any other field.
  state.date_exit = now;
  return state;
}

// `land` must be a real type, because `Land::none` has no row. The sea in the south gives 1200.
double land_capacity(Land land, Region region) { return kLandRows[land].initial[region]; }

}  // namespace kavendor
