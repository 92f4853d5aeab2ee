// What every object of the game can reach: the devices, the engine, the record and its save file.
#pragma once

#include <map>
#include <optional>

#include "engine/devices.h"
#include "engine/engine.h"
#include "rules/dice.h"
#include "rules/economy.h"
#include "state/saves.h"
#include "ui/settings.h"

namespace kavendor {

// clang-format off
enum class Sfx {
  tap, back, ok, message, tutorial, level_up, upgrade, skill, gift, reward, buy, sell, build, event, event_report, submit
};
// clang-format on

inline constexpr std::string_view kSaveFailed = "ذخیره بازی انجام نشد";

class Game : public Devices {
 public:
  Game(const Devices& devices, Engine& engine, Settings settings);

  // Does nothing while no sound record is loaded. A failure is posted once, until a save succeeds again.
  // True when the record is on disk.
  bool sc_save();

  // Posts that failure as soon as no other message is pending, so that neither pushes the other aside.
  void tell_of_failed_save();

  // For a state that cannot be played: restarts from the backup copy or, failing that, ends the game with a box.
  void restore_backup();
  void end_with_box(std::string_view text);

  // How a confirmed purchase ends: its refusal is posted, or it is saved and heard; then the screen is built anew.
  void conclude(const std::optional<Refusal>& refusal, Sfx success = Sfx::upgrade);

  // Posts a message and builds the screen anew under it.
  void restart_with(Message message);

  void play(Sfx sfx);
  void play_unless_playing(Sfx sfx);

  // Starts or stops the music, as the record says.
  void sync_music();

  Dice dice();

  // Opens the app store's page of one of the maker's games.
  void open_app_page(std::string_view package);

  Engine& engine;
  const Settings settings;
  GameState state;
  Saves saves;

  // The leaderboard names that have been asked for and not yet answered.
  std::map<RequestId, std::string> php_register;

  // The acknowledgements of paid rewards that the web server has yet to answer, each with its latest try.
  std::map<std::string, RequestId> open_acknowledgements;

 private:
  bool save_failing_ = false;
  bool failure_untold_ = false;
};

}  // namespace kavendor
