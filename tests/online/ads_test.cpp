/*
 * Checks what the player gets for watching videos, through the support button and through trade
 * offers, each with an allowance that its use lowers. The tests connect the device, let a video
 * load or create the offer directly, and tap. They then answer the dialog, which stands for a
 * video seen to its end, or dismiss it, which closes the video early. The message, the state and
 * the save show what was paid.
 */
#include "online/business_support.h"
#include "online/trade_offer.h"
#include "support/scenario.h"
#include "text/numbers.h"

namespace kavendor {
namespace {

constexpr const char* kSupport = "home_startup_tapligh";
constexpr const char* kNoSupport = "در حال حاضر، موردی جهت حمایت وجود ندارد";
constexpr const char* kNotConnected = "باید به اینترنت متصل باشید";

class Ads : public Scenario {
 protected:
  void start_connected() {
    GameState country = free_game();
    // The fraction tells two things apart: the message cuts it off and shows 1,234, while the
    // money grows by the whole 1234.7.
    country.income_money = 1234.7;
    start(country);
    game->device().connected = true;
  }

  void start_with_video_loaded() {
    start_connected();
    // Just past the 300 frames at home that the first video needs.
    game->frames(302);
  }

  // For what no screen creates.
  Place bare_place() {
    enter(room_cabinet);
    // Borrows the layer of the cabinet's last object, so that room must hold at least one.
    return {game->game(), game->game().engine.objects().back()->layer()};
  }

  void tap_tapsell_support() {
    create_business_support(bare_place(), {100, 300, 150, 80}, AdService::tapsell);
    game->tap("home_startup");
  }

