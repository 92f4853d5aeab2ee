/*
 * Puts one trade to the player and pays it once the video has been watched. The offer is drawn
 * when the trader is made and then kept, so the profit on the board is the one granted. An update
 * opens the board, its answer starts the video, and service events settle the trade.
 */
#include "online/trade_offer.h"

#include <fmt/core.h>

#include "rules/ad_rewards.h"
#include "ui/board.h"
#include "ui/icons.h"

namespace kavendor {
namespace {

class Trader : public GameObject {
 public:
  Trader(Place place, std::string_view name, RewardedVideo video)
      : GameObject(place, name), video_(std::move(video)), offer_(draw_trade_offer(state_, game_.dice())) {}

 private:
  void update() override {
    // An open board stops the update here, before a second allowance is spent or another board
    // opened.
    if (board_ || !game_.device.is_connected()) return;
    // The opening itself costs the allowance, whether or not the player accepts.
    spend_trade_allowance(state_);
    board_ = open_board<Board>(
        Question{.icon = resource_icon(offer_.kind),
                 .lines = [this] { return lines(); },
                 .answers = {.ok_name = "ads_ok", .cancel_name = "ads_cancel", .ok = [this] { accept(); }}});
    // Loading starts with the board, so the video can arrive while the player is still reading.
    if (video_.loads_ahead()) video_.load();
  }

  Message lines() const {
    return {"یک پیشنهاد تجاری برای شما آمده است", fmt::format("سود این تجارت {} می باشد", offer_.text)};
  }

  void accept() {
    never_freeze();  // The video is paid for, whatever opens meanwhile.
    video_.show();
    game_.play(Sfx::tap);
  }

  void on_service(const ServiceEvent& event) override {
    // A video closed early matches neither branch: nothing is granted, and the offers are not
    // withdrawn.
    const VideoNews news = video_.hear(event);
    if (news == VideoNews::watched) {
      grant_trade(state_, offer_);
      game_.sc_save();
      game_.engine.restart_room();
    } else if (news == VideoNews::unavailable) {
      withdraw_trades(state_);
      game_.engine.restart_room();
    }
  }

  RewardedVideo video_;
  TradeOffer offer_;
  Handle<Board> board_;
};

}  // namespace

void create_trade_offer(Place place, AdService service) {
  const Settings& settings = place.game.settings;
  const bool tapligh = service == AdService::tapligh;
  place.create<Trader>(
      tapligh ? "ads" : "ads_tapsell",
      RewardedVideo(place.game, service, tapligh ? settings.tapligh_trade_unit : settings.tapsell_trade_zone));
}

}  // namespace kavendor
