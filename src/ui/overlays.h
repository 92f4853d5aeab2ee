// What can open over any screen: a message, and the exit prompt.
#pragma once

#include "ui/board.h"

namespace kavendor {

// Shows the record's message as it stands, until its OK empties it.
class MessageOverlay : public GameObject {
 public:
  explicit MessageOverlay(Place place);

 private:
  void draw(Canvas& canvas) const override;
};

// Saves as it opens, so that OK has nothing left to do but end the game.
class ExitPrompt : public Board {
 public:
  explicit ExitPrompt(Place place);
};

}  // namespace kavendor
