// The game's one source of chance.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace kavendor {

class Random {
 public:
  // A seed fixes every draw, reseeding included.
  explicit Random(std::optional<std::uint32_t> seed) : fixed_(seed.has_value()), source_(seed.value_or(0)) { reseed(); }

  void reseed() {
    if (!fixed_) source_.seed(std::random_device()());
  }

  // From one bound up to the other, whichever is larger.
  double real(double from, double to) { return from + (to - from) * std::generate_canonical<double, 53>(source_); }

  // Both bounds included.
  int whole(int low, int high) { return std::uniform_int_distribution(low, high)(source_); }

 private:
  bool fixed_;
  std::mt19937 source_;
};

}  // namespace kavendor
