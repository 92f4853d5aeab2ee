#pragma once

#include <string>
#include <vector>

#include "ui/screen.h"
#include "ui/stat_grid.h"

namespace kavendor {

struct Report {
  std::string_view icon;
  std::vector<std::string> lines;
  StatGrid changes;
};

// Shows what has happened to a region's stats. It changes nothing, so it can be built again at will.
class ReportScreen : public Screen {
 public:
  ReportScreen(Place place, std::string_view name, Report report)
      : Screen(place, name, room_home), report_(std::move(report)) {}

 private:
  void draw(Canvas& canvas) const override;

  Report report_;
};

}  // namespace kavendor
