// The tutorial: 21 pages, each shown once the player has reached its screen, and the arrows that lead there.
#pragma once

#include <optional>

#include "ui/board.h"

namespace kavendor {

// `planned_land` is the land chosen on the build screen, and none on any other.
bool tutorial_page_due(const GameState& state, Land planned_land);

// The point just above the control to tap next, if this screen has one.
std::optional<Point> tutorial_arrow(const GameState& state);

const Page& tutorial_page(int step);

// Shows the current step's page. Its OK fades in, so that the page is not tapped away unread.
class TutorialBoard : public GameObject {
 public:
  explicit TutorialBoard(Place place);

 private:
  void draw(Canvas& canvas) const override { draw_page(canvas, tutorial_page(step_)); }

  int step_;
};

class TutorialArrow : public GameObject {
 public:
  TutorialArrow(Place place, Point tip);

 private:
  void update() override;
  void draw(Canvas& canvas) const override;

  Point tip_;
  float lift_ = 0;
  bool rising_ = true;
};

}  // namespace kavendor
