/*
 * Finds the assets folder beside the program and checks that each line of manifest.txt names a
 * regular file in it; a blank line names the folder itself and so throws too.
 */
#include "platform/assets.h"

#include <fstream>

#include "platform/sdl.h"

namespace kavendor {

std::filesystem::path find_assets() {
  auto folder = std::filesystem::path(own(SDL_GetBasePath(), "find the program's folder").get()) / "assets";
  const auto require = [&](const std::string& name) {
    if (!is_regular_file(folder / name)) throw std::runtime_error("missing asset " + (folder / name).string());
    return folder / name;
  };
  std::ifstream manifest(require("manifest.txt"));
  for (std::string name; std::getline(manifest, name);) require(name);
  return folder;
}

}  // namespace kavendor