  void open_trade(AdService service) {
    create_trade_offer(bare_place(), service);
    game->frames(2);
  }
};

TEST_F(Ads, SupportStandsLateInTheTutorialAndWithAWholeAllowance) {
  struct Case {
    int tutorial;
    double allowance;
    int buttons;
  };
  // Each limit is tried from both sides: step 19 against 20, and an allowance of 0.99 against 1.
  for (const Case c : {Case{19, 3, 0}, Case{20, 0.99, 0}, Case{20, 1, 1}}) {
    GameState country = free_game();
    country.tutorial = c.tutorial;
    country.startup_limit = c.allowance;
    start(country);
    EXPECT_EQ(reachable(kSupport), c.buttons) << c.tutorial << ' ' << c.allowance;
  }
}

TEST_F(Ads, TheFirstVideoLoadsAfterTenSecondsAtHomeOverAllVisits) {
  start_connected();
  game->frames(200);
  enter(room_cabinet);
  game->frames(200);
  enter(room_home);
  // The visits home make 290 frames so far, which is too few. Had the 200 in the cabinet counted,
  // the next tap would already open a video. Ten more frames then reach 300.
  game->frames(90);
  game->tap(kSupport);
  EXPECT_EQ(game->dialog(), "");
  game->frames(10);
  game->tap(kSupport);
  EXPECT_EQ(game->dialog(), "video");
}

TEST_F(Ads, AWatchedVideoPaysAnHourAndOneClosedEarlyEmptiesTheAllowance) {
  start_with_video_loaded();
  game->tap(kSupport);
  const double before = state().money;
  game->frames(150);  // The video runs to its end.
  EXPECT_EQ(take_message().first, "1,234 مقدار، به سرمایه شما افزوده شد");
  // The reward is the whole difference, so the country earns nothing else while the video runs.
  EXPECT_DOUBLE_EQ(saved().money, before + 1234.7);
  EXPECT_EQ(saved().stats_startup, 1);
  EXPECT_EQ(saved().startup_limit, 2);

  game->tap(kSupport);
  game->dismiss();
  EXPECT_EQ(take_message().first, kNoSupport);
  EXPECT_EQ(saved().stats_startup, 1);
  EXPECT_EQ(reachable(kSupport), 0);
}

TEST_F(Ads, OnlyTheButtonsOwnVideoPaysAndItDoesSoUnderAnEventToo) {
  start_with_video_loaded();
  // A video that the button did not ask for also ends well, but must not pay.
  game->game().services.ShowAd("another unit");
  game->answer();
  EXPECT_EQ(state().stats_startup, 0);

  state().event_t = state().event_time;
  game->tap(kSupport);
  game->answer();
  EXPECT_EQ(saved().stats_startup, 1);
  take_message();
  EXPECT_EQ(reachable("events_ok"), 1);
}

TEST_F(Ads, AVideoClosedEarlyIsNoRefusalOnceTheRatingPromptHasOpened) {
  start_with_video_loaded();
  game->tap(kSupport);
  state().bazaar_comment_up = true;
  game->dismiss();
  // The allowance keeps its full 3, where closing early would otherwise have emptied it.
  EXPECT_EQ(state().startup_limit, 3);
  EXPECT_EQ(state().message, "");
}

TEST_F(Ads, WithoutAConnectionATapGivesABoxAndSpendsTheButton) {
  start_with_video_loaded();
  game->device().connected = false;
  game->tap(kSupport);
  EXPECT_EQ(game->dialog(), kNotConnected);
  game->answer();
  // With the connection back, it can only be the spent button that leaves the second tap without a
  // video.
  game->device().connected = true;
  game->tap(kSupport);
  EXPECT_EQ(game->dialog(), "");
}

TEST_F(Ads, TapsellSupportPaysOnlyForAWholeVideoAndIsWithdrawnWithoutOne) {
  start_connected();
  tap_tapsell_support();
  game->answer();
  EXPECT_EQ(take_message().first, "1,234 مقدار، به سرمایه شما افزوده شد");
  EXPECT_EQ(saved().stats_startup, 1);

  tap_tapsell_support();
  game->dismiss();
  EXPECT_EQ(state().message, "");
  // Without a connection no video can be had. That empties the allowance, whereas closing one
  // early brought no message.
  game->device().connected = false;
  game->game().services.tapsell_requestAd("zone", "false");
  game->frames(2);
  EXPECT_EQ(take_message().first, kNoSupport);
  EXPECT_NEAR(state().startup_limit, 0, 0.01);
}

TEST_F(Ads, ATradePaysWhatItOfferedForAWholeVideo) {
  start_connected();
  for (const AdService service : {AdService::tapligh, AdService::tapsell}) {
    state().ads_limit = 2;
    open_trade(service);
    // The offer takes its share of the allowance when it opens, before a video is seen.
    EXPECT_NEAR(state().ads_limit, 1, 0.01);
    game->tap("ads_ok");
    game->dismiss();
    EXPECT_EQ(state().message, "");

    // Closing the video early pays nothing but leaves the offer open for another try.
    game->tap("ads_ok");
    const GameState before = state();
    game->answer();
    constexpr ByMeans<const char*> kWords{"سرمایه", "غذا", "آب", "برق", "گاز", "نفت"};
    const GameState after{saved()};
    // The test does not fix which kinds a trade pays, so the expected message is put together from
    // the gains found in the save, in the order of kMeans.
    std::string gains;
    for (const Resource kind : kMeans) {
      const double gain = std::round(after.holding(kind) - before.holding(kind));
      if (gain == 0) continue;
      EXPECT_THAT(gain, testing::AllOf(testing::Ge(411), testing::Le(1852)));
      gains += sc_triple(gain) + " " + kWords[kind];
    }
    EXPECT_EQ(take_message().first, "شما از این تجارت " + gains + " دریافت کردید");
  }
}

TEST_F(Ads, ATradeWaitsForAConnectionAndTapsellWithoutAVideoEndsAllOffers) {
  start();
  open_trade(AdService::tapsell);
  EXPECT_EQ(reachable("ads_ok"), 0);
  EXPECT_EQ(state().ads_limit, 3);

  game->device().connected = true;
  game->frames(1);
  // The offer has come up by now, so the tap finds the button but no video. That ends this offer
  // and empties the allowance, while the wait for a connection above cost nothing.
  game->device().connected = false;
  game->tap("ads_ok");
  EXPECT_EQ(take_message().first, "در حال حاضر، هیچ پیشنهاد تجاری وجود ندارد");
  EXPECT_NEAR(state().ads_limit, 0, 0.01);
  EXPECT_EQ(reachable("ads_cancel"), 0);
}

}  // namespace
}  // namespace kavendor
