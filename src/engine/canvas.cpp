/*
 * Fits one line of text into a rectangle, first by shrinking the type and then by cutting out the
 * middle.
 */
#include "engine/canvas.h"

#include <cmath>

namespace kavendor {
namespace {

constexpr float kLineHeight = 1.25;

// Keeps about `kept` bytes at each end, in whole UTF-8 characters.
std::string without_middle(std::string_view line, std::size_t kept) {
  // UTF-8 continuation bytes look like 10xxxxxx; both cuts move outwards past them, so a character
  // is dropped rather than split.
  const auto continues = [&](std::size_t at) { return at < line.size() && (line[at] & 0xC0) == 0x80; };
  std::size_t head = kept;
  std::size_t tail = line.size() - kept;
  while (head > 0 && continues(head)) --head;
  while (continues(tail)) ++tail;
  return std::string(line.substr(0, head)).append("…").append(line.substr(tail));
}

}  // namespace

void draw_text(Canvas& canvas, std::string_view line, Rect place, TextStyle style, float smallest) {
  const float readable = std::min(style.size, kReadableText);
  float width = canvas.text_width(line, style);
  while (width > place.w && style.size > smallest) {
    // Scales by the overshoot, but by at least 1 so that the loop ends: size 18 at width 200 in a
    // place of 150 gives ceil(13.5) = 14.
    style.size = std::max(smallest, std::min(style.size - 1, std::ceil(style.size * place.w / width)));
    width = canvas.text_width(line, style);
  }

  if (width > place.w) {  // What cannot be whole may as well be readable.
    style.size = readable;
    width = canvas.text_width(line, style);
  }
  std::string shown(line);
  for (std::size_t kept = line.size() / 2; width > place.w && kept > 0;) {
    // Shrinks by the same ratio and by at least one byte: 20 kept at twice the room becomes 10.
    kept = std::min(kept - 1, static_cast<std::size_t>(static_cast<float>(kept) * std::max(place.w, 0.F) / width));
    shown = without_middle(line, kept);
    width = canvas.text_width(shown, style);
  }

  Rect area = Rect::around(place.centre(), width, style.size * kLineHeight);
  if (style.align == Align::left) area.x = place.x;
  if (style.align == Align::right) area.x = place.right() - width;
  canvas.text(shown, area, style);
}

}  // namespace kavendor
