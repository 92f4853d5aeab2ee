#pragma once

#include "rules/events.h"
#include "ui/game_object.h"

namespace kavendor {

// Puts the pending event to the player, over whatever screen is open. Either answer leads to its report.
class EventDialog : public GameObject {
 public:
  explicit EventDialog(Place place);

 private:
  void answer(bool pays);
  void draw(Canvas& canvas) const override;

  int event_;
  EventInfo info_;  // The price stays as it was first shown.
};

}  // namespace kavendor
