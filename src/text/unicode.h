// UTF-8 to code points and back. Nothing here fails: a byte that is not UTF-8 reads as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kavendor {

std::u32string code_points(std::string_view text);
std::string to_utf8(std::u32string_view points);

// The length in characters, not in bytes.
std::size_t text_length(std::string_view text);

// The first `count` characters.
std::string text_prefix(std::string_view text, std::size_t count);

}  // namespace kavendor
