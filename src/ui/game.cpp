/*
 * Holds the steps that screens share: saving, reporting a failed save, ending a purchase and
 * playing sounds. `conclude` either posts the refusal or saves and plays a sound, and in both
 * cases the room is built anew. `sc_save` only notes a failure; `tell_of_failed_save` posts it
 * later, once no other message waits.
 */
#include "ui/game.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/random.h"

namespace kavendor {
namespace {

constexpr Indexed<std::string_view, Sfx::tap, Sfx::submit> kSfxNames{
    "tap",  "back",   "ok",  "message", "tutorial", "level_up", "upgrade",      "skill",
    "gift", "reward", "buy", "sell",    "build",    "event",    "event_report", "submit"};
constexpr std::string_view kMusic = "music";

}  // namespace

// `saves` takes the key from the member, because the parameter of the same name has been moved
// from by then.
Game::Game(const Devices& devices, Engine& engine, Settings settings)
    : Devices(devices), engine(engine), settings(std::move(settings)), saves(files, clock, this->settings.save_key) {}

bool Game::sc_save() {
  if (!saves.open()) return false;
  const bool saved = saves.save(state);
  if (saved) native.nx_set_time(0);  // The time away counts from the state that is on disk.
  if (!saved && !save_failing_) log("cannot write", kSaveFile);
  // Set at the first failure of a series and kept until it is told; a success clears it. This
  // needs the old value of `save_failing_`, so it must come before the next line.
  failure_untold_ = !saved && (failure_untold_ || !save_failing_);
  save_failing_ = !saved;
  return saved;
}

void Game::tell_of_failed_save() {
  if (!failure_untold_ || !state.message.empty()) return;
  failure_untold_ = false;
  state.post({std::string(kSaveFailed)});
}

void Game::restore_backup() {
  if (saves.sc_backup_load()) return engine.restart_game();
  end_with_box("فایل ذخیره بازی آسیب دیده است و بازیابی آن ممکن نیست");
}

void Game::end_with_box(std::string_view text) {
  // Closed first, so that `sc_save` writes nothing while the box is up.
  saves.close();
  dialogs.blocking_box(std::string(text), [this] { engine.end_game(); });
}

void Game::conclude(const std::optional<Refusal>& refusal, Sfx success) {
  // A refused purchase is neither saved nor given the success sound.
  if (refusal) return restart_with(*refusal);
  sc_save();
  play(success);
  engine.restart_room();
}

void Game::restart_with(Message message) {
  state.post(std::move(message));
  engine.restart_room();
}

void Game::play(Sfx sfx) {
  if (state.sound) sound.play(kSfxNames[sfx]);
}

void Game::play_unless_playing(Sfx sfx) {
  if (!sound.is_playing(kSfxNames[sfx])) play(sfx);
}

void Game::sync_music() {
  if (state.music == sound.is_playing(kMusic)) return;
  if (state.music) {
    sound.loop(kMusic);
  } else {
    sound.stop(kMusic);
  }
}

void Game::open_app_page(std::string_view package) {
  device.open_page(fmt::format("{}/app/{}/?l=fa", settings.store, package));
}

Dice Game::dice() {
  // The functions hold `this`, so the dice must not outlive the game.
  return {[this] { random.reseed(); }, [this](int low, int high) { return random.whole(low, high); },
          [this](double from, double to) { return random.real(from, to); }};
}

}  // namespace kavendor
