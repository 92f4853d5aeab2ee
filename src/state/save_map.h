// The record as the flat JSON object of the save file, and back. Both directions stream, because the largest save has
// some 62,000 keys and the game saves on every tap of the footer.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace kavendor {

// Keys that this version of the game does not know, with their values as JSON. They are written back as they came.
using ForeignKeys = std::map<std::string, std::string>;

struct SaveMap {
  SavedState state;
  ForeignKeys foreign;
};

enum class Keys { all, of_new_game };

std::string encode_save_map(const SavedState& state, const ForeignKeys& foreign, Keys keys = Keys::all);

// Nothing unless the text is a JSON object whose known keys hold values of the right type and range, with every region
// stat among them. Any other missing key takes its new-game value, `date_exit` the time `now`.
std::optional<SaveMap> decode_save_map(std::string_view json, double now);

}  // namespace kavendor
