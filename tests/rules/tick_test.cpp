/*
 * Checks how the country's state advances, either by one frame per tick() or in a single step for
 * time spent away. Ticks run at 30 a second, so hourly incomes are divided by 108,000. The flags
 * that tick() returns tell the caller about a level gained, a save or an event that is due, while
 * amounts change in the GameState itself.
 */
#include "rules/tick.h"

#include <gmock/gmock.h>

#include "drive/samples.h"
#include "rules/economy.h"

namespace kavendor {
namespace {

using enum Resource;

TEST(Tick, RaisesOneLevelAFrame) {
  GameState state = free_game();
  state.xp = 350;
  // One level is taken per call even when the experience covers two: 350 - 100 = 250, then 250 -
  // 200 = 50, which is below the next threshold of 400.
  for (const bool expected : {true, true, false}) EXPECT_EQ(tick(state).level_up, expected);
  EXPECT_EQ(std::tuple(state.xp, state.xp_next, state.xp_level, state.xp_point), std::tuple(50, 400, 2, 2));
}

TEST(Tick, FillsAStoreOnlyWhileItIsBelowItsLimit) {
  GameState state = free_game();
  state.upgrade_capacity = 10;
  state.atom_project[Project::capacity] = 20;
  state.atom_project[Project::food] = 3;
  // 1,080 an hour is 0.01 a frame, and project level 3 raises that by 30% to the 0.013 expected
  // below.
  state.income[food] = 1080;
  state.store[water] = state.store[gas] = 55'000;
  state.income[gas] = -500;
  // A store just under the limit still receives its whole frame of income, so it may end slightly
  // above 55,000.
  state.store[oil] = 54'999.999;
  tick(state);
  EXPECT_NEAR(state.store[food], 20'000.013, 1e-9);
  EXPECT_EQ(state.store[water], 55'000);
  EXPECT_EQ(state.store[gas], 55'000);
  EXPECT_GT(state.store[oil], 55'000);
}

TEST(Tick, AnHourOfPlayPaysAnHourAndEndsTheTutorialAfterTenMinutes) {
  GameState state = free_game();
  state.tutorial = 5;
  state.ads_limit = 0;
  int saves = 0;
  for (int frame = 1; frame <= 108'000; ++frame) {
    saves += tick(state).save_due;
    // The jump from 5 to 22 comes at frame 19,800, eleven minutes into play.
    ASSERT_EQ(state.tutorial, frame < 11 * 1800 ? 5 : 22);
  }
  EXPECT_EQ(saves, 60);
  EXPECT_EQ(state.play_time, 3600);
  EXPECT_NEAR(state.money, 50'500, 1e-3);
  EXPECT_NEAR(state.ads_limit, 1, 1e-6);
  EXPECT_NEAR(state.upload_limit, 0.5 + 1. / 24, 1e-6);
  EXPECT_EQ(state.startup_limit, 3);
  EXPECT_EQ(state.market_limit, 14);
  EXPECT_TRUE(tick(state).event_due);
}

TEST(TimeAway, CreditsAtMostEightHours) {
  GameState state = free_game();
  state.income[food] = 3600;
  state.capacity[food] = 1e6;
  state.atom_project[Project::food] = 2;
  state.income[water] = 2000;
  state.income[gas] = 40;
  state.ads_limit = -20;
  // Ten hours are cut to eight, or 28,800 seconds. The message gives food without the project's
  // 20%, which the store does receive, and water stops at its limit of 25,000 although 16,000 was
  // earned.
  credit_time_away(state, 10 * 3600);

  EXPECT_EQ(state.message, "شما 4,000 سرمایه، 28,800 غذا، 16,000 آب،");
  EXPECT_EQ(state.message2, "4,000 برق، 320 گاز و 4,000 نفت به دست آوردید");
  EXPECT_DOUBLE_EQ(state.money, 54'000);
  EXPECT_DOUBLE_EQ(state.store[food], 20'000 + 28'800 * 1.2);
  EXPECT_EQ(state.store[water], 25'000);
  EXPECT_EQ(std::tuple(state.startup_limit, state.ads_limit, state.event_t), std::tuple(5, 5, 28'800));
  EXPECT_DOUBLE_EQ(state.upload_limit, 0.5 + 1. / 3);
  EXPECT_DOUBLE_EQ(state.market_limit, 10 + 30 * 28'800. / 299);

  // Gas was credited at the old income, 8 × 40 = 320, before being raised to 100.
  EXPECT_EQ(state.income[gas], 100);
  state.income[gas] = 40;
  credit_time_away(state, 60);
  EXPECT_EQ(state.income[gas], 40) << "the income floor is applied once";
}

TEST(Counters, FollowTheLowestOfTheirKind) {
  GameState state = free_game();
  state.ministry.items.fill(3);
  // The counter climbs one step a call until it meets the lowest ministry, then stays there.
  for (const double expected : {2, 3, 3}) {
    sc_operate_all_ministry_level(state);
    EXPECT_EQ(state.stats_all_ministry_level, expected);
  }
  state.upgrade_capacity = 10;
  state.atom_project[Project::capacity] = 4;
  sc_operate_all_capacity(state);
  // The 10% skill is counted, 25,000 × 1.1 = 27,500, but the capacity project adds nothing to this
  // counter.
  EXPECT_EQ(state.stats_all_capacity, 27'500);
}

}  // namespace
}  // namespace kavendor
