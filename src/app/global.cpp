/*
 * Runs the rules' tick at each update and carries out what it reports: a sound, an event dialog, a
 * save. In between it opens messages and the tutorial, with a handle for each overlay telling
 * whether one is already up. Answers from the network and the services go straight on to the
 * functions that look for their own.
 */
#include "app/global.h"

#include <fmt/core.h>

#include <utility>

#include "engine/log.h"
#include "engine/random.h"
#include "online/account.h"
#include "online/rating_prompt.h"
#include "online/registration.h"
#include "online/rewards.h"
#include "rules/tick.h"
#include "screens/government/screens.h"
#include "ui/rooms.h"

namespace kavendor {

Global::Global(Place place, Overlays overlays) : GameObject(place, "global"), overlays_(overlays) { never_freeze(); }

void Global::update() {
  const TickResult result = tick(state_);
  if (result.level_up) game_.play(Sfx::level_up);
  if (overlays_ == Overlays::open) {
    // Comes first, so that a message opened now already holds back an event in the same update.
    show_message();
    // An event leads off the screen, so it waits for a transfer whose outcome would be lost with it.
    if (result.event_due && !event_ && !message_ok_ && !transfer_under_way(game_.engine)) {
      event_ = open_overlay<EventDialog>();
    }
    if (!event_) guide();  // An event is answered first, and the tutorial goes on from its report.
  }
  if (result.save_due) game_.sc_save();
  game_.sync_music();
}

void Global::show_message() {
  game_.tell_of_failed_save();
  if (!state_.message.empty() && !message_ok_) message_ok_ = open_overlay<MessageOverlay>();
}

void Global::guide() {
  if (state_.tutorial >= kTutorialOver) {
    if (tutorial_show_) tutorial_show_->layer().close();
    // The exchange stands last in the condition, so the one chance is spent only on the home
    // screen.
    if (game_.engine.room() == room_home && !std::exchange(request_rate_, true)) consider_rating_prompt(place());
  } else if (std::exchange(page_due_, false)) {
    tutorial_show_ = open_overlay<TutorialBoard>();
  } else if (!tutorial_show_) {
    // Reached only while no board is up. A page found due here opens at the next call, where the
    // exchange above clears the flag.
    page_due_ = tutorial_page_due(state_, planned_land(game_.engine));
    if (const std::optional<Point> tip = tutorial_arrow(state_); tip && !arrow_) arrow_ = create<TutorialArrow>(*tip);
  }
}

void Global::on_http(const HttpAnswer& answer) {
  note_registration(game_, answer);
  note_acknowledgement(game_, answer);
}

void Global::on_service(const ServiceEvent& event) { take_rating_answer(game_, event); }

void Global::on_key(Key key) {
  if (key == Key::t) state_.tutorial = kTutorialEnded;
  if (key == Key::p) {
    const std::string file = fmt::format("{}.png", game_.random.whole(0, 999));
    if (!game_.files.write({file}, game_.engine.screenshot())) log("cannot write", file);
  }
}

}  // namespace kavendor
