#pragma once

#include <filesystem>

namespace kavendor {

// The folder of fonts, pictures and sounds beside the running program. Throws when one of them is missing.
std::filesystem::path find_assets();

}  // namespace kavendor
