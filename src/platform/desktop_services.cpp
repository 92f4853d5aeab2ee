/*
 * Answers the game's calls to the phone's extension and ad services by means of a file, dialogs
 * and web pages. DesktopServices reports back through events alone: a call queues one at once or
 * when its dialog is answered, and poll hands over the queue and empties it. The dialog callbacks
 * hold this, so the object must outlive any dialog that can still call them.
 */
#include "platform/desktop_services.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace kavendor {
namespace {

// Holds the moment at which the minute counter stood at 0, in seconds since 1970.
constexpr std::string_view kCounterFile = "minute_counter";

}  // namespace

// Stores a starting moment rather than a count, so the minutes go on while the game is closed.
// With the clock at 1000000 and 5 minutes given, it writes 999700; nx_get_time at 1000090 then
// finds 390 seconds and returns 6.
void DesktopExtension::nx_set_time(double minutes) {
  files_.jot(kCounterFile, fmt::format("{:.0f}", std::floor(clock_.now() - minutes * 60)));
}

double DesktopExtension::nx_get_time() {
  const std::string text = files_.read(kCounterFile).value_or("");
  long long start = 0;
  // A missing file or one without a number gives 0; below, a clock set back to before the start is
  // held at 0.
  if (std::from_chars(text.data(), text.data() + text.size(), start).ec != std::errc()) return 0;
  return std::max(0.0, std::floor((clock_.now() - static_cast<double>(start)) / 60));
}

void DesktopExtension::nx_toast(std::string_view text, int tenths_of_second) {
  dialogs_.toast(std::string(text), tenths_of_second * kFramesPerSecond / 10);
}

void DesktopExtension::nx_bazaar_rate(std::string_view package) {
  device_.open_page(fmt::format("{}/app/{}/?l=fa", hosts_.store, package));
}

void DesktopExtension::nx_telegram_profile(std::string_view handle) {
  device_.open_page(fmt::format("{}/{}", hosts_.telegram, handle));
}

void DesktopExtension::nx_instagram_profile(std::string_view handle) {
  device_.open_page(fmt::format("{}/{}", hosts_.instagram, handle));
}

void DesktopServices::LoadAd(std::string_view /*unit*/) {
  const bool ready = tapligh_started_ && device_.is_connected();
  events_.push_back({"TAPLIGH_AD_LOAD_RESULT", {{"loadAdResult", ready ? "1" : "0"}}});
}

void DesktopServices::ShowAd(std::string_view /*unit*/) {
  // Copied into the video's callback, which can outlive this call.
  const auto report = [this](const char* result) {
    events_.push_back({"TAPLIGH_AD_SHOW_RESULT", {{"result", result}}});
  };
  if (!tapligh_started_) return report("taplighBadTokenUsed");
  if (!device_.is_connected()) return report("taplighNoInternetAccess");
  dialogs_.video(
      [report](bool watched) { report(watched ? "taplighAdVideoClosedAfterFulView" : "taplighAdVideoClosedOnView"); });
}

void DesktopServices::tapsell_requestAd(std::string_view zone, std::string_view /*cached*/) {
  if (tapsell_started_ && device_.is_connected()) {
    // The zone doubles as the ad's id, which tapsell_showAd ignores.
    events_.push_back({"TAPSELL_AD_AVAILABLE", {{"adId", std::string(zone)}}});
  } else {
    events_.push_back({"TAPSELL_NO_AD_AVAILABLE", {}});
  }
}

void DesktopServices::tapsell_showAd(std::string_view /*ad_id*/, std::string_view /*back_disabled*/,
                                     std::string_view /*immersive*/, std::string_view /*rotation*/,
                                     std::string_view /*exit_dialog*/) {
  dialogs_.video([this](bool watched) {
    const char* const flag = watched ? "true" : "false";
    events_.push_back({"TAPSELL_AD_SHOW_FINISHED", {{"completed", flag}, {"rewarded", flag}}});
  });
}

void DesktopServices::showMsg(std::string_view question, std::string_view first, std::string_view second) {
  dialogs_.question(std::string(question), std::string(first), std::string(second), [this](bool yes) {
    // The answer is the event's name itself, and it has no fields.
    events_.push_back({yes ? "Yes" : "No", {}});
  });
}

std::vector<ServiceEvent> DesktopServices::poll() { return std::exchange(events_, {}); }

}  // namespace kavendor
