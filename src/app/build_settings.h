#pragma once

#include "ui/settings.h"

namespace kavendor {

// As they were set when the game was built.
Settings build_settings();

}  // namespace kavendor
