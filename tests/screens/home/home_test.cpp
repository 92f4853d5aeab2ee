/*
 * Drives the controls of the home room by taps: the buttons that the tutorial unlocks, storage,
 * the income panel, advice, the staff bonus and the tax widget. Most tests prepare a GameState,
 * start the game with it and compare the running state, the saved one and the message left behind.
 * The edition and the clock belong to options and have to be set before the game starts.
 */
#include "screens/home/tax.h"
#include "support/scenario.h"

namespace kavendor {
namespace {

using Home = Scenario;

// Seconds since the epoch, at noon UTC in the middle of the month, so that no time zone can move
// it out of March.
constexpr double kMidMarch = 1'773'576'000;

TEST_F(Home, ControlsAppearAsTheTutorialGoesOn) {
  struct Case {
    int step, market, profile, others;
  };
  // Each step is the first of those tried here at which one more group of buttons can be reached.
  for (const Case c : {Case{15, 0, 0, 0}, Case{16, 1, 0, 0}, Case{19, 1, 1, 0}, Case{21, 1, 1, 1}}) {
    GameState learning = free_game();
    learning.tutorial = c.step;
    start(learning);
    EXPECT_EQ(reachable("home_market"), c.market) << c.step;
    EXPECT_EQ(reachable("home_profile"), c.profile) << c.step;
    for (const char* name : {"home_finance", "home_advice", "home_atom", "home_leaderboard", "home_achievements"}) {
      EXPECT_EQ(reachable(name), c.others) << name << c.step;
    }
    EXPECT_EQ(reachable("home_golden_account"), 0);
  }
  // The game of the last case, with everything unlocked, is still running. Its country is below
  // level 10 and offline.
  game->tap("home_atom");
  EXPECT_EQ(take_message().first, "برای ورود به این بخش باید به سطح 10 برسید");
  game->tap("home_leaderboard");
  EXPECT_EQ(take_message().first, "باید به اینترنت متصل شوید");
}

TEST_F(Home, StorageIsBoughtByTheChosenStepAndCheaperInTheGoldenEra) {
  options.settings.edition = Edition::operator_;
  GameState rich = free_game();
  rich.money = 600'000;
  rich.xp_level = 5;
  start(rich);
  EXPECT_EQ(reachable("home_golden_account"), 1);
  game->tap("home_resource_upgrade", 1);
  EXPECT_TRUE(shows("هزینه ارتقا 18,000 سرمایه"));
  // Switches from one level at a time to ten, so that the offer goes from level 2 to level 11.
  game->tap("home_resource_upgrade_number");
  EXPECT_TRUE(shows("کانال آب - ارتقا به سطح 11"));
  game->back();
  game->tap("home_resource_upgrade_ok");
  // A level holds 25,000, and 11 levels make 275,000. The price is 9,000 times the level, so
  // levels 2 to 11 cost 65 times 9,000, or 585,000 of the 600,000.
  EXPECT_EQ(saved().capacity[Resource::water], 275'000);
  EXPECT_NEAR(saved().money, 15'000, 1);

  game->tap("home_resource_upgrade", 0);
  game->tap("home_resource_upgrade_ok");
  EXPECT_EQ(take_message().first, "سرمایه کافی برای ارتقا ندارید");
  EXPECT_EQ(state().capacity[Resource::food], 25'000);
}

TEST_F(Home, ATapOnThePanelFadesTheIncomes) {
  start();
  EXPECT_TRUE(shows("در ساعت"));
  game->tap("home_resources");
  // The incomes fade over several frames, so the text is still there right after the tap.
  game->frames(6);
  EXPECT_FALSE(shows("در ساعت"));
}

TEST_F(Home, AdvicePagesWrapAndTheBackKeyClosesThem) {
  start();
  game->tap("home_advice");
  game->tap("home_advice_left");
  // Going left from page 0 leads to the last of 27 pages.
  EXPECT_EQ(state().advice_index, 26);
  game->tap("home_advice_right");
  EXPECT_EQ(state().advice_index, 0);
  game->back();
  EXPECT_EQ(reachable("home_advice"), 1);
}

TEST_F(Home, TheStaffBonusIsAHundredPaymentsInMarch) {
  GameState employer = free_game();
  employer.xp_level = 5;
  employer.xp_next = 3200;
  start(employer);
  EXPECT_EQ(reachable("home_eydi"), 0);

  options.now = kMidMarch;
  // The running game is ended first, so that the new one starts with the changed clock.
  game.reset();
  start(employer);
  state().income_money = 693.1370849898476;
  state().money = 1e6;
  for (int payment = 1; payment < 100; ++payment) {
    game->tap("home_eydi");
    EXPECT_TRUE(shows(std::to_string(payment) + " / 100")) << payment;
  }
  // The first 99 payments only move the counter; the message and the rewards come with the
  // hundredth.
  EXPECT_EQ(state().message, "");
  game->tap("home_eydi");
  EXPECT_EQ(take_message().first, "شما با پرداخت تمام عیدی کارمندان 1,386 تجربه");
  EXPECT_EQ(saved().iap_reward, 20'000);
  // Three times the income is 2,079.41, which stays below the 3,200 needed for the next level.
  EXPECT_NEAR(saved().xp, 3 * 693.137, 0.01);
  EXPECT_EQ(reachable("home_eydi"), 0);
  launch();
  EXPECT_EQ(reachable("home_eydi"), 0);
}

TEST_F(Home, TheTaxWidgetStopsAtZero) {
  start();
  // The widget is put on a layer of its own here, without the room it belongs to.
  create_tax_widget({game->game(), game->game().engine.open_layer()}, {90, 370, 300, 60});
  for (int i = 0; i < 5; ++i) game->tap("home_tax_minus");
  game->tap("home_tax_plus");
  // If the five taps had gone below zero, one tap on plus would not be enough to reach 1.
  EXPECT_EQ(state().tax, 1);
  EXPECT_TRUE(shows("1"));
}

}  // namespace
}  // namespace kavendor
