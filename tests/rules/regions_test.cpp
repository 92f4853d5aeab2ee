/*
 * Pins the figures that regional scores, crisis lines and events must produce for a known country.
 * Each test takes a fresh free_game(), changes a few fields and calls the rule functions directly,
 * with no screen in between. Besides returning results, those functions write to the shared
 * GameState, so fields such as message and is_crisis are checked after the call that refreshes
 * them.
 */
#include "rules/regions.h"

#include <gmock/gmock.h>

#include <set>

#include "drive/samples.h"
#include "engine/random.h"
#include "rules/events.h"

namespace kavendor {
namespace {

TEST(Regions, ANewCountryHasItsKnownScoresAndLines) {
  GameState state = free_game();
  constexpr ByRegion<double> kScores{6520, 5570, 6250, 5520, 6350, 4940, 5160, 5280, 5930};
  for (const Region region : kRegions) {
    EXPECT_EQ(sc_operate_city_stats(state, region), kScores[region]);
    EXPECT_EQ(sc_operate_city_crisis_number(state, region), 0);
    EXPECT_FALSE(sc_operate_city_perfect(state, region));
  }
  EXPECT_NEAR(state.crisis[Region::south_east], 86.945, 0.001);
  // The nine scores add up to 51,520, and 82% of their mean is 51,520 / 9 × 0.82 = 4,694.04. The
  // next line expects the lowest of them.
  EXPECT_NEAR(state.city_justice, 4694.04, 0.01);
  EXPECT_EQ(state.stats_all_city, 4940);
  EXPECT_EQ(sc_operate_country_stats(state).average[Stat::welfare], 285);
  EXPECT_NEAR(state.country_score, 6398.33, 0.01);
}

TEST(Regions, AValueOnALineCountsAsNeitherCrisisNorPerfect) {
  GameState state = free_game();
  state.crisis[Region::north] = 170;
  EXPECT_EQ(sc_operate_city_crisis_number(state, Region::north), 0);
  // The perfect line lies at twice the crisis line, so 85 puts it on 170, the value just tested.
  // At 84.9 it falls to 169.8 and the region passes.
  state.crisis[Region::north] = 85;
  EXPECT_FALSE(sc_operate_city_perfect(state, Region::north));
  state.crisis[Region::north] = 84.9;
  EXPECT_TRUE(sc_operate_city_perfect(state, Region::north));

  using enum Status;
  for (const auto& [value, status] : {std::pair{100, red}, {101, orange}, {150, orange}, {200, grey}, {201, green}}) {
    EXPECT_EQ(sc_operate_stats_color(value, 100, 200), status) << value;
  }
  EXPECT_EQ(sc_operate_stats_color(-99, -100, -200), green);
}

TEST(Regions, ACrisisIsNamedFlooredAndLevelled) {
  GameState state = free_game();
  const Region region = state.map_city_index = Region::south_east;
  for (const Stat stat : {Stat::welfare, Stat::tour, Stat::healthy}) state.stats[region][stat] = 0;
  state.atom_project[Project::healthy] = 5;
  // Both slots are filled first, to show that the crisis message replaces the pair and leaves
  // message2 empty.
  state.post({"first", "second"});
  refresh_region(state, region);
  // Healthy was zeroed as well, but its project lifts it to 1.1 times the crisis line, so the
  // message names just welfare and tourism.
  EXPECT_DOUBLE_EQ(state.stats[region][Stat::healthy], 1.1 * state.crisis[region]);
  EXPECT_EQ(state.message, "مواجه شده است#رفاه اجتماعی و گردشگری #متاسفانه بخش جنوب شرقی با بحران ");
  EXPECT_EQ(state.message2, "");
  EXPECT_TRUE(state.is_crisis[region]);

  const double score = sc_operate_city_stats(state, region);
  sc_balance_revolution(state);
  EXPECT_NEAR(sc_operate_city_stats(state, region), score, 1e-9);
  EXPECT_TRUE(sc_operate_city_perfect(state, region));
  EXPECT_FALSE(state.is_crisis[region]);
}

TEST(Events, StrikeOnlyTheirRegionsAfterEightToTwelveHours) {
  GameState state = free_game();
  // A fixed seed makes the 2,000 draws repeatable. A set matches when no other region was struck
  // and each permitted one came up at least once.
  Random random(1);
  std::array<std::set<int>, kEventCount> struck;
  for (int draw = 0; draw < 2000; ++draw) {
    state.event_t = 5;
    sc_operate_event_create(state, {[] {}, [&](int low, int high) { return random.whole(low, high); }});
    struck[state.event_index].insert(index_of(state.event_city));
    ASSERT_TRUE(state.event_t == 0 && state.event_time >= 28800 && state.event_time <= 43200);
  }
  const std::set any{0, 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_THAT(struck,
              testing::ElementsAre(std::set{5, 6}, any, std::set{7, 8}, any, any, any, std::set{0, 2}, std::set{0, 2}));

  state.event_index = 2;
  state.income_money = 1234.5;
  EXPECT_EQ(sc_operate_event_info(state).cost, 7407);
}

}  // namespace
}  // namespace kavendor
