#pragma once

#include <functional>

namespace kavendor {

// Chance, as the rules see it.
struct Dice {
  std::function<void()> reseed;
  std::function<int(int low, int high)> whole;  // Both bounds included.
  std::function<double(double from, double to)> real;
};

}  // namespace kavendor
