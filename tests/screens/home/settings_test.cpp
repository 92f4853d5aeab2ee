/*
 * Works the settings board on the home room: its switches, its links, the credits and the gift
 * codes. Switches act on the running sound at once, and the save is read after the board has
 * closed. A gift code goes through a prompt, pays into the state and is marked there as used, so
 * it is refused even after a new launch. The last test calls the rule for the codes directly.
 */
#include "rules/gift_codes.h"
#include "support/scenario.h"

namespace kavendor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first code pays money and is marked in gift_code; the second pays credit and is marked in
// gift_code_zorvik.
constexpr const char* kMoneyCode = "ruf66da";
constexpr const char* kCreditCode = "dam74ku";

class SettingsBoard : public Scenario {
 protected:
  void open() {
    game->tap("home_settings");
    // Drops the sounds made so far, so that a test hears only what follows.
    game->sounds();
  }

  // Starts from the home room and returns the text of the message, which it also takes away.
  std::string redeem(const std::string& code) {
    open();
    game->tap("home_settings_gift");
    game->answer(code);
    return take_message().first;
  }
};

TEST_F(SettingsBoard, TheSwitchesActAtOnceAndAreSavedWhenItCloses) {
  start();
  open();
  game->tap("home_settings_music");
  EXPECT_FALSE(game->game().sound.is_playing("music"));
  game->tap("home_settings_music");
  // Switching the music off gives only the tap; switching it on gives the tap and then the music.
  EXPECT_THAT(game->sounds(), ElementsAre("tap", "tap", "music"));
  game->tap("home_settings_sound");
  // The switch works before its own tap is heard, so turning the sound off is silent and turning
  // it on is not.
  EXPECT_THAT(game->sounds(), IsEmpty());
  EXPECT_TRUE(shows("صدا خاموش"));
  game->tap("home_settings_close");
  EXPECT_FALSE(saved().sound);

  open();
  game->tap("home_settings_sound");
  game->back();
  EXPECT_THAT(game->sounds(), ElementsAre("tap", "back"));
  EXPECT_EQ(reachable("home_settings"), 1);
  // The first back key closed the board; only the second asks whether to leave the game.
  game->back();
  EXPECT_EQ(reachable("exit_ok"), 1);
}

TEST_F(SettingsBoard, LeadsToTheMakersPagesAndTheCredits) {
  start();
  open();
  game->tap("home_settings_telegram");
  game->tap("home_settings_instagram");
  const Settings& settings = options.settings;
  EXPECT_THAT(game->device().opened, ElementsAre(settings.telegram + "/" + settings.telegram_handle,
                                                 settings.instagram + "/" + settings.instagram_handle));
  game->tap("home_settings_credits");
  EXPECT_EQ(game->room(), "room_credits");
}

TEST_F(SettingsBoard, AGiftCodePaysOnceInAGame) {
  start();
  EXPECT_EQ(redeem(kMoneyCode), "بیست و شش برابر درآمدتان، سرمایه هدیه دریافت کردید");
  EXPECT_EQ(redeem(kCreditCode), "شش هزار تومان، خرید رایگان دریافت کردید");
  launch();
  EXPECT_EQ(redeem(kMoneyCode), "از این کد قبلا استفاده کردید");
  EXPECT_EQ(redeem(kCreditCode), "از این کد قبلا استفاده کردید");
  // Some income arrives while the game runs, hence the margin of 1.
  EXPECT_NEAR(saved().money, free_game().money + 26 * free_game().income_money, 1);
  EXPECT_EQ(saved().iap_reward, 6000);
  EXPECT_TRUE(saved().gift_code[29]);
  EXPECT_TRUE(saved().gift_code_zorvik[9]);
}

TEST(GiftCodes, NearlyRightIsWrongAndChangesNothing) {
  const std::string code = kMoneyCode;
  std::string capital = code;
  capital[0] = static_cast<char>(std::toupper(capital[0]));
  // Nothing is trimmed, completed or changed in case, so a space, a missing last letter or a
  // capital makes a code wrong.
  for (const std::string& typed : {std::string(), code + " ", " " + code, code.substr(0, 6), capital}) {
    GameState state = free_game();
    EXPECT_EQ(redeem_gift_code(state, typed).message.first, "کد وارد شده اشتباه است") << typed;
    // Compares the whole state, so a refused code is not marked as used either.
    EXPECT_TRUE(state == free_game());
  }
}

}  // namespace
}  // namespace kavendor
