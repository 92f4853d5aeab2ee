/*
 * Takes the player from start-up towards the home screen and credits the time away. The settings
 * choose where the seconds come from, the device's counter or the web server, and one object for
 * that source does the crediting and leads on to the next room. The heartbeat is a separate step,
 * where a timed object reports to the server and then goes home.
 */
#include "online/login.h"

#include <utility>

#include "online/waiting_picture.h"
#include "online/web_answers.h"
#include "online/web_requests.h"
#include "rules/regions.h"
#include "rules/tick.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

constexpr int kFramesBetweenTries = kFramesPerSecond;
constexpr int kHeartbeatFrames = 60;

// Reads the time away from the device's minute counter, which the next save restarts.
class LoginOffline : public GameObject {
 public:
  explicit LoginOffline(Place place) : GameObject(place, "login_offline") {
    // The counter is in minutes: 5 of them give 300 seconds.
    const double seconds = game_.native.nx_get_time() * 60;
    if (seconds > 0 && earns_while_away(state_)) {
      credit_time_away(state_, seconds);
      // The credit has to be in the state by now, because this save restarts the counter it was
      // worked out from.
      game_.sc_save();
    }
    game_.engine.go_to(room_home);
  }
};

// Asks the web server for the time away.
class LoginOnline : public GameObject {
 public:
  explicit LoginOnline(Place place) : GameObject(place, "login_online") {
    if (game_.device.is_connected()) {
      request_ = ask_web_server(game_, device_request("/games/kavendor/newlogin.php", game_.device));
      create<WaitingPicture>("در حال اتصال به سرور");
    } else {
      state_.post({"برای افزایش درآمدها در بیرون بازی", "هنگام ورود، باید به اینترنت متصل باشید"});
      game_.engine.go_to_next_room();
    }
  }

 private:
  void on_http(const HttpAnswer& answer) override {
    // A failed request becomes the text "0", so that it takes the same path through admit as a
    // real answer.
    if (answer.id == request_) r_str_ = answer.ok() ? answer.text : "0";
  }

  void update() override {
    // The exchange empties the field as it reads it, so one answer is admitted once, from an
    // update and not from inside the HTTP callback.
    if (const std::optional<std::string> text = std::exchange(r_str_, std::nullopt)) admit(read_seconds_away(*text));
  }

  void admit(double seconds) {
    // No seconds can mean a first visit or a failed request, and online_time_saved tells them
    // apart: while it is unset the player goes on without credit, afterwards the login is tried
    // again. A player who earns nothing while away goes on in either case.
    if (earns_while_away(state_)) {
      if (seconds > 0) {
        state_.online_time_saved = true;
        credit_time_away(state_, seconds);
        game_.sc_save();
      } else if (state_.online_time_saved) {
        return try_again();
      }
    }
    game_.engine.go_to_next_room();
  }

  // The pause comes before the restart, which forgets that there was a try.
  void try_again() {
    game_.dialogs.box("عدم اتصال به سرور. لطفا دوباره امتحان کنید");
    after(kFramesBetweenTries, [this] { game_.engine.restart_game(); });
  }

  RequestId request_ = RequestId::none;
  std::optional<std::string> r_str_;  // The answer, until it has been acted on.
};

class UpdateTime : public GameObject {
 public:
  explicit UpdateTime(Place place) : GameObject(place, "update_time") {
    // The request id is dropped because nothing waits for the answer: the timer alone leads on.
    ask_web_server(game_, device_request("/games/kavendor/newupdate.php", game_.device));
    after(kHeartbeatFrames, [this] { game_.engine.go_to(room_home); });
  }
};

// True when a heartbeat is under way.
bool sc_update_time(Place place) {
  // A heartbeat already running counts as success, and no second request is sent.
  if (place.game.engine.find<UpdateTime>() != nullptr) return true;
  if (!place.game.device.is_connected()) return false;
  place.create<UpdateTime>();
  return true;
}

}  // namespace

void enter_login(Place place) {
  // Comes first, so that neither the lines nor the credit are computed from a record with no next
  // level in it.
  if (place.game.state.xp_next == 0) return place.game.restore_backup();
  refresh_lines(place.game.state);
  if (place.game.settings.login == Login::online) {
    place.create<LoginOnline>();
  } else {
    place.create<LoginOffline>();
  }
}

void enter_heartbeat(Place place) {
  // Without a heartbeat there is no timer to leave this room, so it is left at once.
  if (!sc_update_time(place)) return place.game.engine.go_to(room_home);
  place.create<WaitingPicture>("در حال ورود به کشور");
}

}  // namespace kavendor
