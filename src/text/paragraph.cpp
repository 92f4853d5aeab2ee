/*
 * Fits texts into a box in two stages: first it looks for a slightly smaller size at which each
 * line stays whole, then it wraps and shrinks until the height fits. Widths are measured on the
 * shaped line, while wrapping works on reading order.
 */
#include "text/paragraph.h"

#include <algorithm>

#include "text/persian.h"

namespace kavendor {
namespace {

constexpr float kPitch = 1.6;
constexpr int kStepsBeforeWrapping = 4;
constexpr float kSmallestSize = 12;

}  // namespace

Paragraph fit_paragraph(const std::vector<std::string>& texts, float width, float height, float size,
                        const TextMeasure& measure) {
  std::vector<std::string> lines;
  for (const std::string& text : texts) std::ranges::copy(lines_from_top(text), std::back_inserter(lines));

  const auto fits_at = [&](float at) {
    return [&, at](std::string_view line) { return measure(sc_persian(line), at) <= width; };
  };
  for (int step = 0; step <= kStepsBeforeWrapping; ++step) {
    // Never goes below 12 nor above the requested size: 14 is tried as 14, 13, 12, 12, 12, and 10
    // stays 10. If no step fits, `size` is left as requested.
    const float smaller = std::max(size - static_cast<float>(step), std::min(size, kSmallestSize));
    if (!std::ranges::all_of(lines, fits_at(smaller))) continue;
    size = smaller;
    break;
  }

  while (true) {
    Paragraph paragraph{.size = size, .pitch = size * kPitch};
    for (const std::string& line : lines) {
      for (const std::string& part : wrap_line(line, fits_at(size))) paragraph.lines.push_back(sc_persian(part));
    }
    // At 12 or below the paragraph is returned even if it is still too tall, which also ends the
    // loop.
    if (paragraph.height() <= height || size <= kSmallestSize) return paragraph;
    size = std::max(size - 2, kSmallestSize);
  }
}

}  // namespace kavendor
