/*
 * Fills in the profile form as a player would, through its rows, prompts and date arrows, and
 * checks what is drawn, held and saved. The form is already open when a test begins. A text row
 * opens a prompt, and what is typed there reaches the profile only once it is confirmed, while the
 * sex row and the date arrows act at once.
 */
#include "support/scenario.h"

namespace kavendor {
namespace {

class Profile : public Scenario {
 protected:
  // The values are the rows' places on the screen and are passed to tap as such, so their order
  // has to match the form.
  enum Row { name, sex, birth, city, phone, email };

  void SetUp() override {
    start();
    game->tap("home_profile");
  }

  // Opens the prompt and confirms the text in one go; an empty text clears the row.
  void fill(Row row, const std::string& text) {
    game->tap("profile_lable", row);
    game->answer(text);
  }

  // Types into the open prompt and leaves it open, for tests that go on to edit, confirm or
  // cancel.
  void type(const std::string& text) { game->step({.typed = text}); }
};

TEST_F(Profile, APersianNameSurvivesASaveAndANewLaunch) {
  game->tap("profile_lable", name);
  EXPECT_EQ(game->dialog(), "نام و نام خانوادگی خود را وارد کنید");
  type("سارا احمدیی");
  // Takes away the doubled last letter. It has to remove a whole character, which in UTF-8 is two
  // bytes here.
  game->key(Key::backspace);
  game->key(Key::enter);
  game->tap("profile_lable", sex);
  fill(phone, "0912 345");
  game->tap("profile_submit");
  EXPECT_EQ(game->room(), "room_home");

  launch();
  EXPECT_EQ(state().profile_name, "سارا احمدی");
  game->tap("home_profile");
  game->tap("profile_lable", name);
  type(" نژاد");
  // Cancels the prompt, so the addition is lost and the saved name stays.
  game->dismiss();
  EXPECT_TRUE(shows("سارا احمدی"));
  EXPECT_TRUE(shows("زن"));
  EXPECT_TRUE(shows("0912 345"));
}

TEST_F(Profile, ADoubleClickNeitherEntersNorLeavesAPrompt) {
  const auto double_click = [&](Point point) {
    game->at(point);
    // Both presses arrive within one step, before the screen can have changed between them.
    game->step({.press = point, .held = point, .press_again = true});
    game->frames(1);
  };
  double_click({150, 492});  // The city row, and then the cancel button.
  ASSERT_EQ(game->dialog(), "شهر محل سکونت خود را وارد کنید");
  type("یزد");
  double_click({330, 492});  // The confirm button, and then the city row.
  EXPECT_EQ(state().profile_city, "یزد");
  EXPECT_EQ(game->dialog(), "");

  double_click({158, 290});  // The month's arrow still counts every press.
  EXPECT_EQ(state().profile_birth_month, 3);
}

TEST_F(Profile, ALongNameStaysReadableOnTheCard) {
  // One long Persian name and one made of the widest Latin letter, as text of either kind may have
  // to shrink to fit.
  for (const std::string& text : {std::string("سید محمدرضا میرمحمدی نیشابوری طباطبایی یزدان"), std::string(34, 'w')}) {
    state().profile_name = text;
    enter(room_home);
    for (const DrawnText& drawn : game->texts()) EXPECT_GE(drawn.area.h, 12 * 1.25) << drawn.text;
  }
}

TEST_F(Profile, TheDateWrapsBothWaysAndEveryArrowSaves) {
  // Reads the save and not the running state, since the form is never submitted here.
  const auto on_disk = [&] {
    const SavedState s = saved();
    return std::array{s.profile_birth_day, s.profile_birth_month, s.profile_birth_year};
  };
  state().profile_birth_year = 1320;
  for (int part = 0; part < 3; ++part) game->tap("profile_down", part);
  // Down from the lowest values leads to the highest: day 31, month 12 and year 1390. One step up
  // from these returns to 1, 1 and 1320, and the second tap on the month makes it 2.
  EXPECT_THAT(on_disk(), testing::ElementsAre(31, 12, 1390));
  for (const int part : {0, 1, 1, 2}) game->tap("profile_up", part);
  EXPECT_THAT(on_disk(), testing::ElementsAre(1, 2, 1320));
}

TEST_F(Profile, FourTextsCompleteItForGood) {
  for (const Row row : {name, city, phone, email}) {
    EXPECT_EQ(state().perfect_social, 0);
    fill(row, "x");
  }
  // Clearing a text afterwards does not take the completed task back.
  fill(city, "");
  game->back();
  EXPECT_EQ(saved().perfect_social, 1);

  // The later social tasks use the same counter, so filling in the form again must not set it back
  // to 1.
  state().perfect_social = 3;
  game->tap("home_profile");
  fill(city, "یزد");
  EXPECT_EQ(state().perfect_social, 3);
}

TEST_F(Profile, ALongEntryShowsItsEndInThePromptAndStaysInItsRow) {
  game->tap("profile_lable", email);
  type(std::string(150, 'w') + "@example.org");
  const auto entry = [&] {
    const std::vector<DrawnText> texts = game->texts();
    const auto found =
        std::ranges::find_if(texts, [](const DrawnText& drawn) { return drawn.text.ends_with("w@example.org"); });
    // A text that is not found gives an empty rectangle, which fails the checks on height and
    // position.
    return found == texts.end() ? Rect{} : found->area;
  };
  EXPECT_GE(entry().h, 20);

  game->answer();
  EXPECT_GT(entry().x, 12);
  EXPECT_LT(entry().right(), 304);
}

}  // namespace
}  // namespace kavendor
