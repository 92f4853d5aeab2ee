// The real clock and the real machine.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/devices.h"

namespace kavendor {

class SystemClock : public Clock {
 public:
  double now() const override;
};

class DesktopDevice : public Device {
 public:
  // A desktop counts as connected when it has been told of a server, and either that is on loopback or the machine
  // has a network.
  explicit DesktopDevice(const std::string& server);

  bool is_connected() const override { return connected_; }
  bool is_installed(std::string_view /*package*/) const override { return false; }
  void open_page(const std::string& url) override;
  std::optional<DeviceIdentity> identity() const override { return std::nullopt; }
  std::optional<std::string> Share_getExternalPath() const override { return std::nullopt; }

 private:
  std::atomic<bool> connected_;
  std::jthread network_watch_;  // The system can take its time to list the interfaces, so no frame asks it.
};

// Judged by the address alone: looking a name up would send a request.
bool is_on_loopback(const std::string& url);

// The game's folder among the user's data.
std::filesystem::path user_data_folder();

}  // namespace kavendor
