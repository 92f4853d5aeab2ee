// What a phone offers beside the engine: the game's native extension, and the ad and push services.
// The operations keep the names under which those services know them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interface.h"

namespace kavendor {

class NativeExtension : public Interface {
 public:
  virtual void nx_game_start(int setting) = 0;

  // The minute counter runs on while the game is closed.
  virtual void nx_set_time(double minutes) = 0;
  virtual double nx_get_time() = 0;

  virtual void nx_toast(std::string_view text, int tenths_of_second) = 0;
  virtual void nx_bazaar_rate(std::string_view package) = 0;
  virtual void nx_telegram_profile(std::string_view handle) = 0;
  virtual void nx_instagram_profile(std::string_view handle) = 0;
};

struct ServiceEvent {
  std::string type;
  std::map<std::string, std::string> fields;

  // Empty when the event has no such field.
  std::string field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
  }
};

class Services : public Interface {
 public:
  virtual void oneSignal_init(std::string_view sender, std::string_view application, int, int, int) = 0;

  // Answered by "TAPLIGH_AD_LOAD_RESULT" with "loadAdResult", and "TAPLIGH_AD_SHOW_RESULT" with "result".
  virtual void InitializeTapligh(std::string_view token) = 0;
  virtual void LoadAd(std::string_view unit) = 0;
  virtual void ShowAd(std::string_view unit) = 0;

  // Answered by "TAPSELL_AD_AVAILABLE" with "adId", and "TAPSELL_AD_SHOW_FINISHED" with "completed" and "rewarded".
  virtual void tapsell_initialize(std::string_view key) = 0;
  virtual void tapsell_requestAd(std::string_view zone, std::string_view cached) = 0;
  virtual void tapsell_showAd(std::string_view ad_id, std::string_view back_disabled, std::string_view immersive,
                              std::string_view rotation, std::string_view exit_dialog) = 0;

  // The native yes/no dialog. The first button answers with an event of type "Yes", the second with another.
  virtual void showMsg(std::string_view question, std::string_view first, std::string_view second) = 0;

  // The events that have come since the last call.
  virtual std::vector<ServiceEvent> poll() = 0;
};

}  // namespace kavendor
