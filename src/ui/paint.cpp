/*
 * Draws the shared pieces of the screens straight onto the canvas, each inside the rectangle it is
 * given. Larger pieces are built from smaller ones: a titled icon is a leading icon and a label,
 * and draw_lines is fit_lines followed by draw_paragraph. Helpers that take up room return what is
 * left for the caller to draw in.
 */
#include "ui/paint.h"

#include "text/numbers.h"
#include "text/persian.h"

namespace kavendor {

// A raised card 60 high has its face from 0 to 56, with the last 4 showing the edge. A sunk one
// has no edge and its face runs from 4 to 60, so the content placed on the returned face moves
// down with it.
Rect draw_card(Canvas& canvas, Rect area, Tone tone, bool sunk) {
  const Rect face = area.band(sunk ? kEdge : 0, area.h - kEdge);
  if (!sunk)
    canvas.fill(area.band(std::max(0.F, area.h - 3 * kRadius), std::min(area.h, 3 * kRadius)), tone.edge, kRadius);
  canvas.fill(face, tone.face, kRadius);
  return face;
}

void draw_locked_slot(Canvas& canvas, Rect area) {
  canvas.fill(area, kTrack, kRadius);
  canvas.picture("icons/locked", area.square(30), {.tint = kWhite.faded(0.55F)});
}

void draw_waiting_slot(Canvas& canvas, Rect area) {
  canvas.fill(area, kTrack, kRadius);
  canvas.picture("icons/hourglass-not-done", area.square(40), {});
}

void draw_bar(Canvas& canvas, Rect area, double share, Color track, Color fill) {
  canvas.fill(area, track, area.h);
  // Written this way round so that a share that is not a number also leaves the bar empty.
  if (!(share > 0)) return;
  // Clipping a whole bar keeps the round end true, however little is filled.
  canvas.clip(area.left_part(area.w * static_cast<float>(std::min(share, 1.0))));
  canvas.fill(area, fill, area.h);
  // The clip goes back to the whole screen, not to an earlier clip, so a caller with its own must
  // set it again.
  canvas.clip(kScreen);
}

void draw_label(Canvas& canvas, std::string_view text, Rect place, const TextStyle& style) {
  draw_text(canvas, sc_persian(text), place, style);
}

Paragraph fit_lines(Canvas& canvas, const std::vector<std::string>& lines, Rect place, const TextStyle& style) {
  return fit_paragraph(lines, place.w, place.h, style.size,
                       [&](std::string_view line, float size) { return canvas.text_width(line, style.sized(size)); });
}

void draw_paragraph(Canvas& canvas, const Paragraph& paragraph, Rect place, const TextStyle& style) {
  Rect row = place.band((place.h - paragraph.height()) / 2, paragraph.pitch);
  for (const std::string& line : paragraph.lines) {
    draw_text(canvas, line, row, style.sized(paragraph.size));
    row.y += paragraph.pitch;
  }
}

void draw_lines(Canvas& canvas, const std::vector<std::string>& lines, Rect place, const TextStyle& style) {
  draw_paragraph(canvas, fit_lines(canvas, lines, place, style), place, style);
}

Rect draw_leading_icon(Canvas& canvas, std::string_view icon, Rect area, float side) {
  constexpr float kPadding = 10;
  canvas.picture(icon, area.right_part(side + 2 * kPadding).square(side), {});
  return area.left_part(area.w - side - kPadding).inset(kPadding, 0);
}

void draw_titled_icon(Canvas& canvas, std::string_view icon, std::string_view text, Rect area, const TextStyle& style) {
  const float side = std::min(area.h - kGap, style.size * 2);
  // The 31 is three paddings of 10 from draw_leading_icon and 1 to spare. For a text 100 wide and
  // a side of 40, the width is 171 and the label gets 101.
  const float width = std::min(area.w, canvas.text_width(sc_persian(text), style) + side + 31);
  const Rect rest = draw_leading_icon(canvas, icon, Rect::around(area.centre(), width, area.h), side);
  draw_label(canvas, text, rest, style.aligned(Align::right));
}

void draw_score(Canvas& canvas, double score, Rect well) {
  canvas.fill(well, kWell, kRadius);
  canvas.picture("icons/trophy", well.left_part(44).square(32), {});
  draw_text(canvas, sc_triple(score), well.right_part(well.w - 36).inset(6, 0), kOutlined.sized(24));
}

void draw_waiting_dots(Canvas& canvas, Point centre, int frame) {
  constexpr int kDots = 3;
  constexpr int kFramesPerDot = 8;
  const Rect row = Rect::around(centre, 58, 14);
  for (int i = 0; i < kDots; ++i) {
    // Each dot is lit for 8 frames, starting from the right, so a round takes 24.
    canvas.fill(cell(row, kDots, 1, i), i == frame / kFramesPerDot % kDots ? kTeal.face : kTrack, row.h);
  }
}

// The icons stand on a common ground line. In an area of 160 by 60 the middle one is 42 wide and
// the others 27.6, centred 44.8 to each side, which leaves about 10 between them.
void draw_scene(Canvas& canvas, const Scene& scene, Rect area) {
  canvas.picture(scene.backdrop, area, {});
  const float ground = area.y + area.h * 0.91F;
  for (int i = 0; i < 3; ++i) {
    const float side = area.h * (i == 1 ? 0.7F : 0.46F);
    const float x = area.centre().x + (1 - i) * area.w * 0.28F;
    if (!scene.icons[i].empty()) canvas.picture(scene.icons[i], {x - side / 2, ground - side, side, side}, {});
  }
}

}  // namespace kavendor
