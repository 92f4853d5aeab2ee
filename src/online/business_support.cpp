/*
 * Runs a tile that grants support for a watched video. Its stage decides what it reacts to: with a
 * service that loads ahead it goes from waiting through loading to ready, with the other it starts
 * out ready, and a tap spends it. Updates drive the loading, the tap starts the showing, and
 * service events bring the outcome, which is written to the state before the room restarts.
 */
#include "online/business_support.h"

#include "rules/ad_rewards.h"
#include "ui/button.h"

namespace kavendor {
namespace {

constexpr int kFadeFrames = 10;
constexpr int kFramesBeforeFirstLoad = 300;  // Over all visits of one run.
constexpr Tone kResting{kTrack, kCard.edge, kFaintInk};

class BusinessSupport : public GameObject {
 public:
  BusinessSupport(Place place, std::string_view name, Rect bounds, RewardedVideo video)
      : GameObject(place, name, bounds),
        video_(std::move(video)),
        stage_(video_.loads_ahead() ? Stage::waiting : Stage::ready) {}

 private:
  // Only ready accepts a tap, and nothing leads on from spent, so one tile shows at most one
  // video.
  enum class Stage { waiting, loading, ready, spent };

  void update() override {
    faded_in_ = std::min(faded_in_ + 1, kFadeFrames);
    // The short circuit counts frames only while waiting. From a count of 0, the 301st update
    // starts the load; a tile built after the count has passed 300 loads on its first update.
    if (stage_ != Stage::waiting || ++state_.tapligh_load <= kFramesBeforeFirstLoad) return;
    video_.load();
    stage_ = Stage::loading;
  }

  void on_tap(Point /*point*/) override {
    if (stage_ != Stage::ready) return;
    stage_ = Stage::spent;
    // Starts the fade again, now over the resting face.
    faded_in_ = 0;
    if (!game_.device.is_connected()) return game_.dialogs.box("باید به اینترنت متصل باشید");

    never_freeze();  // An event that opens meanwhile leads off the screen, and would take the reward with it.
    // Lowered so that a failure of this video counts: on_service passes over failures while the
    // flag is up.
    state_.bazaar_comment_up = false;
    video_.show();
    game_.play(Sfx::tap);
  }

  void on_service(const ServiceEvent& event) override {
    switch (video_.hear(event)) {
      case VideoNews::none: break;
      case VideoNews::loaded:
        // A load result in another stage is ignored, or a spent tile could become ready again.
        if (stage_ == Stage::loading) stage_ = Stage::ready;
        break;
      case VideoNews::watched:
        grant_support(state_);
        game_.sc_save();
        game_.engine.restart_room();
        break;
      case VideoNews::closed_early:
      case VideoNews::unavailable:
        // The rating prompt raises this flag. While it is up, a failure neither withdraws the
        // offer nor restarts the room.
        if (state_.bazaar_comment_up) break;
        withdraw_support(state_);
        game_.engine.restart_room();
        break;
    }
  }

  void draw(Canvas& canvas) const override {
    const bool ready = stage_ == Stage::ready;
    draw_face(canvas, bounds(),
              {.tone = ready ? kCard : kResting,
               .label = "حمایت از کسب و کار",
               .icon = "icons/handshake",
               .layout = Face::Layout::tile,
               .size = 16});
    if (ready) canvas.picture("icons/play-button", {bounds().x + kGap, bounds().y + kGap, 22, 22}, {});
    if (faded_in_ < kFadeFrames) {
      // The cover thins from full at frame 0 to nothing at frame 10; at frame 3 its strength is
      // 0.7.
      canvas.fill(bounds(), kTrack.faded(1 - static_cast<float>(faded_in_) / kFadeFrames), kRadius);
    }
  }

  RewardedVideo video_;
  Stage stage_;
  int faded_in_ = 0;
};

}  // namespace

void create_business_support(Place place, Rect bounds, AdService service) {
  if (!support_offered(place.game.state)) return;
  const Settings& settings = place.game.settings;
  const bool tapligh = service == AdService::tapligh;
  place.create<BusinessSupport>(
      tapligh ? "home_startup_tapligh" : "home_startup", bounds,
      RewardedVideo(place.game, service, tapligh ? settings.tapligh_support_unit : settings.tapsell_support_zone));
}

}  // namespace kavendor
