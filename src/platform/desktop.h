// The desktop as a whole: every device, and the dialogs that stand between the player and the engine.
#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "engine/random.h"
#include "platform/curl_http.h"
#include "platform/desktop_services.h"
#include "platform/window_dialogs.h"

namespace kavendor {

// The devices that differ between a window and a run without one.
struct Host {
  Canvas& canvas;
  Sound& sound;
  Files& files;
  Clock& clock;
  Device& device;
  std::optional<std::uint32_t> seed;
  HttpLimits http_limits;
};

class Desktop {
 public:
  Desktop(const Host& host, const DialogLook& look, PageHosts pages);

  void step(Input input);
  void draw();

  const Devices& devices() const { return devices_; }
  Engine& engine() { return engine_; }
  WindowDialogs& dialogs() { return dialogs_; }
  CurlHttp& http() { return http_; }

 private:
  Random random_;
  CurlHttp http_;
  WindowDialogs dialogs_;
  DesktopExtension extension_;
  DesktopServices services_;
  Devices devices_;
  Engine engine_;
  bool dialog_pressed_ = false;  // The last single click, or first half of a double one, was on a dialog.
};

}  // namespace kavendor
