/*
 * Checks the building rules directly on a game state, without a screen. The chosen ministry,
 * building and region sit in the state, while a Plan carries level, area and land. quote prices a
 * plan, and build and raze carry it out or return a Refusal, so an empty result means success.
 * Upgrading a ministry reports a refusal in the same way.
 */
#include "rules/construction.h"

#include <gmock/gmock.h>

#include <set>

#include "drive/samples.h"
#include "rules/cabinet.h"
#include "rules/catalogue.h"
#include "rules/land.h"
#include "rules/regions.h"
#include "ui/icons.h"

namespace kavendor {
namespace {

using enum Resource;
using testing::HasSubstr;

constexpr Kind kSchool{1, 0};
constexpr Kind kDam{17, 0};

GameState choosing(Kind kind, double wealth = 1e9) {
  GameState state = free_game();
  state.cabinet_ministry_index = kind.ministry;
  state.cabinet_ministry_building = kind.number;
  // Sets the stock and the hourly income of every means alike. The default is plenty, so a refusal
  // then has another cause, and 0 makes every means run short.
  for (const Resource r : kMeans) state.holding(r) = state.hourly(r) = wealth;
  return state;
}

TEST(Catalogue, HasSixtySixKindsEachWithItsOwnNameAndIcon) {
  std::set<std::string_view> names;
  std::set<std::string_view> icons;
  int earning = 0;
  for (const int ministry : kMinistries) {
    icons.insert(ministry_icon(ministry));
    for (const Kind kind : kinds_of(ministry)) {
      names.insert(building(kind).name);
      icons.insert(building_icon(kind));
      // A positive upkeep is a yield, so this counts the kinds that earn money.
      earning += sc_operate_building_upkeep(kind)[money] > 0;
    }
  }
  EXPECT_EQ(names.size(), 66);
  // Ministries and buildings share one set, so the sum is reached only if no icon is used twice.
  EXPECT_EQ(icons.size(), 66 + 18);
  EXPECT_EQ(earning, 40);
}

TEST(Plan, IsPricedByLevelAreaRegionAndSkills) {
  GameState state = choosing(kSchool);
  state.upgrade_create = 20;
  state.upgrade_upkeep = 30;
  // Ten metres at level 3 come to 3000 at 100 a level and metre, and a skill of 20 takes off a
  // fifth. The crisis then multiplies the result by four or halves it.
  EXPECT_EQ(quote(state, {3, 10}).cost[money], 2400);
  EXPECT_EQ(quote(state, {4, 10}).upkeep[money], -70);
  state.crisis[Region::north] = 185;
  EXPECT_EQ(quote(state, {3, 10}).cost[money], 4 * 2400);
  state.crisis[Region::north] = 1;
  EXPECT_EQ(quote(state, {3, 10}).cost[money], 1200);

  state.cabinet_ministry_index = kDam.ministry;
  // The upkeep skill lowers what a building uses up. It must not cut the water that a dam yields.
  EXPECT_EQ(quote(state, {4, 1}).upkeep[water], 3000) << "what is produced stays whole";
}

TEST(Plan, ItsLevelStopsAtTheMinistryTheLastBuildAndNinetyNine) {
  GameState state = choosing(kSchool);
  // One step now asks for 100 levels, so where the level stops is set by the limits and not by the
  // step.
  state.create_level_number = 100;
  state.ministry[1] = 40;
  // The stored maximum is the highest level that may be built, one above the highest built so far.
  // Level 7 is allowed, and level 8 is refused until a 7 stands.
  state.city[Region::north][kSchool.key()].set_max_level(7);
  Plan plan;
  EXPECT_FALSE(raise_level(state, plan));
  EXPECT_EQ(plan.level, 7);
  EXPECT_EQ(raise_level(state, plan), (Refusal{"برای ساخت مدرسه سطح 8", "باید مدرسه سطح 7 داشته باشید"}));

  state.ministry[1] = 100;
  state.city[Region::north][kSchool.key()].set_max_level(100);
  for (int twice = 0; twice < 2; ++twice) EXPECT_FALSE(raise_level(state, plan));
  EXPECT_EQ(plan.level, 99);
  EXPECT_TRUE(lower_level(state, plan));
  EXPECT_FALSE(lower_level(state, plan));
}

TEST(Work, LevelsStackAndRazingThemAllRestoresTheCountry) {
  GameState state = choosing(kSchool);
  state.cabinet_ministry_city = Region::east;
  state.golden_account = true;
  const GameState before = state;
  const BuiltAreas& areas = state.city[Region::east][kSchool.key()];

  ASSERT_FALSE(build(state, {1, 100, Land::desert}));
  // Higher levels go on top of existing area, so this plan needs no land. It turns 40 of the 100
  // metres from level 1 into level 2 and leaves 60, with the occupied land still at 100.
  ASSERT_FALSE(build(state, {2, 40}));
  EXPECT_EQ(std::tuple(areas[1], areas[2], areas.max_level()), std::tuple(60, 40, 3));
  EXPECT_EQ(sc_operate_city_land(state, Region::east), 100);
  EXPECT_EQ(std::tuple(state.xp, state.stats_creates, state.stats_top_building), std::tuple(14'000, 2, 2));

  // The upper level has to go first. Its 40 metres fall back to level 1, which makes the 100 that
  // the next line razes. The maximum level stays at 3.
  ASSERT_FALSE(raze(state, {2, 40}));
  ASSERT_FALSE(raze(state, {1, 100}));
  EXPECT_EQ(std::tuple(areas[1], areas[2], areas.max_level()), std::tuple(0, 0, 3));
  EXPECT_EQ(state.free_area, before.free_area);
  for (const Resource r : kMeans) EXPECT_NEAR(state.hourly(r), before.hourly(r), 1e-3);
  for (const Stat stat : kStats) EXPECT_NEAR(state.stats[Region::east][stat], before.stats[Region::east][stat], 1e-9);
}

TEST(Work, ARazeFreesTheLandThatTheKindStandsOnAndNoMoreThanIsInUse) {
  GameState state = choosing(kSchool);
  ASSERT_FALSE(build(state, {1, 10, Land::desert}));
  state.cabinet_ministry_index = kDam.ministry;
  ASSERT_FALSE(build(state, {1, 50, Land::sea}));
  state.free_area[Region::north][Land::sea] += 5;  // As an earlier version could leave it.
  ASSERT_FALSE(raze(state, {1, 50}));
  // The school leaves 90 of 100 metres of desert free. With the 5 added, the sea lacks just 45
  // metres, so it takes back 45 of the 50 razed and the other 5 go to the desert, which makes 95.
  EXPECT_EQ(state.free_area[Region::north], (ByLand<double>{95, 400, 500, 700, 800}));
}

TEST(Work, EachRefusalComesInItsTurnAndChangesNothing) {
  // The state comes in by value, so every case starts fresh. The comparison covers the part of it
  // that is saved, and an empty string comes back if nothing was refused.
  const auto refused = [](GameState state, auto work, Plan plan) {
    const SavedState before = state;
    const std::optional<Refusal> refusal = work(state, plan);
    EXPECT_TRUE(before == state);
    return refusal.value_or(Refusal{}).first;
  };
  const Plan one{1, 1, Land::desert};
  // The country has no means at all here, yet the answer is about the land: land and lower levels
  // are checked before the costs.
  EXPECT_EQ(refused(choosing(kSchool, 0), build, {}), "لطفا نوع زمین را مشخص کنید");
  EXPECT_EQ(refused(choosing(kSchool, 0), build, {2, 1}), "متراژ کافی از مدرسه سطح 1 موجود نمی باشد");
  EXPECT_EQ(refused(choosing(kSchool), build, {1, 101, Land::desert}), "زمینی که انتخاب کردید");
  EXPECT_THAT(refused(choosing(kSchool), build, {2, 0}), HasSubstr("متراژ ساخت، حداقل"));
  EXPECT_THAT(refused(choosing(kSchool), raze, {1, 0}), HasSubstr("متراژ تخریب، حداقل"));
  EXPECT_THAT(refused(choosing(kSchool, 0), raze, one), HasSubstr("در سطح 1 وجود ندارد"));

  constexpr ByMeans<const char*> kStock{"سرمایه", "غذای", "آب", "برق", "گاز", "نفت"};
  constexpr ByMeans<const char*> kIncome{"درآمد شما", "غذایی", "آبی", "برقی", "گازی", "نفتی"};
  constexpr ByMeans<Kind> kProducer{{{{12, 0}, {8, 0}, kDam, {17, 1}, {16, 2}, {16, 0}}}};
  for (const Resource r : kMeans) {
    GameState builder = choosing(kSchool);
    builder.hourly(r) = 0;
    EXPECT_THAT(refused(builder, build, one), testing::AllOf(HasSubstr("با ساخت"), HasSubstr(kIncome[r])));
    // With income and stock both at zero the message changes from the income to the stock, so the
    // stock is checked first.
    builder.holding(r) = 0;
    EXPECT_THAT(refused(builder, build, one), testing::AllOf(HasSubstr("کافی"), HasSubstr(kStock[r])));

    GameState razer = choosing(kProducer[r]);
    // Placed straight into the city, because building it would change the very income and stock
    // under test.
    razer.city[Region::north][kProducer[r].key()][1] = 1;
    razer.hourly(r) = 0;
    EXPECT_THAT(refused(razer, raze, one), testing::AllOf(HasSubstr("با تخریب"), HasSubstr(kIncome[r])));
    razer.holding(r) = 0;
    EXPECT_THAT(refused(razer, raze, one), testing::AllOf(HasSubstr("کافی"), HasSubstr(kStock[r])));
  }

  GameState exact = choosing(kSchool);
  // Having exactly the price and the upkeep is enough, so both limits include the equal case.
  exact.money = 100;
  exact.income_money = 5;
  EXPECT_FALSE(build(exact, one));
}

TEST(Work, ItsCrisisCanBeForetold) {
  // The state is const, so foretelling a crisis cannot bring it about. The message lists its lines
  // from last to first, in the order the message box expects.
  const GameState state = choosing({12, 0});
  EXPECT_EQ(sc_operate_building_create_crisis_message(state, Region::centre, 1, 1), "");
  EXPECT_EQ(sc_operate_building_create_crisis_message(state, Region::centre, 4, 1),
            "خارج شوید#ترافیک #باید ساختمانی بسازید که از بحران ");
}

TEST(Ministry, ItsPriceIsFlooredBeforeTheGoldenDiscount) {
  GameState state = free_game();
  state.ministry[3] = 99;
  // The price is 10,000 times the level to the power of 1.5, rounded down. The country cannot pay
  // it from 50,000, so the upgrade is refused.
  EXPECT_EQ(ministry_upgrade_price(state, 3), 9'850'375);
  EXPECT_TRUE(upgrade_ministry(state, 3));
  state.golden_account = true;
  state.ministry[3] = 2;
  EXPECT_FALSE(upgrade_ministry(state, 3));
  // Level 2 costs 28,284.27, floored to 28,284, and nine tenths of that are 25,455.6. Taking the
  // discount first would give a different sum.
  EXPECT_DOUBLE_EQ(state.money, 50'000 - 25'455.6);
}

}  // namespace
}  // namespace kavendor
