/*
 * Turns amounts into digits and groups them in threes. A double goes through plain_digits() first,
 * so both forms of sc_triple() share one grouping loop.
 */
#include "text/numbers.h"

#include <fmt/core.h>

#include <cmath>

namespace kavendor {

std::string plain_digits(double value) {
  if (!std::isfinite(value)) return "0";
  // Flooring comes before formatting, which would round 1234.9 up to 1235; -0.5 gives "-1".
  return fmt::format("{:.0f}", std::floor(value) + 0.0);  // Adding zero turns -0 into 0.
}

std::string sc_triple(double value) { return sc_triple(plain_digits(value)); }

std::string sc_triple(std::string_view digits) {
  const std::size_t first = digits.starts_with('-') ? 1 : 0;
  if (digits.find_first_not_of("0123456789", first) != std::string_view::npos) return std::string(digits);

  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits remains; i > first prevents "-,123".
    if (i > first && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace kavendor
