// The first of the three choices that lead to the build screen: the ministry.
#include "rules/cabinet.h"

#include "screens/government/ministry_list.h"
#include "screens/government/screens.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

class Cabinet : public Screen {
 public:
  explicit Cabinet(Place place) : Screen(place, "cabinet_controller", kBackAsksToExit) {
    create_ministry_list(place, "cabinet_ministry", offered_ministries(state_), [this](int ministry) {
      state_.cabinet_ministry_index = ministry;
      game_.engine.go_to(room_cabinet_ministry);
    });
  }

 private:
  void draw(Canvas& canvas) const override { draw_label(canvas, "کابینه", kTitleRow, kTitle); }
};

}  // namespace

void enter_cabinet(Place place) { place.create<Cabinet>(); }

}  // namespace kavendor
