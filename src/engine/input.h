// What the player did during one frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace kavendor {

enum class Key { back, t, p, enter, backspace };

struct Input {
  std::optional<Point> press;  // Where the pointer went down in this frame.
  std::optional<Point> held;   // Where it is now, if it is still down.
  bool press_again = false;    // The press follows another at once and in the same place.
  std::vector<Key> keys;
  std::string typed;
};

}  // namespace kavendor
