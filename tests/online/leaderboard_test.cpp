/*
 * Plays the leaderboard room from the player's side and checks what is saved, drawn and requested.
 * Replies are scripted by a piece of the request before the game starts or the room is opened. A
 * test then taps, answers or runs frames, and settles before it looks, because an answer may set
 * off further requests. Two tests replace the fixture's scripted server: one with a server held
 * back by a lock, the other with the companion server, whose database carries both players across
 * launches.
 */
#include <fmt/core.h>

#include "online/web_fixture.h"

namespace kavendor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kNamePrompt = "لطفا نام خود را به انگلیسی وارد کنید";
constexpr std::string_view kRegistered = "ثبت نام شما با موفقیت انجام شد";
constexpr std::string_view kTooLong = "نام شما نباید بیشتر از 20 حرف باشد";

class Leaderboard : public WebScenario {
 protected:
  // A failed ASSERT leaves this helper but not the test that called it. The prompt must be open
  // before the answer is given, and settling covers both the registration and the list requests
  // that follow it.
  void register_as(const std::string& name) {
    game->tap("home_leaderboard");
    ASSERT_EQ(game->dialog(), kNamePrompt);
    game->answer(name);
    settle();
  }

  // Row i is named after i and scores 100 - i thousands, so list_of(2, "p") holds p1 with 99000
  // and p2 with 98000. Rows begin with a comma and the first one is cut off, which needs a count
  // of at least 1: substr(1) throws on an empty string.
  static std::string list_of(int count, std::string_view name) {
    std::string rows;
    for (int i = 1; i <= count; ++i) rows += fmt::format(R"(,{{"name":"{}{}","score":{}000}})", name, i, 100 - i);
    return "[" + rows.substr(1) + "]";
  }
};

TEST_F(Leaderboard, ANameIsKeptEvenIfThePlayerLeavesBeforeItIsGranted) {
  script("type=register", ok("0"));
  start();
  game->tap("home_leaderboard");
  game->step({.typed = "sara"});
  // The room changes while the prompt is still open, and enter comes a step later. The name must
  // therefore be sent and kept without the leaderboard room being there.
  game->game().engine.go_to(room_cabinet);
  game->step({.keys = {Key::enter}});
  settle();
  EXPECT_EQ(game->room(), "room_cabinet");
  EXPECT_EQ(saved().php_name, "sara");
}

TEST_F(Leaderboard, ANameIsKeptWhateverThePromptIsToldBeforeItIsGranted) {
  std::timed_mutex gate;
  const ScriptedServer slow([&](const std::string& request) {
    // Names travel as the decimal code of each character followed by a dash, so 115- picks out a
    // name that starts with "s". The registration of "taken" starts with 116- and gets the plain 2
    // at once.
    if (request.find("register&name=115-") == std::string::npos) return ok("2");
    // Waits until the test opens the gate, but for ten seconds at most, so that a failing test
    // ends instead of hanging.
    const std::unique_lock passed(gate, std::chrono::seconds(10));
    return ok("0");
  });
  options.settings.use_server(slow.address());
  for (const char* second : {"", "taken"}) {
    // The gate has to be shut before the name is sent. Otherwise the grant could arrive before the
    // second prompt is answered, and the test would no longer cover that order.
    std::unique_lock closed(gate);
    start();
    game->tap("home_leaderboard");
    game->answer("sara");
    game->back();
    game->tap("home_leaderboard");
    game->answer(second);
    closed.unlock();
    settle();
    EXPECT_EQ(saved().php_name, "sara") << second;
  }
}

