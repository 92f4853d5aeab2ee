/*
 * Converts between UTF-8 and code points; `text_length` and `text_prefix` count by decoding the
 * whole text.
 */
#include "text/unicode.h"

#include <utf8.h>

#include <iterator>

namespace kavendor {

std::u32string code_points(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  while (true) {
    const auto* const invalid = utf8::find_invalid(text.begin(), text.end());
    // The unchecked call needs valid input, which the search has just established up to `invalid`.
    utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(points));
    if (invalid == text.end()) return points;
    points += U'\uFFFD';
    // Skips a single byte and checks again, so a three-byte sequence cut to two yields two U+FFFD.
    text = {invalid + 1, text.end()};
  }
}

std::string to_utf8(std::u32string_view points) {
  std::string text;
  text.reserve(points.size() * 3);
  utf8::unchecked::utf32to8(points.begin(), points.end(), std::back_inserter(text));
  return text;
}

std::size_t text_length(std::string_view text) { return code_points(text).size(); }

std::string text_prefix(std::string_view text, std::size_t count) {
  return to_utf8(code_points(text).substr(0, count));
}

}  // namespace kavendor
