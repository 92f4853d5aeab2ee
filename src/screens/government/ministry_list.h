#pragma once

#include <functional>
#include <vector>

#include "ui/game_object.h"

namespace kavendor {

// One button for each of `ministries`, two to a row under the title; the places left over show as locked.
void create_ministry_list(Place place, std::string_view button_name, const std::vector<int>& ministries,
                          const std::function<void(int ministry)>& chosen);

}  // namespace kavendor
