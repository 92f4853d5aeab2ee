// Amounts as text, in ASCII digits. A fraction is floored, and any finite value is written in full.
#pragma once

#include <string>
#include <string_view>

namespace kavendor {

// 1234.9 gives "1234". A value that is not finite gives "0".
std::string plain_digits(double value);

// 1234.9 gives "1,234".
std::string sc_triple(double value);

// The same for a number that came as text. Anything but digits after an optional "-" comes back unchanged.
std::string sc_triple(std::string_view digits);

}  // namespace kavendor
