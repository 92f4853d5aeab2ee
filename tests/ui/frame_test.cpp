/*
 * Plays single screens through the driver to check what lies around the rooms: footer, experience
 * bar, exit prompt, messages and tutorial pages. A test starts from a prepared save, may then
 * change the live state, and looks at what is shown or can be tapped.
 */
#include "support/scenario.h"

namespace kavendor {
namespace {

using testing::ElementsAre;

using Frame = Scenario;

GameState at_step(int step) {
  GameState state = free_game();
  state.tutorial = step;
  return state;
}

TEST_F(Frame, TheFooterKeepsItsGatesAndWidensTheCurrentTab) {
  start(at_step(13));
  // Takes the sounds made so far off the list, so that only the two taps below are counted.
  game->sounds();
  game->at({440, 760});
  game->at({120, 760});
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_THAT(game->sounds(), ElementsAre("tap", "tap"));

  game->at({320, 760});
  EXPECT_EQ(game->room(), "room_cabinet");
  // The current tab reaches left to 240, so this tap stays in the cabinet and one at 239 goes
  // home.
  game->at({240, 760});
  EXPECT_EQ(game->room(), "room_cabinet");
  game->at({239, 760});
  EXPECT_EQ(game->room(), "room_home");
}

TEST_F(Frame, ExperienceShowsAsAPercentFromLevelTen) {
  start();
  state().xp = 1250;
  state().xp_next = 3200;
  EXPECT_TRUE(shows("1,250 / 3,200"));
  state().xp_level = 10;
  EXPECT_TRUE(shows("39 / 100"));
  state().xp_next = 102'400;
  // Dividing first would go wrong here: 0.29 * 100 is just under 29 in a double and would be
  // floored to 28.
  for (const int percent : {29, 57, 58}) {
    state().xp = 1024 * percent;
    EXPECT_TRUE(shows(std::to_string(percent) + " / 100")) << percent;
  }
}

TEST_F(Frame, TheExitPromptSavesAsItOpensAndLetsTheGameRunOn) {
  start();
  state().money = 7;
  game->back();
  game->back();
  game->frames(216);
  EXPECT_NEAR(state().money, 8, 0.1);
  game->tap("exit_cancel");
  game->back();
  const double money = saved().money;
  // The game earns on during these frames, so an unchanged amount in the file shows that leaving
  // does not save again.
  game->frames(100);
  game->tap("exit_ok");
  EXPECT_TRUE(game->ended());
  EXPECT_NEAR(money, 8, 0.1);
  EXPECT_EQ(saved().money, money);
}

TEST_F(Frame, AMessageOverABoardLeavesTheScreenUnderItFrozen) {
  start();
  game->tap("home_resource_upgrade");
  state().post({"یک", "دو"});
  game->frames(1);
  // The one object is the message's OK; nothing of the board can be reached.
  EXPECT_EQ(game->objects().size(), 1);
  state().post({"سه"});
  EXPECT_TRUE(shows("سه"));
  EXPECT_FALSE(shows("دو"));
  take_message();
  EXPECT_EQ(reachable("home_resource_upgrade_ok"), 1);
  EXPECT_EQ(reachable("home_market"), 0);
}

TEST_F(Frame, ATutorialPageCannotBeTappedAwayUnreadAndComesBeforeAMessage) {
  start(at_step(10));
  state().post({"یک"});
  game->frames(1);
  game->frames(47);
  // This tap comes too early and leaves the step at 10. The message posted before it waits until
  // the page is gone.
  game->tap("ui_tutorial_ok");
  EXPECT_EQ(state().tutorial, 10);
  game->tap("ui_tutorial_ok");
  EXPECT_EQ(state().tutorial, 11);
  EXPECT_EQ(take_message().first, "یک");
}

TEST_F(Frame, TheKeyAndTheTimeLimitCloseAnOpenTutorialPage) {
  start(at_step(0));
  game->frames(60);
  game->key(Key::t);
  EXPECT_EQ(reachable("ui_footer_board"), 1);

  GameState slow = at_step(20);
  // The clock stands one second short of eleven minutes, so the page is still open after 10 frames
  // and closed after 30.
  slow.stats_time_minute = 10;
  slow.stats_time_second = 59;
  start(slow);
  game->frames(10);
  EXPECT_EQ(reachable("ui_tutorial_ok"), 1);
  game->frames(20);
  EXPECT_EQ(reachable("ui_footer_board"), 1);
  EXPECT_EQ(saved().tutorial, 22);
}

TEST_F(Frame, TheKeyPSavesAPicture) {
  start();
  game->key(Key::p);
  std::vector<std::string> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().extension() == ".png") pictures.push_back(entry.path().filename());
  }
  ASSERT_THAT(pictures, ElementsAre(testing::MatchesRegex("[0-9]{1,3}\\.png")));
  // A PNG file starts with a byte that is not a letter, so its name is read from the second byte
  // on.
  EXPECT_EQ(folder.read(pictures[0])->substr(1, 3), "PNG");
}

}  // namespace
}  // namespace kavendor
