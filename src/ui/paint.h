// The pieces that screens are drawn from. Numbers on their own go straight to `draw_text` and keep ASCII digits.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/paragraph.h"
#include "ui/theme.h"

namespace kavendor {

// A card on its edge. Gives back its face.
Rect draw_card(Canvas& canvas, Rect area, Tone tone = kCard, bool sunk = false);

// The hollow that a control leaves while it is not open to the player, and while it is only waiting to come back.
void draw_locked_slot(Canvas& canvas, Rect area);
void draw_waiting_slot(Canvas& canvas, Rect area);

// A bar filled from the left by `share`, cut to the range from 0 to 1.
void draw_bar(Canvas& canvas, Rect area, double share, Color track, Color fill = kBarFill);

// One Persian line, given in reading order.
void draw_label(Canvas& canvas, std::string_view text, Rect place, const TextStyle& style);

// Persian lines from the top down, shrunk or wrapped to fit and centred in the height of `place`.
Paragraph fit_lines(Canvas& canvas, const std::vector<std::string>& lines, Rect place, const TextStyle& style);
void draw_paragraph(Canvas& canvas, const Paragraph& paragraph, Rect place, const TextStyle& style);
void draw_lines(Canvas& canvas, const std::vector<std::string>& lines, Rect place, const TextStyle& style);

// An icon at the right of `area`. Gives back the room to its left.
Rect draw_leading_icon(Canvas& canvas, std::string_view icon, Rect area, float side);

// A label with its icon at its right, centred together.
void draw_titled_icon(Canvas& canvas, std::string_view icon, std::string_view text, Rect area, const TextStyle& style);

// A score beside its trophy, in a well.
void draw_score(Canvas& canvas, double score, Rect well);

// Three dots that light up in turn, while something is awaited.
void draw_waiting_dots(Canvas& canvas, Point centre, int frame);

// Three icons on a backdrop, the middle one largest; they read from the right. `area` is 8 wide by 3 high.
struct Scene {
  std::string_view backdrop;
  std::array<std::string_view, 3> icons;
};
void draw_scene(Canvas& canvas, const Scene& scene, Rect area);

}  // namespace kavendor
