// Buttons that go on acting while they are held.
#pragma once

#include "ui/button.h"

namespace kavendor {

// Is told which frame of the hold it is, from 1.
using HeldAction = std::function<void(int frame)>;

// Acts on every frame that the pointer is down over it, with no sound of its own. Whatever opens over the screen,
// such as a refusal's message, ends the hold.
class HeldButton : public Button {
 public:
  HeldButton(Place place, std::string_view name, Rect bounds, Face face, HeldAction action)
      : Button(place, name, bounds, std::move(face), [] {}), held_action_(std::move(action)) {
    silent();
  }

 private:
  void on_hold(Point point) override;
  void update() override;

  HeldAction held_action_;
  int held_frames_ = 0;
  int frames_since_held_ = 0;
};

// One trade for a tap, and after a pause one on every frame. Each posts its refusal, or is heard.
HeldAction trading(Game& game, Sfx success, std::function<std::optional<Refusal>()> trade);

}  // namespace kavendor
