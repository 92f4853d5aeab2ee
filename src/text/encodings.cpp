#include "text/encodings.h"

#include <algorithm>

#include "text/unicode.h"

namespace kavendor {

std::string sc_utf8(std::string_view text) {
  std::string list;
  for (const char32_t point : code_points(text)) list += std::to_string(point) + '-';
  return list;
}

bool sc_standard(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-' || c == ' ';
  });
}

}  // namespace kavendor