TEST_F(Leaderboard, TwoPlayersRegisterRankAndSeeEachOther) {
  use_companion_server();
  start();
  register_as("sara");
  EXPECT_EQ(saved().php_name, "sara");
  EXPECT_THAT(game->sounds(), Contains("submit"));
  EXPECT_EQ(take_message().first, kRegistered);
  rebuild();
  EXPECT_EQ(state().my_rank, "1");
  // Keeps the first player's save, since the next start replaces it with another country. Starting
  // from it again later brings sara back to a server that has meanwhile ranked someone above her.
  const SavedState sara = saved();

  start(largest_game());
  register_as("sara");
  EXPECT_EQ(take_message(), (Message{"این نام قبلا ثبت شده است", "لطفا نام دیگری وارد کنید"}));
  // The refused name must not stay in the state, or the next opening would not ask for another
  // one.
  EXPECT_EQ(state().php_name, "");
  game->back();
  register_as("Ali Reza_2");
  EXPECT_EQ(take_message().first, kRegistered);
  rebuild();
  EXPECT_EQ(state().my_rank, "1");
  EXPECT_TRUE(shows("sara"));

  start(sara);
  open_leaderboard();
  EXPECT_EQ(state().my_rank, "2");
  EXPECT_EQ(state().my_name, "sara");
  EXPECT_EQ(state().my_score, "6398");
  EXPECT_EQ(state().Name[0], "Ali Reza_2");
}

// Text fields go out as character codes, so "سا" becomes 1587-1575- and "a@" becomes 97-64-. The
// user id is percent-encoded instead, which turns & and = into %26 and %3D and keeps them from
// splitting the query.
TEST_F(Leaderboard, RequestsCarryTheProfileInTheAgreedOrder) {
  GameState player = free_game();
  player.profile_name = "سا";
  player.profile_email = "a@";
  player.profile_phone = "09";
  player.profile_city = "&";
  player.profile_birth_day = 2;
  player.profile_birth_month = 3;
  player.profile_birth_year = 1370;
  player.profile_sex = true;
  player.xp_level = 4;
  player.stats_time_minute = 50;
  player.iap_value = 6'000'000;
  player.stats_startup = 7;
  player.user_id = "12345678&=";
  const std::string page = "/games/kavendor/server2.php?type=";
  const std::string profile =
      "&fullname=1587-1575-&email=97-64-&tell=48-57-&birthday=2&birthmonth=3&birthyear=1370&sex=1&city=38-&level=4"
      "&minutes=50&iap=6000000&video=7&userid=12345678%26%3D";
  start(player);
  register_as("ab");
  // No reply is scripted, so the registration gets an empty page and is not granted. That is why
  // the rank and score requests carry an empty name. The matcher leaves the order of arrival open.
  EXPECT_THAT(sent("server2"), testing::UnorderedElementsAre(
                                   page + "register&name=97-98-" + profile, page + "high_score", page + "my_rank&name=",
                                   page + "get_score&name=", page + "set_score&name=&score=6398" + profile));
}

TEST_F(Leaderboard, ABadNameIsRefusedBeforeItIsSentAndALongSavedOneIsDropped) {
  start();
  register_as(std::string(21, 'a'));
  EXPECT_EQ(take_message().first, kTooLong);
  game->back();
  register_as("سارا");
  EXPECT_EQ(take_message(), (Message{"عبارت وارد شده غیر مجاز است", "لطفا نام مورد نظر خود را به انگلیسی وارد کنید"}));
  // Both refusals were made by the game itself. The name of exactly 20 letters below does reach
  // the server, as the message about its answer 1 shows.
  EXPECT_THAT(sent("register"), IsEmpty());
  game->back();
  script("register", ok("1"));
  register_as(std::string(20, 'a'));
  EXPECT_EQ(take_message().first, "متاسفانه عملیات ثبت نام شما موفقیت آمیز نبود");

  // A name that is already too long in the save cannot be asked about in the room, so opening it
  // leads home and clears the name.
  start(named(std::string(21, 'a')));
  open_leaderboard();
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_EQ(take_message().first, kTooLong);
  EXPECT_EQ(saved().php_name, "");
}

TEST_F(Leaderboard, ADismissedPromptShowsTheListAndAsksAgainOnlyAtTheNextOpening) {
  script("register", ok("0"));
  script("high_score", ok(list_of(2, "p")));
  script("my_rank", ok("77"));
  start();
  game->tap("home_leaderboard");
  game->dismiss();
  rebuild();
  // Dismissing the prompt still sends one registration with an empty name. The scripted rank 77 is
  // not taken over for a player without a name.
  EXPECT_THAT(sent("register&name=&"), SizeIs(1));
  EXPECT_EQ(state().message + state().my_rank + game->dialog(), "");
  // Two rows arrive, yet a 3 is drawn and a 4 is not: the first three places stay on show however
  // short the list is.
  EXPECT_TRUE(shows("p2") && shows("98,000") && shows("3"));
  EXPECT_FALSE(shows("4"));
  game->back();
  game->tap("home_leaderboard");
  EXPECT_EQ(game->dialog(), kNamePrompt);
}

