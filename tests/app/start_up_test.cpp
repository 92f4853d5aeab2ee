/*
 * Launches the game over prepared save, backup and legacy files, then checks which one it takes
 * up, what it writes back and when a dialog ends it. Files are put into the folder before
 * launch(), because start-up is what reads them; state() and saved() then give the outcome. The
 * fixture's backup carries tax 77, so a restored game can be told from a new one.
 */
#include "support/scenario.h"

namespace kavendor {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StartUp : public Scenario {
 protected:
  // The edit comes before the signing, so the signature fits the edited content and a save made
  // here can be refused only for what it holds. A plain function pointer accepts only lambdas
  // without captures.
  static std::string save_with(void (*edit)(GameState&)) {
    GameState state = free_game();
    edit(state);
    return signed_save(state);
  }

  // The 2000 frames are over a minute of game time, during which the box must stay open. The file
  // is compared byte for byte at the end, after the answer too.
  void expect_end_with_box(const std::string& text, const std::string& save) {
    folder.write(kSaveFile, save);
    launch();
    game->frames(2000);
    EXPECT_EQ(game->dialog(), text);
    EXPECT_FALSE(game->game().sc_save()) << "as closing the window would";
    game->answer();
    EXPECT_TRUE(game->ended());
    EXPECT_EQ(folder.read(kSaveFile), save);
  }

  const std::string backup = save_with([](GameState& state) { state.tax = 77; });
  const std::vector<std::string> unusable{
      "",
      sc_save_data(options.settings.save_key, R"({"money":5})"),
      save_with([](GameState& state) { state.event_index = 8; }),
      save_with([](GameState& state) { state.xp_next = 0; }),
  };
};

TEST_F(StartUp, ANewGameIsWrittenReadBackAndEarnsNothingAwayAtFirst) {
  launch();
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_EQ(saved().date_exit, kSummerNoon);
  EXPECT_EQ(folder.read(kBackupFile), folder.read(kSaveFile));
  EXPECT_THAT(game->sounds(), Contains("music"));
  launch(3600);
  EXPECT_NEAR(state().money, 50'000, 1);
}

TEST_F(StartUp, TheTimeAwayIsCreditedOnceAndToldAtHome) {
  start();
  // A directory under the temporary file's name makes the write fail, because it cannot be opened
  // as a file.
  std::filesystem::create_directory(folder / "NewData.json.tmp");
  launch(1800);  // What cannot be saved is still owed at the next launch.
  std::filesystem::remove(folder / "NewData.json.tmp");
  launch();
  EXPECT_EQ(take_message().first, "شما 250 سرمایه، 250 غذا، 250 آب،");
  launch();
  // 50,000 and one credit of 250; a second credit would give 50,500.
  EXPECT_NEAR(state().money, 50'250, 1);
}

TEST_F(StartUp, TheLegacySaveIsMigratedOnceAndMustBeSignedToo) {
  // The added blank changes the text but not its signature, so the two no longer fit.
  folder.write(kLegacyFile, " " + backup);
  launch();
  EXPECT_THAT(game->dialog(), HasSubstr("هک"));

  folder.write(kLegacyFile, backup);
  launch();
  EXPECT_EQ(saved().tax, 77);
  // A save exists by now, so this second legacy file must be passed over and tax stays 77.
  folder.write(kLegacyFile, signed_save(free_game()));
  launch();
  EXPECT_EQ(state().tax, 77);
}

TEST_F(StartUp, AnUnusableSaveGivesWayToTheBackup) {
  for (const std::string& save : unusable) {
    folder.write(kBackupFile, backup);
    folder.write(kSaveFile, save);
    launch();
    EXPECT_EQ(game->room(), "room_home");
    EXPECT_EQ(saved().tax, 77);
  }
}

TEST_F(StartUp, AMissingSaveGivesWayToASoundBackupBeforeALegacySaveOrANewGame) {
  const auto tax_after_launch_with = [&](const std::string& copy) {
    std::filesystem::remove(folder / kSaveFile);
    folder.write(kBackupFile, copy);
    launch();
    return saved().tax;
  };
  // `otherwise` is the tax expected when the backup is refused: a new game's at first, then 55
  // once a legacy save is there.
  const auto expect_only_a_sound_one_restored = [&](double otherwise) {
    EXPECT_EQ(tax_after_launch_with(backup), 77);
    EXPECT_EQ(tax_after_launch_with(" " + backup), otherwise);
    for (const std::string& copy : unusable) EXPECT_EQ(tax_after_launch_with(copy), otherwise);
  };
  expect_only_a_sound_one_restored(free_game().tax);
  folder.write(kLegacyFile, save_with([](GameState& state) { state.tax = 55; }));
  // The legacy file is written once but expected to supply 55 in five launches, so migrating it
  // must not remove it.
  expect_only_a_sound_one_restored(55);
}

// The first round has no backup at all; each later one finds the previous round's unusable save in
// its place.
TEST_F(StartUp, WithoutAUsableBackupTheGameEndsAndTheSaveStays) {
  for (const std::string& save : unusable) {
    expect_end_with_box("فایل ذخیره بازی آسیب دیده است و بازیابی آن ممکن نیست", save);
    folder.write(kBackupFile, save);
  }
}

TEST_F(StartUp, AWrongSignatureEndsTheGameAndRestoresNothing) {
  folder.write(kBackupFile, backup);
  expect_end_with_box("به دلیل هک بازی، ورود به بازی امکان پذیر نیست", " " + backup);
}

TEST_F(StartUp, ANewGameThatCannotBeWrittenEnds) {
  std::filesystem::create_directory(folder / "NewData.json.tmp");
  launch();
  EXPECT_EQ(game->dialog(), "ذخیره بازی انجام نشد");
  game->answer();
  EXPECT_TRUE(game->ended());
}

TEST_F(StartUp, AFailedSaveIsToldOnceUntilOneSucceeds) {
  start();
  // The second round shows that a save that succeeds in between makes the next failure told again.
  for (int outage = 0; outage < 2; ++outage) {
    std::filesystem::create_directory(folder / "backup.json.tmp");
    const auto before = folder.read(kSaveFile);
    game->game().restart_with({"یک"});
    game->frames(1);
    EXPECT_EQ(take_message().first, "یک");
    EXPECT_EQ(take_message().first, "ذخیره بازی انجام نشد");
    enter(room_cabinet);
    EXPECT_EQ(state().message, "");
    EXPECT_EQ(folder.read(kSaveFile), before);
    std::filesystem::remove(folder / "backup.json.tmp");
    enter(room_home);
  }
}

TEST_F(StartUp, ChecksTheAccountIdAndMakesTheShareFolderOnAndroid) {
  options.prepare_device = [&](FakeDevice& device) { device.external_path = folder / "external"; };
  // Nine Latin digits are dropped to an empty id, while ten Persian digits are kept as they stand.
  for (const auto& [stored, kept] : {std::pair{"123456789", ""}, {"۱۲۳۴۵۶۷۸۹۰", "۱۲۳۴۵۶۷۸۹۰"}}) {
    GameState state = free_game();
    state.user_id = stored;
    start(state);
    EXPECT_EQ(saved().user_id, kept);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "external/Kavendor"));
}

}  // namespace
}  // namespace kavendor
