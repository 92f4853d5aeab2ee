/*
 * Turns the calls and events of two ad services into one small set of steps and results. The owner
 * calls show and passes service events to hear, which reads them by the rules of its own service.
 * What has been asked for is remembered partly here, in shown_, and partly in the game state.
 */
#include "online/rewarded_video.h"

namespace kavendor {
namespace {

constexpr int kTaplighAsked = 3;
constexpr int kToastTenths = 15;

}  // namespace

void RewardedVideo::load() {
  // Set before the call, because hear_tapligh ignores events while social_request holds another
  // value.
  game_.state.social_request = kTaplighAsked;
  game_.services.LoadAd(placement_);
}

void RewardedVideo::show() {
  shown_ = true;
  if (service_ == AdService::tapligh) {
    game_.state.social_request = kTaplighAsked;
    game_.services.ShowAd(placement_);
  } else {
    game_.services.tapsell_requestAd(placement_, "false");
  }
  game_.native.nx_toast("لطفا صبر کنید", kToastTenths);
}

VideoNews RewardedVideo::hear(const ServiceEvent& event) {
  return service_ == AdService::tapligh ? hear_tapligh(event) : hear_tapsell(event);
}

VideoNews RewardedVideo::hear_tapligh(const ServiceEvent& event) const {
  if (game_.state.social_request != kTaplighAsked) return VideoNews::none;
  if (event.type == "TAPLIGH_AD_LOAD_RESULT" && event.field("loadAdResult") == "1") return VideoNews::loaded;
  if (event.type != "TAPLIGH_AD_SHOW_RESULT" || !shown_) return VideoNews::none;

  const std::string result = event.field("result");
  // A click on the ad earns the reward just as a full view does.
  if (result == "taplighAdClicked" || result == "taplighAdVideoClosedAfterFulView") return VideoNews::watched;
  return result == "taplighAdVideoClosedOnView" ? VideoNews::closed_early : VideoNews::none;
}

VideoNews RewardedVideo::hear_tapsell(const ServiceEvent& event) {
  if (!shown_) return VideoNews::none;
  // Tapsell takes two steps: show only requests an ad, and this event brings the adId with which
  // the showing starts.
  if (event.type == "TAPSELL_AD_AVAILABLE") {
    game_.services.tapsell_showAd(event.field("adId"), "true", "true", "3", "true");
    return VideoNews::none;
  }
  if (event.type != "TAPSELL_AD_SHOW_FINISHED") return VideoNews::unavailable;
  return event.field("completed") == "true" && event.field("rewarded") == "true" ? VideoNews::watched : VideoNews::none;
}

}  // namespace kavendor
