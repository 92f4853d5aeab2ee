// The desktop's stand-ins for the phone's native extension and for the ad and push services.
#pragma once

#include "engine/devices.h"
#include "platform/window_dialogs.h"

namespace kavendor {

// Where the pages are that a phone would open in an app.
struct PageHosts {
  std::string store;
  std::string telegram;
  std::string instagram;
};

class DesktopExtension : public NativeExtension {
 public:
  DesktopExtension(Files& files, const Clock& clock, Device& device, WindowDialogs& dialogs, PageHosts hosts)
      : files_(files), clock_(clock), device_(device), dialogs_(dialogs), hosts_(std::move(hosts)) {}

  void nx_game_start(int /*setting*/) override {}
  void nx_set_time(double minutes) override;
  double nx_get_time() override;
  void nx_toast(std::string_view text, int tenths_of_second) override;
  void nx_bazaar_rate(std::string_view package) override;
  void nx_telegram_profile(std::string_view handle) override;
  void nx_instagram_profile(std::string_view handle) override;

 private:
  Files& files_;
  const Clock& clock_;
  Device& device_;
  WindowDialogs& dialogs_;
  PageHosts hosts_;
};

// An ad loads once its service has been started, whenever the device is connected. Nothing is ever pushed.
class DesktopServices : public Services {
 public:
  DesktopServices(const Device& device, WindowDialogs& dialogs) : device_(device), dialogs_(dialogs) {}

  void oneSignal_init(std::string_view /*sender*/, std::string_view /*application*/, int /*unused*/, int /*unused*/,
                      int /*unused*/) override {}

  void InitializeTapligh(std::string_view /*token*/) override { tapligh_started_ = true; }
  void LoadAd(std::string_view unit) override;
  void ShowAd(std::string_view unit) override;

  void tapsell_initialize(std::string_view /*key*/) override { tapsell_started_ = true; }
  void tapsell_requestAd(std::string_view zone, std::string_view cached) override;
  void tapsell_showAd(std::string_view ad_id, std::string_view back_disabled, std::string_view immersive,
                      std::string_view rotation, std::string_view exit_dialog) override;

  void showMsg(std::string_view question, std::string_view first, std::string_view second) override;
  std::vector<ServiceEvent> poll() override;

 private:
  const Device& device_;
  WindowDialogs& dialogs_;
  bool tapligh_started_ = false;
  bool tapsell_started_ = false;
  std::vector<ServiceEvent> events_;
};

}  // namespace kavendor
