// What objects draw on. Everything is given in screen space; the canvas rasterises it for the real pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/interface.h"

namespace kavendor {

enum class Weight { medium, bold };
enum class Align { left, centre, right };

struct TextStyle {
  float size = 18;
  Color color = kBlack;
  Align align = Align::centre;
  Weight weight = Weight::medium;
  bool outlined = false;  // Black at the four diagonal offsets, under the colour.

  constexpr TextStyle sized(float other) const { return {other, color, align, weight, outlined}; }
  constexpr TextStyle in(Color other) const { return {size, other, align, weight, outlined}; }
  constexpr TextStyle aligned(Align other) const { return {size, color, other, weight, outlined}; }
};

struct PictureStyle {
  Color tint = kWhite;  // Multiplies the picture; its alpha is the opacity.
  bool grey = false;
};

// A picture of the whole screen.
class Still : public Interface {
 public:
  // A stale still no longer suits the window and should be taken again.
  virtual bool stale() const = 0;
  virtual void draw() const = 0;
  virtual std::string png() const = 0;
};

class Canvas : public Interface {
 public:
  virtual void fill(Rect area, Color color, float corner_radius) = 0;

  // Pictures are named by their place among the assets, and keep their proportions.
  virtual void picture(std::string_view name, Rect area, PictureStyle style) = 0;
  virtual bool picture_covers(std::string_view name, Rect area, Point point) = 0;

  // Covers the screen with an opaque square picture, over and over.
  virtual void tile(std::string_view name, float side) = 0;

  // One line, one glyph per character from left to right, that fills `area`. Spare blanks take no room.
  virtual void text(std::string_view line, Rect area, const TextStyle& style) = 0;
  virtual float text_width(std::string_view line, const TextStyle& style) = 0;

  // Until the next call, nothing is drawn outside `area`; kScreen lifts the limit.
  virtual void clip(Rect area) = 0;

  // Whatever `paint` draws goes into the still instead of onto the screen.
  virtual std::unique_ptr<Still> take_still(const std::function<void()>& paint) = 0;
};

inline constexpr float kReadableText = 12;
inline constexpr float kSmallestText = 7;  // For what is worth more whole than readable, like a long amount.

// Draws one line as it stands, aligned in `place`. A line that is too wide shrinks, and at last loses its middle.
void draw_text(Canvas& canvas, std::string_view line, Rect place, TextStyle style, float smallest = kSmallestText);

}  // namespace kavendor
