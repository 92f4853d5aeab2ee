#include "platform/system.h"

#include <chrono>

#include "engine/log.h"
#include "platform/sdl.h"

namespace kavendor {

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// SDL hands the address to the browser as one argument; no shell reads it.
void DesktopDevice::open_page(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  if (!web || SDL_OpenURL(url.c_str()) != 0) log("cannot open", url);
}

std::filesystem::path user_data_folder() {
  return own(SDL_GetPrefPath("", "kavendor"), "create the data folder").get();
}

}  // namespace kavendor
