/*
 * Takes the game from launch to the next room with a loaded save. Without a save, Load writes a
 * new one and restarts the room, and the next Load finds it and reads it. After reading, it fits
 * the state to the settings and starts the services before it moves on.
 */
#include "app/load.h"

#include "text/unicode.h"

namespace kavendor {
namespace {

class Load : public GameObject {
 public:
  explicit Load(Place place) : GameObject(place, "load") {
    game_.saves.close();
    if (game_.saves.exist()) {
      load();
    } else if (game_.saves.write_new_game()) {
      game_.engine.restart_room();
    } else {
      game_.end_with_box(kSaveFailed);
    }
  }

 private:
  void load() {
    std::variant<SavedState, LoadError> loaded = game_.saves.load();
    if (const auto* error = std::get_if<LoadError>(&loaded)) {
      // Both ways out leave state_ as it was. A wrong signature ends the game, with a box that
      // blames hacking; the other errors go to the backup.
      if (*error != LoadError::wrong_signature) return game_.restore_backup();
      return game_.end_with_box("به دلیل هک بازی، ورود به بازی امکان پذیر نیست");
    }

    state_ = {std::get<SavedState>(std::move(loaded))};
    game_.php_register.clear();
    // Must follow the assignment to state_, or the save's own value would replace the edition from
    // the settings.
    state_.publish_market = game_.settings.edition;
    state_.golden_account = state_.publish_market == Edition::operator_;
    start_services();
    if (const std::optional<std::string> external = game_.device.Share_getExternalPath()) {
      state_.shareFolder = *external + "/Kavendor/";
      game_.files.create_folder(state_.shareFolder);
    }
    if (text_length(state_.user_id) != kAccountIdLength) state_.user_id.clear();
    game_.engine.go_to_next_room();
  }

  void start_services() {
    const Settings& settings = game_.settings;
    game_.services.tapsell_initialize(settings.tapsell_key);
    game_.services.oneSignal_init(settings.onesignal_sender, settings.onesignal_app, 0, 0, 0);
    game_.services.InitializeTapligh(settings.tapligh_token);
    game_.native.nx_game_start(60);
  }
};

}  // namespace

void enter_start(Place place) { place.create<Load>(); }

}  // namespace kavendor
