#include "online/login.h"

#include "rules/regions.h"
#include "rules/tick.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

// Reads the time away from the device's minute counter.
class LoginOffline : public GameObject {
 public:
  explicit LoginOffline(Place place) : GameObject(place, "login_offline") {
    const double seconds = game_.native.nx_get_time() * 60;
    game_.native.nx_set_time(0);
    if (seconds > 0 && earns_while_away(state_)) {
      credit_time_away(state_, seconds);
      game_.sc_save();
    }
    game_.engine.go_to(room_home);
  }
};

}  // namespace

void enter_login(Place place) {
  if (place.game.state.xp_next == 0) return place.game.restore_backup();
  refresh_lines(place.game.state);
  place.create<LoginOffline>();
}

}  // namespace kavendor
