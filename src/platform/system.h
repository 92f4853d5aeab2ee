// The real clock and the real machine.
#pragma once

#include <filesystem>

#include "engine/devices.h"

namespace kavendor {

class SystemClock : public Clock {
 public:
  double now() const override;
};

class DesktopDevice : public Device {
 public:
  // A desktop counts as connected when it has been told of a server.
  explicit DesktopDevice(bool has_server) : has_server_(has_server) {}

  bool is_connected() const override { return has_server_; }
  bool is_installed(std::string_view /*package*/) const override { return false; }
  void open_page(const std::string& url) override;
  std::optional<DeviceIdentity> identity() const override { return std::nullopt; }
  std::optional<std::string> Share_getExternalPath() const override { return std::nullopt; }

 private:
  bool has_server_;
};

// The game's folder among the user's data.
std::filesystem::path user_data_folder();

}  // namespace kavendor
