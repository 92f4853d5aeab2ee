#pragma once

#include "ui/game_object.h"

namespace kavendor {

// Leafs through the advice pages, from the one last read in this run.
class AdviceBoard : public GameObject {
 public:
  explicit AdviceBoard(Place place);

 private:
  void draw(Canvas& canvas) const override;
};

}  // namespace kavendor
