// The forms in which the player's texts travel to the web server.
#pragma once

#include <string>
#include <string_view>

namespace kavendor {

// Each character's decimal code point followed by "-": "ab" gives "97-98-". Safe in a query as it is.
std::string sc_utf8(std::string_view text);

// Every byte but ASCII letters, digits, "-", ".", "_" and "~" as "%" and two hex digits.
std::string percent_encoded(std::string_view text);

// Whether a text holds only ASCII letters, digits, "_", ".", "-" and blanks.
bool sc_standard(std::string_view text);

}  // namespace kavendor
