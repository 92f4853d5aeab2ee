// Fits Persian lines into a box: at a smaller size if that keeps them whole, otherwise wrapped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavendor {

struct Paragraph {
  std::vector<std::string> lines;  // Ready to draw, from the top down.
  float size = 0;
  float pitch = 0;  // From one line to the next.

  float height() const { return pitch * static_cast<float>(lines.size()); }
};

using TextMeasure = std::function<float(std::string_view drawn, float size)>;

// `texts` are in reading order, from the top down; each may hold "#" breaks.
Paragraph fit_paragraph(const std::vector<std::string>& texts, float width, float height, float size,
                        const TextMeasure& measure);

}  // namespace kavendor
