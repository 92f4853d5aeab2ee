// The 21 stats, three to a row from the top right, each with its label, its icon and a value.
#pragma once

#include <string>

#include "state/families.h"
#include "ui/paint.h"

namespace kavendor {

struct StatCell {
  std::string value;
  Color color;
};

using StatGrid = ByStat<StatCell>;

// Changes: plain digits, red below zero, green above and grey at zero.
StatGrid change_grid(const ByStat<double>& changes);

// Levels: grouped digits in their status colours against a crisis line.
StatGrid status_grid(const ByStat<double>& values, double crisis);

void draw_stat_grid(Canvas& canvas, const StatGrid& grid, Rect area);

// The crisis line at the right of `row` and the satisfaction line at its left, with a title between them.
void draw_crisis_lines(Canvas& canvas, double crisis, std::string_view title, Rect row);

}  // namespace kavendor
