/*
 * Builds grids of texts and colours from a country's numbers, and draws them. The two builders
 * differ only in how they format and colour a value, so draw_stat_grid can show either without
 * knowing which it has.
 */
#include "ui/stat_grid.h"

#include "rules/names.h"
#include "rules/regions.h"
#include "text/numbers.h"
#include "ui/icons.h"

namespace kavendor {
namespace {

constexpr Indexed<Color, Status::red, Status::green> kStatusColors{kRed, kOrange, kGrey, kGreen};

Color sign_color(double change) {
  if (change == 0) return kGrey;
  return change < 0 ? kRed : kGreen;
}

}  // namespace

StatGrid change_grid(const ByStat<double>& changes) {
  StatGrid grid;
  for (const Stat stat : kStats) grid[stat] = {plain_digits(changes[stat]), sign_color(changes[stat])};
  return grid;
}

// The one crisis value gives both limits, as the satisfaction line is worked out from it.
// draw_crisis_lines does the same, so give both the same crisis or the colours will not match the
// lines shown.
StatGrid status_grid(const ByStat<double>& values, double crisis) {
  StatGrid grid;
  for (const Stat stat : kStats) {
    const Status status = sc_operate_stats_color(values[stat], crisis, satisfaction_line(crisis));
    grid[stat] = {sc_triple(values[stat]), kStatusColors[status]};
  }
  return grid;
}

void draw_stat_grid(Canvas& canvas, const StatGrid& grid, Rect area) {
  for (const Stat stat : kStats) {
    const Rect face = draw_card(canvas, cell(area, 3, 7, index_of(stat), 6));
    const Rect both = Rect::around(face.centre(), face.w, 58);
    draw_label(canvas, stat_label(stat), both.band(0, 24).inset(6, 0), kSmall);
    // The value's box ends 37 from the right and the icon begins at 34, so a long number cannot
    // run under it unless it leaves its box.
    const Rect row = both.band(24, 32);
    canvas.picture(stat_icon(stat), row.right_part(40).square(28), {});
    draw_text(canvas, grid[stat].value, row.left_part(row.w - 32).inset(5, 0), kTitle.sized(21).in(grid[stat].color));
  }
}

void draw_crisis_lines(Canvas& canvas, double crisis, std::string_view title, Rect row) {
  const TextStyle style = kStrong.sized(15);
  const float side = row.w * 0.34F;
  draw_label(canvas, title, row.inset(side + 4, 0), kTitle);
  draw_label(canvas, "خط بحران " + sc_triple(crisis), row.right_part(side), style.in(kRed).aligned(Align::right));
  draw_label(canvas, "خط رضایت " + sc_triple(satisfaction_line(crisis)), row.left_part(side),
             style.in(kGreen).aligned(Align::left));
}

}  // namespace kavendor