TEST_F(Leaderboard, RebuildsEvery151FramesAndAsksAgainAfterAStoredScore) {
  start(named("sara"));
  // Removed after the start, so that a backup found below must have been written on entering the
  // room.
  std::filesystem::remove(folder.path() / kBackupFile);
  enter(room_leaderboard);
  EXPECT_EQ(folder.read(kBackupFile), folder.read(kSaveFile));
  game->frames(145);
  game->wait();
  EXPECT_THAT(sent("high_score"), SizeIs(1));
  script("set_score", ok("1"));
  game->frames(1);
  settle();
  EXPECT_THAT(sent("set_score"), SizeIs(2));
  // One request on entering, one for the rebuild, and one more because the score was answered with
  // 1. The first score got an empty page and set off nothing.
  EXPECT_THAT(sent("high_score"), SizeIs(3));
}

TEST_F(Leaderboard, ALongListFitsAboveThePlayersRowAndAShortOneKeepsThePodium) {
  script("high_score", ok(list_of(12, "old")));
  script("get_score", ok(list_of(2, "me")));
  start(named("sara"));
  open_leaderboard();
  float bottom = 0;
  const std::vector<DrawnText> texts = game->texts();
  for (int row = 1; row <= 13; ++row) {
    const auto name = std::ranges::find(texts, row <= 12 ? fmt::format("old{}", row) : "me2", &DrawnText::text);
    // exchange stores this row's lower edge and hands back the previous one, so every row has to
    // start at or below the end of the row before it. The thirteenth is the player's own, me2.
    ASSERT_NE(name, texts.end()) << row;
    EXPECT_GE(name->area.y, std::exchange(bottom, name->area.bottom())) << row;
  }
  EXPECT_LT(bottom, 728);

  script("high_score", ok(list_of(2, "new")));
  rebuild();
  // The shorter list overwrites the first two places and leaves the old third one standing, while
  // the places after it are dropped.
  EXPECT_TRUE(shows("new2") && shows("old3"));
  EXPECT_FALSE(shows("old4"));
}

TEST_F(Leaderboard, AFailedAnswerIsNeitherARegistrationNorARankNorAList) {
  options.http_silence_ms = 200;
  // The bodies would count as a grant, a rank and a list if they were read by themselves. The game
  // must therefore also heed the status and the promised length. The part "_score" covers the
  // requests for high_score, get_score and set_score alike.
  for (std::size_t i = 0; i < failures("").size(); ++i) {
    script("register", failures("0")[i]);
    script("my_rank", failures("404")[i]);
    script("_score", failures(list_of(5, "p"))[i]);
    start();
    register_as("sara");
    EXPECT_EQ(state().php_name + state().message, "") << i;
    start(named("sara"));
    open_leaderboard();
    EXPECT_EQ(state().my_rank + state().my_name + state().Name[0], "") << i;
  }
}

TEST_F(Leaderboard, ALossIsToldOnceAndTheNextRebuildLeadsHome) {
  start(named("sara"));
  open_leaderboard();
  // Coming back online arms the message again, so the second loss is told as well. The loop must
  // end offline, because the rebuild after it is meant to find no connection.
  for (const bool connected : {false, true, false}) {
    game->device().connected = connected;
    game->frames(2);
    if (!connected) {
      EXPECT_EQ(take_message().first, "متاسفانه اتصال به اینترنت قطع شد");
    }
    game->frames(10);
    EXPECT_EQ(state().message, "");
  }
  rebuild();
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_EQ(take_message().first, "اینترنت قطع شد");
  EXPECT_EQ(state().message, "");
}

}  // namespace
}  // namespace kavendor
