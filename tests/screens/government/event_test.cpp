/*
 * Follows an event from the moment it falls due, through paying or refusing, to its report. The
 * answer charges the price, changes the struck region's statistics, draws the next event and saves
 * them together. A due event shares the screen with messages, boards and tutorial pages, so
 * several tests check which of them is reachable on top. Most begin from struck_by(), while
 * fall_due() brings an event into a game already running.
 */
#include "rules/regions.h"
#include "support/scenario.h"
#include "ui/theme.h"

namespace kavendor {
namespace {

constexpr Region kStruck = Region::south_east;

class Events : public Scenario {
 protected:
  static GameState struck_by(int event) {
    GameState country = free_game();
    country.event_index = event;
    country.event_city = kStruck;
    // With the elapsed time equal to the waiting time, the event is due as soon as the game
    // starts.
    country.event_t = country.event_time;
    return country;
  }

  void fall_due() {
    state().event_t = state().event_time;
    game->frames(2);
  }
};

TEST_F(Events, PaymentEffectAndNextEventAreOneSave) {
  GameState country = struck_by(1);
  // The price is three hours of income, 3 × 1,234.5 = 3,703.5, drawn as 3,703.
  country.income_money = 1234.5;
  country.stats[kStruck].items.fill(250);
  start(country);
  EXPECT_THAT(game->sounds(), testing::Contains("event"));
  EXPECT_TRUE(shows("در بخش جنوب شرقی می شود"));
  EXPECT_EQ(color_of("هزینه 3,703 سرمایه"), kInk);
  // Stepping back does not dismiss the event, since events_ok is still there to be tapped below.
  game->back();

  state().income_money = 0;  // The price stays as it was shown.
  // Exactly the price shown, so a saved balance of zero proves that the charge was neither worked
  // out again from the new income nor rounded up.
  state().money = 3703;
  game->tap("events_ok");
  EXPECT_EQ(game->room(), "room_events_report");
  EXPECT_EQ(color_of("25"), kGreen);
  EXPECT_EQ(color_of("2"), kGreen);
  EXPECT_EQ(color_of("0"), kGrey);
  EXPECT_EQ(saved().money, 0);
  // Technology gains a tenth, 250 + 25. The reset event_t and the new event_time must be in that
  // same save, or a reload would bring the answered event back.
  EXPECT_EQ(saved().stats[kStruck][Stat::technology], 275);
  EXPECT_EQ(saved().event_t, 0);
  EXPECT_THAT(saved().event_time, testing::AllOf(testing::Ge(28'800), testing::Le(43'200)));
  game->back();
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_EQ(reachable("events_ok"), 0);
}

TEST_F(Events, TooLittleMoneyIsARefusal) {
  GameState country = struck_by(3);
  country.money = 1000;
  country.stats[kStruck].items.fill(250);
  country.stats[kStruck][Stat::healthy] = 300;
  start(country);
  EXPECT_EQ(color_of("هزینه 1,500 سرمایه"), kRed);
  // 1,000 cannot cover 1,500, so accepting acts as a refusal: the money stays and healthy loses a
  // fifth, 300 - 60 = 240.
  game->tap("events_ok");
  EXPECT_EQ(take_message().first, "سرمایه کافی برای پرداخت هزینه را ندارید");
  EXPECT_EQ(color_of("-60"), kRed);
  EXPECT_EQ(color_of("-3"), kRed);
  EXPECT_EQ(saved().stats[kStruck][Stat::healthy], 240);
  EXPECT_NEAR(saved().money, 1000, 1);
}

TEST_F(Events, ALossFromNothingIsARedZero) {
  GameState country = struck_by(0);
  country.stats[kStruck][Stat::welfare] = 0;
  start(country);
  game->tap("events_cancel");
  take_message();
  // The value cannot drop below zero, so the change is 0, yet it is coloured as a loss. An
  // untouched statistic shows its 0 in grey.
  EXPECT_EQ(color_of("0"), kRed);
}

TEST_F(Events, TheCrisisAndTheFloorsAreThoseOfTheStruckRegion) {
  start(struck_by(0));
  game->tap("events_cancel");
  // The answer has already drawn the next event, so event_city names another region. The crisis
  // and the floors must still be worked out for the region that was struck.
  ASSERT_NE(state().event_city, kStruck);
  EXPECT_THAT(take_message().first, testing::HasSubstr("امنیت نظامی"));
  EXPECT_EQ(saved().stats[kStruck][Stat::military], 80);
  EXPECT_TRUE(saved().is_crisis[kStruck]);
  EXPECT_EQ(state().crisis[kStruck], sc_operate_city_crisis(state(), kStruck));

  GameState guarded = struck_by(0);
  // One level of the military project is enough to hold the statistic above the crisis line after
  // the same loss.
  guarded.atom_project[Project::military] = 1;
  start(guarded);
  game->tap("events_cancel");
  EXPECT_GT(saved().stats[kStruck][Stat::military], state().crisis[kStruck]);
}

TEST_F(Events, AnUnansweredEventWaitsForTheNextRunAndItsEarningsMessage) {
  start(struck_by(4));
  launch(600);
  game->frames(5);
  // The earnings message lies on top, and the event can be reached after it is taken.
  EXPECT_EQ(reachable("events_ok"), 0);
  take_message();
  EXPECT_TRUE(shows("وقوع سیل در بخش جنوب شرقی"));
}

TEST_F(Events, OpensOverABoardAndOutlastsAMessageOverIt) {
  start();
  game->tap("home_resource_upgrade");
  fall_due();
  EXPECT_EQ(reachable("home_resource_upgrade_ok"), 0);
  state().post({"news"});
  game->frames(1);
  EXPECT_EQ(reachable("events_ok"), 0);
  take_message();
  game->tap("events_ok");
  game->back();
  EXPECT_EQ(reachable("home_resource_upgrade"), 5);
}

TEST_F(Events, OpensOverATutorialPageWhoseOkThenRebuildsTheReportUnchanged) {
  launch();
  game->frames(2);
  ASSERT_EQ(reachable("ui_tutorial_ok"), 1);
  fall_due();
  game->tap("events_ok");
  // Kept for comparison: reading the tutorial pages rebuilds the report, which must neither apply
  // the effect again nor draw another event.
  const SavedState answered = saved();
  for (int page = 0; page < 3; ++page) read_page();

  EXPECT_EQ(state().tutorial, 3);
  EXPECT_TRUE(shows("با گروهک تروریستی در بخش جنوب شرقی مقابله شد"));
  EXPECT_EQ(color_of("10"), kGreen);
  EXPECT_EQ(state().stats, answered.stats);
  EXPECT_EQ(state().event_time, answered.event_time);
  game->back();
  EXPECT_EQ(game->room(), "room_home");
}

}  // namespace
}  // namespace kavendor
