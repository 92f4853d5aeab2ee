#include "platform/desktop.h"

namespace kavendor {

Desktop::Desktop(const Host& host, const DialogLook& look, PageHosts pages)
    : random_(host.seed),
      http_(host.device, host.files, host.http_limits),
      dialogs_(look),
      extension_(host.files, host.clock, host.device, dialogs_, std::move(pages)),
      services_(host.device, dialogs_),
      devices_{host.canvas, host.sound, host.files,  host.clock, random_,
               http_,       dialogs_,   host.device, extension_, services_},
      engine_(host.canvas, http_, services_) {}

void Desktop::step(Input input) {
  // Also the input that closes a dialog is the dialog's alone.
  const bool covered = dialogs_.current() != nullptr;

  // The second half of a double click must press neither a dialog that the first has opened nor what one has hidden.
  if (input.press && !input.press_again) dialog_pressed_ = covered;
  if (input.press_again && (covered || dialog_pressed_)) input.press.reset();

  dialogs_.step(input);
  if (!dialogs_.holds_frames()) engine_.step(covered ? Input{} : input);
}

void Desktop::draw() {
  engine_.draw();
  dialogs_.draw(devices_.canvas);
}

}  // namespace kavendor
