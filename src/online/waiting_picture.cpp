/*
 * Paints the title sheet shown during a wait, from the board at the back to the moving dots.
 * Drawing changes nothing; the caller's line and the frame count are its only inputs that vary.
 */
#include "online/waiting_picture.h"

#include "ui/board.h"

namespace kavendor {
namespace {

constexpr Rect kSheet{20, 190, 440, 470};
// Centred on the sheet's upper edge at 190, so it spans 95 to 285 and ends just above the name at
// 288.
constexpr Rect kEmblem = Rect::around({240, 190}, 190, 190);
constexpr Rect kName{40, 288, 400, 64};
constexpr Rect kMotto{40, 350, 400, 30};
constexpr Rect kScene{40, 396, 400, 150};
constexpr Rect kLine{40, 562, 400, 36};
constexpr Point kDots{240, 620};

}  // namespace

void WaitingPicture::draw(Canvas& canvas) const {
  draw_board(canvas, kSheet);
  canvas.picture("art/emblem", kEmblem, {});
  draw_label(canvas, "کاوندور", kName, kTitle.sized(46).in(kTeal.edge));
  draw_label(canvas, "بازی اداره کشور", kMotto, kBody);
  draw_scene(canvas, {"art/backdrop_city", {"art/dam", "icons/classical-building", "icons/factory"}}, kScene);
  draw_label(canvas, line_, kLine, kStrong);
  draw_waiting_dots(canvas, kDots, frames_);
}

}  // namespace kavendor
