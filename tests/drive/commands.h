#pragma once

#include <string>

#include "drive/driver.h"

namespace kavendor {

// Carries out one line of the driver's language, and gives its answer as one line of JSON.
std::string run_command(Driver& driver, const std::string& line);

}  // namespace kavendor
