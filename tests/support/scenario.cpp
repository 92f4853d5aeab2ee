/*
 * Drives a whole game for a test: a state goes to disk as a signed save, a new driver loads it,
 * and the checks read the screen, the live state or the file.
 */
#include "support/scenario.h"

#include "text/persian.h"

namespace kavendor {

void Scenario::launch(double seconds_away) {
  // The old game's clock must be read first, because emplace destroys that game before it builds
  // the next.
  options.now = (game ? game->now() : options.now) + seconds_away;
  game.emplace(options);
  game->frames(1);
}

void Scenario::start(const SavedState& state) {
  folder.write(kSaveFile, signed_save(state));
  launch();
}

void Scenario::enter(RoomId room) {
  game->game().engine.go_to(room);
  game->frames(1);
}

SavedState Scenario::saved() const {
  return std::get<SaveMap>(sc_load_data(options.settings.save_key, folder.read(kSaveFile).value(), 0)).state;
}

std::optional<Color> Scenario::color_of(std::string_view line) {
  for (const DrawnText& drawn : game->texts()) {
    if (drawn.text == line || drawn.text == sc_persian(line)) return drawn.color;
  }
  return std::nullopt;
}

int Scenario::reachable(std::string_view name) {
  return static_cast<int>(std::ranges::count(game->objects(), name, &Reachable::name));
}

Message Scenario::take_message() {
  // The lines are copied before the tap, which takes the message away.
  Message message{state().message, state().message2};
  game->tap("ui_message_ok");
  return message;
}

void Scenario::read_page() {
  game->frames(54);
  game->tap("ui_tutorial_ok");
}

void PrintTo(const Message& message, std::ostream* out) { *out << message.first << " | " << message.second; }

}  // namespace kavendor
