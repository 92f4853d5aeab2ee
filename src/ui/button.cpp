/*
 * Draws a control's face and runs its action on a tap. `draw_face` lays down the card, then the
 * icon and label in the chosen layout, and last the face's own painter, which therefore covers
 * them. The functions at the end only build faces for others to use.
 */
#include "ui/button.h"

namespace kavendor {
namespace {

// The painter keeps only a view of `sign`, so the name must outlive the face, as the literals
// below do.
Face sign_face(std::string_view sign, Tone tone = kTeal) {
  return {.tone = tone, .paint = [sign](Canvas& canvas, Rect face) { canvas.picture(sign, face.square(24), {}); }};
}

}  // namespace

void draw_face(Canvas& canvas, Rect area, const Face& face, bool sunk) {
  const Rect top = draw_card(canvas, area, face.tone, sunk);
  const TextStyle style = kStrong.sized(face.size).in(face.tone.ink);
  if (face.icon.empty()) {
    if (!face.label.empty()) draw_label(canvas, face.label, top.inset(kGap, 0), style);
  } else if (face.layout == Face::Layout::tile) {
    const float label_height = face.size * 1.5F;
    // On a top 120 high and 150 wide at size 16, the label takes 24 and the icon min(120 - 24 -
    // 14, 75, 84) = 75.
    const float side = std::min({top.h - label_height - 14, top.w / 2, 84.F});
    const Rect both = Rect::around(top.centre(), top.w - kGap, side + label_height + 2);
    canvas.picture(face.icon, both.band(1, side).square(side), {});
    draw_label(canvas, face.label, both.band(side + 2, label_height), style);
  } else if (face.layout == Face::Layout::row) {
    const Rect rest = draw_leading_icon(canvas, face.icon, top, std::min(top.h - 18, 48.F));
    draw_label(canvas, face.label, rest, style.aligned(Align::right));
  } else {
    draw_titled_icon(canvas, face.icon, face.label, top, style);
  }
  if (face.paint) face.paint(canvas, top);
}

Button& Button::with_sound(std::optional<Sfx> sfx) {
  sfx_ = sfx;
  return *this;
}

Button& Button::shown_if(std::function<bool()> condition) {
  condition_ = std::move(condition);
  return *this;
}

void Button::on_tap(Point /*point*/) {
  if (sfx_) game_.play(*sfx_);
  // An empty action would throw here. Nothing of the button is used afterwards, since the action
  // may rebuild the screen it stands on.
  action_();
}

Face tile(std::string label, std::string_view icon) {
  return {.label = std::move(label), .icon = icon, .layout = Face::Layout::tile, .size = 16};
}

Face plus_face() { return sign_face("art/sign_plus"); }
Face minus_face() { return sign_face("art/sign_minus"); }
Face close_face() { return sign_face("art/sign_close", kBrick); }
Face left_face() { return sign_face("art/sign_left"); }
Face right_face() { return sign_face("art/sign_right"); }
Face up_face() { return sign_face("art/sign_up"); }
Face down_face() { return sign_face("art/sign_down"); }

}  // namespace kavendor
