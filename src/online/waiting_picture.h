#pragma once

#include "ui/game_object.h"

namespace kavendor {

// Fills the screen while the way into the game waits for the server: the emblem, the game's name and one line.
class WaitingPicture : public GameObject {
 public:
  WaitingPicture(Place place, std::string line) : GameObject(place, "waiting_picture"), line_(std::move(line)) {}

 private:
  void update() override { ++frames_; }
  void draw(Canvas& canvas) const override;

  std::string line_;
  int frames_ = 0;
};

}  // namespace kavendor
