/*
 * Follows the online login from its first request to the home room. The server answers newlogin
 * with the seconds the player was away, the game credits income for them and sends newupdate, and
 * a heartbeat room leads home. What a failure does depends on online_time_saved, which the first
 * credit sets: before it the player just gets in, after it the login is tried again.
 */
#include "online/web_fixture.h"

namespace kavendor {
namespace {

using testing::ElementsAre;

constexpr std::string_view kNoServer = "عدم اتصال به سرور. لطفا دوباره امتحان کنید";

class OnlineLogin : public WebScenario {
 protected:
  // An income of 3600 an hour is one a second, and the money starts at zero. The money in the save
  // can thus be read as the seconds that were credited.
  OnlineLogin() {
    options.settings.login = Login::online;
    player.money = 0;
    player.income_money = 3600;
  }

  // Stops on the very frame that acts on the answer, however soon that comes.
  void run_until(const std::function<bool()>& done) {
    // The deadline uses the steady clock, so a change of the system time cannot move it, and a
    // game that gets stuck fails after 20 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      game->frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }

  GameState player = free_game();
};

TEST_F(OnlineLogin, CreditsTheServersTimeAndNotTheDevicesThenBeatsAndGoesHome) {
  use_companion_server().see_device("PC", std::chrono::system_clock::now() - std::chrono::hours(2));
  start(player);
  run_until([&] { return game->room() == "room_heartbeat"; });
  EXPECT_NEAR(saved().money, 7200, 60);
  EXPECT_TRUE(saved().online_time_saved);
  game->frames(59);
  EXPECT_EQ(game->room(), "room_heartbeat");
  game->frames(2);
  EXPECT_EQ(game->room(), "room_home");
  // Only the first digits are compared, because a few seconds more than 7200 may have passed by
  // the time the server answers.
  EXPECT_THAT(take_message().first, testing::StartsWith("شما 7,2"));

  // The device claims five more hours, which would make 25,200 if it were believed. The server saw
  // the player moments ago, so the money stays near 7200.
  launch(5 * 3600);
  game->wait();
  EXPECT_EQ(game->room(), "room_heartbeat");
  EXPECT_NEAR(saved().money, 7200, 120);
}

TEST_F(OnlineLogin, NamesTheDeviceSafely) {
  start(player);
  settle();
  EXPECT_THAT(sent(), ElementsAre("/games/kavendor/newlogin.php?dvice=PC", "/games/kavendor/newupdate.php?dvice=PC"));
  options.prepare_device = [](FakeDevice& device) { device.android_identity = {"a-1", "35 &", "é#"}; };
  launch();
  // The three parts are joined and then percent-encoded byte by byte, which makes %C3%A9 of the
  // two UTF-8 bytes of é.
  game->wait();
  EXPECT_EQ(sent("newlogin").back(), "/games/kavendor/newlogin.php?dvice=a-135%20%26%C3%A9%23");
}

TEST_F(OnlineLogin, WithoutANetworkLetsThePlayerInAndSaysWhatWasMissed) {
  options.prepare_device = [](FakeDevice& device) { device.connected = false; };
  player.online_time_saved = true;
  start(player);
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_EQ(take_message(), (Message{"برای افزایش درآمدها در بیرون بازی", "هنگام ورود، باید به اینترنت متصل باشید"}));
}

TEST_F(OnlineLogin, PaysNothingForAFailureBeforeTheFirstCreditNorDuringTheWelcome) {
  options.http_silence_ms = 200;
  const auto expect_unpaid_entry = [&](const Reply& reply) {
    script("newlogin", reply);
    start(player);
    game->wait();
    game->frames(60);
    EXPECT_EQ(game->room(), "room_home");
    EXPECT_EQ(state().message + game->dialog(), "");
    EXPECT_LT(saved().money, 5);
    EXPECT_FALSE(saved().online_time_saved);
  };
  for (const Reply& reply : failures("3600")) expect_unpaid_entry(reply);
  // The lambda holds the player by reference, so it sees this change. Here the answer is good, and
  // it is the early tutorial that keeps it from being paid.
  player.tutorial = 1;
  expect_unpaid_entry(ok("3600"));
}

TEST_F(OnlineLogin, AfterACreditAFailureRestartsOnceASecondUnderOneBox) {
  player.online_time_saved = true;
  script("newlogin", ok("0"));
  start(player);
  for (std::size_t tries = 1; tries <= 3; ++tries) {
    game->wait();
    game->frames(20);
    EXPECT_EQ(sent("newlogin").size(), tries);
    EXPECT_EQ(game->dialog(), kNoServer);
    // Replaced before the eight frames that start the next attempt, so the fourth request is the
    // first to get 600 seconds.
    if (tries == 3) script("newlogin", ok("600"));
    game->frames(8);
  }
  game->wait();
  EXPECT_EQ(game->room(), "room_heartbeat");
  EXPECT_NEAR(saved().money, 600, 1);
  // The box stayed open through the restarts. One answer closes it, which shows that no further
  // boxes were stacked beneath.
  game->answer();
  EXPECT_EQ(game->dialog(), "");
}

TEST_F(OnlineLogin, ClosingTheWindowWhileItWaitsLeavesASoundSave) {
  script("newlogin", std::nullopt);
  start(player);
  game->frames(90);
  EXPECT_TRUE(shows("در حال اتصال به سرور"));
  EXPECT_TRUE(game->game().sc_save());

  // An offline launch reads the save made while waiting without asking the silent server again.
  options.settings.login = Login::offline;
  launch();
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_NEAR(state().money, 3, 1);
}

}  // namespace
}  // namespace kavendor
