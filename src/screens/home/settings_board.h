#pragma once

#include "ui/board.h"

namespace kavendor {

// Stands idle on the home screen until it is opened; then it owns the settings board and its two confirmations.
class SettingsController : public GameObject {
 public:
  explicit SettingsController(Place place) : GameObject(place, "home_settings_controller") {}

  void open();

 private:
  void on_key(Key key) override;

  void ask_for_gift_code();
  void ask_to_save();
  void ask_to_load();
  void confirm(Question question);

  Handle<Panel> board_;
};

}  // namespace kavendor
