#pragma once

#include "screens/government/event_dialog.h"
#include "ui/overlays.h"
#include "ui/tutorial.h"

namespace kavendor {

// Stands on every screen after start-up and is never frozen: it runs the tick, and opens what the tick calls for.
class Global : public GameObject {
 public:
  // On the way from start-up to the home screen nothing opens; it all waits for the player to arrive.
  enum class Overlays { open, wait };

  Global(Place place, Overlays overlays);

 private:
  void update() override;
  void on_key(Key key) override;
  void on_http(const HttpAnswer& answer) override;
  void on_service(const ServiceEvent& event) override;
  void show_message();
  void guide();

  Overlays overlays_;
  Handle<MessageOverlay> message_ok_;
  Handle<EventDialog> event_;
  Handle<TutorialBoard> tutorial_show_;
  bool page_due_ = false;  // The page opens a frame after its condition held.
  Handle<TutorialArrow> arrow_;
  bool request_rate_ = false;  // The rating prompt has had its chance on this screen.
};

}  // namespace kavendor
