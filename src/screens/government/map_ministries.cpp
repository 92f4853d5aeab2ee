// The ministry whose buildings in a region the player wants to see.
#include <fmt/core.h>

#include "rules/names.h"
#include "screens/government/ministry_list.h"
#include "screens/government/screens.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

class RegionMinistries : public Screen {
 public:
  // The list gets every ministry, in the order of kMinistries.
  explicit RegionMinistries(Place place) : Screen(place, "map_ministries_controller", room_map_city) {
    const std::vector all(kMinistries.begin(), kMinistries.end());
    create_ministry_list(place, "map_ministries_ministry", all, [this](int ministry) {
      // Stored before the room changes, since the building table reads it while it is built. The
      // region's index is left as the map set it, so the table finds both in the state.
      state_.map_ministry_index = ministry;
      game_.engine.go_to(room_map_buildings);
    });
  }

 private:
  void draw(Canvas& canvas) const override {
    draw_label(canvas, fmt::format("ساختمان های بخش {}", sc_get_name_city(state_.map_city_index)), kTitleRow, kTitle);
  }
};

}  // namespace

void enter_map_ministries(Place place) { place.create<RegionMinistries>(); }

}  // namespace kavendor
