/*
 * Opens the rating dialog by chance and rewards a "Yes". The prompt object only asks and sounds
 * the refusal; the reward goes through a free function that needs nothing but the game, so it
 * works without the prompt.
 */
#include "online/rating_prompt.h"

#include "engine/random.h"
#include "rules/ad_rewards.h"

namespace kavendor {
namespace {

constexpr int kOneTimeIn = 5;

bool agrees(const ServiceEvent& event) { return event.type == "Yes"; }

class RatingPrompt : public GameObject {
 public:
  explicit RatingPrompt(Place place) : GameObject(place, "bazaar_comment") {
    state_.bazaar_comment_up = true;
    if (state_.publish_market == Edition::store) {
      game_.services.showMsg("لطفا برای حمایت از بازی، امتیاز و نظر خود را ثبت کنید", "نظر میدم", "بعدا");
    } else {
      destroy();
    }
  }

 private:
  void on_service(const ServiceEvent& event) override {
    if (!agrees(event)) game_.play(Sfx::back);
  }
};

}  // namespace

void consider_rating_prompt(Place place) {
  if (!place.game.state.bazaar_rate && place.game.random.whole(1, kOneTimeIn) == 1) place.create<RatingPrompt>();
}

void take_rating_answer(Game& game, const ServiceEvent& event) {
  // The reward is tried only after a "Yes". If reward_rating returns false, neither the save nor
  // the rating call follows.
  if (!agrees(event) || !reward_rating(game.state)) return;
  game.sc_save();
  game.native.nx_bazaar_rate(game.settings.package);
}

}  // namespace kavendor
