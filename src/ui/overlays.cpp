/*
 * Both overlays act as they open: the message plays its sound and the exit prompt saves. Their
 * buttons then do the rest, closing the layer or ending the game.
 */
#include "ui/overlays.h"

namespace kavendor {

MessageOverlay::MessageOverlay(Place place) : GameObject(place, "message_overlay") {
  create<Button>("ui_message_ok", kBoardButton, Face{.tone = kTeal, .label = "باشه", .size = 20}, [this] {
    state_.dismiss_message();
    layer().close();
  }).with_sound(Sfx::ok);
  game_.play(Sfx::message);
}

void MessageOverlay::draw(Canvas& canvas) const {
  draw_message_board(canvas, "icons/loudspeaker", {state_.message, state_.message2});
}

// The ok action takes the engine from place, because game_ is not yet set while the base's
// arguments are built.
ExitPrompt::ExitPrompt(Place place)
    : Board(place,
            {.icon = "icons/door",
             .lines = [] { return Message{"آیا می خواهید خارج شوید؟"}; },
             .answers = {.ok_name = "exit_ok",
                         .cancel_name = "exit_cancel",
                         .ok = [&engine = place.game.engine] { engine.end_game(); },
                         .ok_label = "خروج"}},
            "exit") {
  game_.sc_save();
}

}  // namespace kavendor
