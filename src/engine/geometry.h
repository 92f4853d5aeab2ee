// Points, rectangles and colours in screen space: 480 x 800 units, whatever the size of the window.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kavendor {

struct Point {
  float x = 0;
  float y = 0;
};

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  static constexpr Rect around(Point centre, float w, float h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }

  constexpr float right() const { return x + w; }
  constexpr float bottom() const { return y + h; }
  constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
  constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  constexpr Rect moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
  constexpr Rect inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  constexpr Rect scaled(float factor) const { return around(centre(), w * factor, h * factor); }

  // Strips of this rectangle: across it from the top down, or upright from either side.
  constexpr Rect band(float from_top, float height) const { return {x, y + from_top, w, height}; }
  constexpr Rect left_part(float width) const { return {x, y, width, h}; }
  constexpr Rect right_part(float width) const { return {right() - width, y, width, h}; }

  // The middle square with that side.
  constexpr Rect square(float side) const { return around(centre(), side, side); }
};

inline constexpr Rect kScreen{0, 0, 480, 800};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  static constexpr Color hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
  }

  constexpr Color faded(float opacity) const {
    return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * std::clamp(opacity, 0.F, 1.F))};
  }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

}  // namespace kavendor
