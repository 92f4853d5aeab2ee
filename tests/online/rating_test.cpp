/*
 * Checks when the game asks for a rating and that a yes is paid once. Tests enter rooms over and
 * over, since the question comes by chance on some visits home, and then refuse or accept it.
 * Money and income start at zero, so whatever the player owns afterwards is the reward.
 */
#include "support/scenario.h"

namespace kavendor {
namespace {

class Rating : public Scenario {
 protected:
  void start_unrated(int tutorial = kTutorialOver) {
    GameState country = free_game();
    country.tutorial = tutorial;
    country.income_money = 0;
    country.money = 0;
    start(country);
    // Set on the running state after the start, so the question is open again in each round.
    state().bazaar_rate = false;
  }

  // Enters the room that often, refusing every time, and counts the questions.
  int questions_in(RoomId room, int visits) {
    int questions = 0;
    for (int visit = 0; visit < visits; ++visit) {
      enter(room);
      game->frames(3);
      if (game->dialog().empty()) continue;
      ++questions;
      game->dismiss();
    }
    return questions;
  }

  void wait_for_question() {
    // At one visit in five, the chance of a hundred visits without a question is about 2 in 10
    // billion.
    for (int visit = 0; visit < 100 && game->dialog().empty(); ++visit) enter(room_home);
    ASSERT_EQ(game->dialog(), "لطفا برای حمایت از بازی، امتیاز و نظر خود را ثبت کنید");
  }
};

TEST_F(Rating, AsksOnOneVisitHomeInFiveAndARefusalChangesNothing) {
  start_unrated();
  // Independent draws give 20 questions on average with a deviation of 4, so the tolerance is two
  // and a half deviations.
  EXPECT_NEAR(questions_in(room_home, 100), 20, 10);
  EXPECT_THAT(game->sounds(), testing::Contains("back"));
  EXPECT_FALSE(state().bazaar_rate);
  EXPECT_EQ(state().money, 0);
  EXPECT_EQ(questions_in(room_credits, 30), 0);  // Which leaves `current_room` at home.
}

TEST_F(Rating, NeverAsksInTheTutorialOrInTheOperatorEdition) {
  start_unrated(19);
  EXPECT_EQ(questions_in(room_home, 30), 0);

  options.settings.edition = Edition::operator_;
  start_unrated();
  EXPECT_EQ(questions_in(room_home, 30), 0);
  EXPECT_TRUE(state().bazaar_comment_up);
}

TEST_F(Rating, YesPaysOnceWhateverHappenedUnderTheDialog) {
  const std::function<void()> meanwhile[] = {
      [] {},
      [&] { state().event_t = state().event_time; },
      [&] { state().post({"news"}); },
      [&] {
        // Twenty more visits home would raise about four further questions if an open dialog did
        // not hold them back.
        for (int rebuilt = 0; rebuilt < 20; ++rebuilt) enter(room_home);
      },
  };
  for (const auto& happen : meanwhile) {
    start_unrated();
    wait_for_question();
    happen();
    game->frames(2);
    game->answer();
    EXPECT_EQ(game->dialog(), "");
    EXPECT_TRUE(saved().bazaar_rate);
    EXPECT_EQ(saved().money, 1000);

    // The yes to this dialog must not be taken for another yes to the rating, so neither the money
    // nor the list of opened pages may grow.
    game->game().services.showMsg("a second dialog, as a phone might stack it", "yes", "no");
    game->answer();
    EXPECT_EQ(state().money, 1000);
    EXPECT_THAT(game->device().opened, testing::ElementsAre(testing::HasSubstr("com.Ostravel.Kavendor")));
  }
  EXPECT_EQ(questions_in(room_home, 30), 0);
}

}  // namespace
}  // namespace kavendor
