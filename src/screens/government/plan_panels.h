// The parts of the build screen that show a plan: its land, its cost, its upkeep and its predicted effect.
#pragma once

#include "rules/construction.h"
#include "ui/game_object.h"
#include "ui/stat_grid.h"

namespace kavendor {

// The five land types at level 1, and a note in their place above it.
void create_land_panel(Place place, Rect area, Plan& plan);

void draw_cost_panel(Canvas& canvas, Rect area, const GameState& state, const Quote& quote);
void draw_upkeep_panel(Canvas& canvas, Rect area, const Quote& quote);

// Any tap closes it, and the plan stays.
class PredictionBoard : public GameObject {
 public:
  PredictionBoard(Place place, const Plan& plan);

 private:
  void on_tap(Point point) override;
  void draw(Canvas& canvas) const override;

  std::vector<std::string> title_;
  StatGrid grid_;
};

}  // namespace kavendor
