// The game's colours, type and measures.
#pragma once

#include "engine/canvas.h"

namespace kavendor {

inline constexpr Color kDark = Color::hex(0x12343f);
inline constexpr Color kWell = Color::hex(0x0b242c);  // Behind white numbers.
inline constexpr Color kInk = Color::hex(0x14303a);
inline constexpr Color kFaintInk = Color::hex(0x6b7a7c);
inline constexpr Color kPaleInk = Color::hex(0xb9d3d6);  // On dark panels.
inline constexpr Color kMint = Color::hex(0x8fe3a0);     // Gains, on dark panels.
inline constexpr Color kBarFill = Color::hex(0x2bb8b0);
inline constexpr Color kTrack = Color::hex(0xe6dabd);  // An empty bar or slot on the light side.
inline constexpr Color kHighlight = Color::hex(0xcfeae6);

// The four status colours.
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kOrange{255, 128, 0};
inline constexpr Color kGrey{128, 128, 128};
inline constexpr Color kGreen{0, 128, 0};

// A card or a button: its face, the edge that shows under it, and the text on it.
struct Tone {
  Color face;
  Color edge;
  Color ink;
};

inline constexpr Tone kCard{Color::hex(0xfffaf0), Color::hex(0xd9c9a6), kInk};
inline constexpr Tone kTeal{Color::hex(0x138a8a), Color::hex(0x0d6464), kWhite};
inline constexpr Tone kGold{Color::hex(0xe8b13c), Color::hex(0xb5832a), kInk};
inline constexpr Tone kBrick{Color::hex(0xb8463c), Color::hex(0x86302a), kWhite};
inline constexpr Tone kSlate{Color::hex(0x1d4b5a), kWell, kWhite};
inline constexpr Tone kIdle{Color::hex(0xb9b6ad), Color::hex(0x94918a), kWhite};

inline constexpr TextStyle kTitle{.size = 22, .color = kInk, .weight = Weight::bold};
inline constexpr TextStyle kStrong{.size = 18, .color = kInk, .weight = Weight::bold};
inline constexpr TextStyle kBody{.size = 18, .color = kInk};
inline constexpr TextStyle kSmall{.size = 14, .color = kInk};
inline constexpr TextStyle kOutlined{.size = 18, .color = kWhite, .weight = Weight::bold, .outlined = true};

inline constexpr float kRadius = 12;
inline constexpr float kEdge = 4;
inline constexpr float kGap = 8;

inline constexpr Rect kTopBar{0, 0, 480, 62};
inline constexpr Rect kFooter{0, 728, 480, 72};

// Between the two, within the margins: all of it, or a title and the rest.
inline constexpr Rect kContent{12, 74, 456, 642};
inline constexpr Rect kTitleRow{12, 68, 456, 42};
inline constexpr Rect kUnderTitle{12, 114, 456, 602};

// One cell of a grid that reads from the top right.
constexpr Rect cell(Rect area, int columns, int rows, int index, float gap = kGap) {
  const float w = (area.w + gap) / columns;
  const float h = (area.h + gap) / rows;
  const int row = index / columns;
  return {area.x + (columns - 1 - index % columns) * w, area.y + row * h, w - gap, h - gap};
}

}  // namespace kavendor
