/*
 * Checks how achievements are claimed, first by calling the rule on a bare state and then by
 * tapping through the three pages of the running game. A claim compares one counter with the
 * target of the current tier, pays the reward and moves the tier on, so the tests set the counters
 * before they start the game or enter the page. The social tasks and the other games also wait for
 * each other: the next task is offered only after the gift for the last one has been taken.
 */
#include "rules/achievements.h"

#include "support/scenario.h"

namespace kavendor {
namespace {

using Achievements = Scenario;
using testing::ElementsAre;
using testing::EndsWith;

// The place of a case in the table is the index of its achievement, so the order of the rows
// matters.
TEST(AchievementRules, EachCounterOpensItsOwnAchievementExactlyAtTheTarget) {
  using S = SavedState;
  struct Case {
    double S::*counter;
    double last_target;
  };
  // clang-format off
  constexpr std::array<Case, 17> kCases{{
      {&S::xp_level, 20},             {&S::stats_creates, 1000},    {&S::stats_all_ministry_level, 15},
      {&S::stats_all_capacity, 5e5},  {&S::stats_startup, 150},     {&S::perfect_social, 3},
      {&S::country_score, 50'000},    {&S::stats_all_city, 25'000}, {&S::income_money, 50'000},
      {&S::stats_buy, 5e6},           {&S::stats_sell, 5e6},        {&S::stats_injection, 5e7},
      {&S::stats_top_building, 50},   {&S::market_level, 1000},     {&S::stats_all_finance, 30},
      {&S::stats_green_city, 9},      {&S::stats_offer, 3},
  }};
  // clang-format on
  for (int index = 0; const Case& c : kCases) {
    GameState state;
    // Two tiers are already taken, which leaves the last one. After it has been claimed, the same
    // counter must not pay again.
    state.achievement_tier.fill(2);
    // Half a unit short is still short: an xp_level of 19.5 does not count as 20.
    state.*c.counter = c.last_target - 0.5;
    EXPECT_FALSE(claim_achievement(state, index)) << index;
    state.*c.counter = c.last_target;
    EXPECT_TRUE(claim_achievement(state, index)) << index;
    EXPECT_FALSE(claim_achievement(state, index)) << index;
    EXPECT_EQ(state.money, index == 5 ? 500 : index == 11 ? 5e8 : 5e5) << index;
    ++index;
  }
}

TEST_F(Achievements, EachTierPaysOnceWithGoldenExperience) {
  options.settings.edition = Edition::operator_;
  GameState trader = free_game();
  trader.stats_buy = 1e9;
  // Shown as 999, since rounding up would promise a gift that cannot be claimed yet.
  trader.stats_sell = 999.9;
  // So far off that the experience from the gifts stays below it and can be compared as a plain
  // sum.
  trader.xp_next = 1e9;
  // These are country_score and income_money. With their first tier taken they offer no gift, so
  // the one for stats_buy stands alone on the page.
  trader.achievement_tier[6] = trader.achievement_tier[8] = 1;
  start(trader);
  game->tap("home_achievements");
  game->tap("achievements_button", 1);
  EXPECT_TRUE(shows("999 / 1,000"));

  double paid = 0;
  for (const double reward : {1000, 25'000, 500'000}) {
    EXPECT_EQ(reachable("achievements_gift"), 1);
    // A page holds six achievements, so row 3 of the second page is index 9, stats_buy.
    game->tap("achievements_gift", 3);
    paid += reward;
    EXPECT_NEAR(saved().money, trader.money + paid, 1);
  }
  EXPECT_EQ(saved().xp, 2 * 5550);

  launch();
  game->tap("home_achievements");
  // The page last looked at is remembered through the new launch, and the back key leads from it
  // straight home.
  EXPECT_EQ(game->room(), "room_achievements2");
  EXPECT_EQ(reachable("achievements_gift"), 0);
  EXPECT_TRUE(shows("خرید 5،000،000 منابع در بازار"));
  game->back();
  EXPECT_EQ(game->room(), "room_home");
}

TEST_F(Achievements, TheSocialTasksTakeTurnsWithTheirClaims) {
  GameState member = free_game();
  // With all four texts present, a visit to the profile is enough to complete the first task.
  member.profile_name = member.profile_city = member.profile_phone = member.profile_email = "x";
  member.xp_next = 1e9;
  start(member);
  game->tap("home_achievements");
  game->tap("achievements_social");
  EXPECT_EQ(game->room(), "room_profile");
  game->back();
  game->tap("home_achievements");

  for (const int next_task : {2, 3}) {
    // The button for the next task stays away until the gift in row 5 has been taken.
    EXPECT_EQ(reachable("achievements_social"), 0);
    game->tap("achievements_gift", 5);
    game->tap("achievements_social");
    EXPECT_EQ(saved().perfect_social, next_task);
  }
  game->tap("achievements_gift", 5);
  EXPECT_EQ(reachable("achievements_social"), 0);
  EXPECT_EQ(saved().xp, 150);
  const Settings& settings = options.settings;
  EXPECT_THAT(game->device().opened, ElementsAre(settings.telegram + "/" + settings.telegram_handle,
                                                 settings.instagram + "/" + settings.instagram_handle));
}

TEST_F(Achievements, OtherGamesCountOnlyInTheirOrder) {
  GameState player = free_game();
  player.xp_next = 1e9;
  start(player);
  FakeDevice& device = game->device();
  device.installed = {"com.Ostravel.Quessary"};
  enter(room_achievements3);
  // The installed game is the second in the order, so it does not count while the first is
  // missing.
  EXPECT_EQ(state().game_install, 0);
  game->tap("achievements_game");

  device.installed.insert("com.Ostravel.Brelmont");
  enter(room_achievements3);
  // Once the first is there too, a single entry counts both, and two gifts are waiting.
  EXPECT_EQ(saved().game_install, 2);
  EXPECT_EQ(reachable("achievements_game"), 0);
  game->tap("achievements_gift", 5);
  game->tap("achievements_gift", 5);
  game->tap("achievements_game");
  EXPECT_THAT(device.opened,
              ElementsAre(EndsWith("/app/com.Ostravel.Brelmont/?l=fa"), EndsWith("/app/com.Ostravel.Yorrindel/?l=fa")));

  // The first two are gone from the device again, yet the third still brings the count on to the
  // last tier.
  device.installed = {"com.Ostravel.Yorrindel"};
  enter(room_achievements3);
  game->tap("achievements_gift", 5);
  EXPECT_EQ(saved().achievement_tier[17], 3);
  EXPECT_EQ(reachable("achievements_game"), 0);
}

}  // namespace
}  // namespace kavendor
