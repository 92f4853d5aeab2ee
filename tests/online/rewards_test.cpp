/*
 * Follows a reward from the server's answer to its acknowledgement. Opening or rebuilding the
 * leaderboard asks reward.php, the amount is added and saved, and then update.php is told. The
 * order matters: a reward that was not saved must stay owed by the server, and one that was saved
 * must not be paid again when the acknowledgement gets lost.
 */
#include "online/web_fixture.h"

namespace kavendor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Rewards : public WebScenario {
 protected:
  Rewards() { player.money = player.income_money = 0; }

  GameState player = named("sara");
};

TEST_F(Rewards, ThreeAtOnceAreEachPaidOnceAndEachTold) {
  Database& database = use_companion_server();
  database.register_player({.name = "sara"});
  database.grant("sara", RewardKind::money, 5000);
  database.grant("sara", RewardKind::income, 3000);
  database.grant("sara", RewardKind::credit, 20'000);
  start(player);
  enter(room_leaderboard);
  std::vector<std::string> told;
  // The messages come one after another, so each has to be taken before the next can be read.
  // Their order is left open.
  for (int i = 0; i < 3; ++i) {
    settle();
    told.push_back(take_message().first);
  }
  EXPECT_THAT(told, testing::UnorderedElementsAre("شما 5,000 سرمایه به عنوان جایزه دریافت کردید",
                                                  "تمام درآمدهای شما 3,000 واحد افزایش یافت",
                                                  "شما می توانید 20,000 تومان، خرید رایگان کنید"));
  launch();
  open_leaderboard();
  rebuild();
  EXPECT_EQ(state().message, "");
  // The reward raised the income to 3000 an hour, or about 0.83 a second, so the tolerance covers
  // some 24 seconds of play.
  EXPECT_NEAR(state().money, 5000, 20);
  EXPECT_EQ(state().iap_reward, 20'000);
  for (const Resource r : kMeans) EXPECT_EQ(state().hourly(r), player.hourly(r) + 3000);
  EXPECT_EQ(state().income[Resource::atom], player.income[Resource::atom]);
}

TEST_F(Rewards, QuittingUnderTheMessageDoesNotPayAgainButALaterGrantIsPaid) {
  Database& database = use_companion_server();
  database.register_player({.name = "sara"});
  database.grant("sara", RewardKind::money, 5000);
  start(player);
  open_leaderboard();
  // The message has not been taken yet when the game is launched anew. The payment must already be
  // in the save, and 10,000 would mean that it was made twice.
  launch();
  open_leaderboard();
  EXPECT_EQ(state().money, 5000);

  for (const double total : {10'000, 15'000}) {
    database.grant("sara", RewardKind::money, 5000);
    rebuild();
    EXPECT_EQ(saved().money, total);
    take_message();
  }
}

TEST_F(Rewards, AFailedAnswerPaysNothing) {
  options.http_silence_ms = 200;
  for (const Reply& reply : failures("5000")) {
    script("/reward", reply);
    start(player);
    // Read after the start, so the comparison below covers just the visit to the leaderboard. A
    // failed answer must not even rewrite the save.
    const auto before = folder.read(kSaveFile);
    open_leaderboard();
    EXPECT_EQ(state().money + state().income_money + state().iap_reward, 0);
    EXPECT_EQ(folder.read(kSaveFile), before);
  }
  EXPECT_THAT(sent("/update"), IsEmpty());
}

TEST_F(Rewards, ALostAcknowledgementIsRepeatedInsteadOfThePayment) {
  script("/reward.php", ok("5000"));
  // An empty reply closes the connection without an answer, so the game cannot know whether the
  // acknowledgement arrived.
  script("/update.php", "");
  start(player);
  open_leaderboard();
  take_message();
  rebuild();
  EXPECT_EQ(state().money, 5000);
  // The space at the end is the one before HTTP/ in the request line, so the query has to stop
  // right after the name. One request follows the payment and the other the rebuild.
  EXPECT_THAT(sent("/games/kavendor/update.php?name=115-97-114-97- "), SizeIs(2));
}

TEST_F(Rewards, OneThatCannotBeSavedIsNeitherKeptNorAcknowledged) {
  script("/reward.php", ok("5000"));
  start(player);
  const std::filesystem::path save = folder.path() / kSaveFile;
  std::filesystem::remove(save);
  // A folder in the place of the save file makes writing it fail. The reward is taken back and not
  // acknowledged, so the rebuild can fetch it again once the folder is gone.
  std::filesystem::create_directories(save / "in the way");
  open_leaderboard();
  EXPECT_EQ(take_message().first, kSaveFailed);
  EXPECT_EQ(state().money, 0);
  EXPECT_THAT(sent("/update"), IsEmpty());

  std::filesystem::remove_all(save);
  rebuild();
  EXPECT_EQ(saved().money, 5000);
  EXPECT_THAT(sent("/update"), SizeIs(1));
}

}  // namespace
}  // namespace kavendor
