// One place for a video with either ad service, whose calls and events it turns into the same few words.
#pragma once

#include <string>

#include "ui/game.h"

namespace kavendor {

enum class AdService { tapligh, tapsell };

enum class VideoNews {
  none,
  loaded,        // Tapligh only.
  closed_early,  // Tapligh only.
  unavailable,   // Tapsell only.
  watched,
};

class RewardedVideo {
 public:
  // `placement` is Tapligh's ad unit or Tapsell's zone.
  RewardedVideo(Game& game, AdService service, std::string placement)
      : game_(game), service_(service), placement_(std::move(placement)) {}

  // Tapligh fetches a video ahead of its showing; Tapsell only when asked to show it.
  bool loads_ahead() const { return service_ == AdService::tapligh; }
  void load();
  void show();

  // Service events reach everyone, so the end of a video counts only after `show`.
  VideoNews hear(const ServiceEvent& event);

 private:
  VideoNews hear_tapligh(const ServiceEvent& event) const;
  VideoNews hear_tapsell(const ServiceEvent& event);

  Game& game_;
  AdService service_;
  std::string placement_;
  bool shown_ = false;
};

}  // namespace kavendor
