// A row in a list of things to upgrade: skills, production and atom projects.
#pragma once

#include "ui/button.h"

namespace kavendor {

struct RowLook {
  Tone tone;
  TextStyle title;
  Color effect;
};

inline constexpr RowLook kLightRow{kCard, kStrong.in(kBlack), kTeal.edge};
inline constexpr RowLook kDarkRow{kSlate, kOutlined, kMint};

void draw_upgrade_tag(Canvas& canvas, Rect area);

struct UpgradeRow {
  std::string_view icon;
  std::string title;
  std::string effect;              // What an upgrade does, in a short line.
  Painter tag = draw_upgrade_tag;  // At the left end.
};

Face upgrade_face(const RowLook& look, UpgradeRow row);

// The name, and its level once it has one.
std::string with_level(std::string_view name, double level);

}  // namespace kavendor
