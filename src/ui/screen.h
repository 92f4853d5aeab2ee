// The controller of a screen: it builds the screen's objects, holds what the player has picked, and answers the back
// key.
#pragma once

#include <optional>

#include "ui/button.h"
#include "ui/rooms.h"

namespace kavendor {

// The back key of the five footer screens.
inline constexpr std::optional<RoomId> kBackAsksToExit;

// Comes with the top bar and the footer.
class Screen : public GameObject {
 public:
  Screen(Place place, std::string_view name, std::optional<RoomId> back_to, Rect bounds = {});

 protected:
  // The back sound has already been played.
  virtual void on_back();

  // A button's action.
  Action going_to(RoomId room) const {
    return [&engine = game_.engine, room] { engine.go_to(room); };
  }

 private:
  void on_key(Key key) final;

  std::optional<RoomId> back_to_;
};

}  // namespace kavendor
