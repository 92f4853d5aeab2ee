// The field table: every saved field once, with its key and its new-game value. New game, load and save all walk it,
// so no field can be saved and not loaded. Only the built areas, whose keys vary, are apart from it.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "state/game_state.h"

namespace kavendor {

struct Field {
  // What a save without the key means. The field takes its new-game value, or the save is damaged.
  enum class Missing { new_game_value, damaged };

  std::string key;
  std::variant<double*, bool*, int*, Region*, Land*, std::string*> slot;
  double initial = 0;
  int lowest = 0;  // The range of an index.
  int highest = 0;
  Missing missing = Missing::new_game_value;
  bool in_new_game_file = true;

  std::string* text() const;
  double number() const;

  // False, with nothing changed, for a number that the field cannot hold.
  bool assign(double value) const;
};

// The table, bound to a record.
std::vector<Field> fields_of(SavedState& state);

SavedState new_game(double now);

// The square kilometres of a land type in a region, all free in a new game.
double land_capacity(Land land, Region region);

}  // namespace kavendor
