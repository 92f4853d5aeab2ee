/*
 * Encodes texts for the web server and tests whether they are made of simple characters.
 * is_plain() serves both percent_encoded() and sc_standard(), so a change to it alters both.
 */
#include "text/encodings.h"

#include <fmt/core.h>

#include <algorithm>

#include "text/unicode.h"

namespace kavendor {
namespace {

bool is_plain(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return letter || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

}  // namespace

std::string sc_utf8(std::string_view text) {
  std::string list;
  for (const char32_t point : code_points(text)) list += std::to_string(point) + '-';
  return list;
}

std::string percent_encoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // The cast keeps bytes from 0x80 up positive where char is signed: 0xC3 becomes "%C3".
    encoded += is_plain(c) || c == '~' ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

bool sc_standard(std::string_view text) {
  // An empty text passes, and "~" does not.
  return std::ranges::all_of(text, [](char c) { return is_plain(c) || c == ' '; });
}

}  // namespace kavendor
