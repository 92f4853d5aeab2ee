/*
 * Gives a screen its frame and handles the back key: the sound comes first, then on_back, which
 * goes to the given room or opens the exit prompt.
 */
#include "ui/screen.h"

#include "ui/frame.h"
#include "ui/overlays.h"

namespace kavendor {

Screen::Screen(Place place, std::string_view name, std::optional<RoomId> back_to, Rect bounds)
    : GameObject(place, name, bounds), back_to_(back_to) {
  create_frame(place);
}

void Screen::on_key(Key key) {
  if (key != Key::back) return;
  game_.play(Sfx::back);
  on_back();
}

void Screen::on_back() {
  if (back_to_) {
    game_.engine.go_to(*back_to_);
  } else {
    open_overlay<ExitPrompt>();
  }
}

}  // namespace kavendor
