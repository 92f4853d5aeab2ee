#include "ui/held_button.h"

namespace kavendor {
namespace {

constexpr int kFramesUpToEnd = 2;  // A finger that loses touch for a single frame is still holding.
constexpr int kFirstRepeat = 11;

}  // namespace

void HeldButton::on_hold(Point point) {
  if (!covers(point)) return;
  frames_since_held_ = 0;
  held_action_(++held_frames_);
}

void HeldButton::update() {
  if (held_frames_ > 0 && frames_since_held_++ == kFramesUpToEnd) held_frames_ = 0;
}

HeldAction trading(Game& game, Sfx success, std::function<std::optional<Refusal>()> trade) {
  return [&game, success, trade = std::move(trade)](int frame) {
    if (frame > 1 && frame < kFirstRepeat) return;
    if (const auto refusal = trade()) return game.state.post(*refusal);
    game.play_unless_playing(success);
  };
}

}  // namespace kavendor
