// The fixture of tests that play the game through the driver.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/driver.h"
#include "drive/samples.h"
#include "ui/rooms.h"

namespace kavendor {

class Scenario : public testing::Test {
 protected:
  // Launches on whatever the folder holds, that long after the last launch stopped, and runs the first frame.
  void launch(double seconds_away = 0);

  // Launches from a save of that game.
  void start(const SavedState& state = free_game());

  // Straight to a screen, for tests that are not about the way there.
  void enter(RoomId room);

  // The record as the save file has it.
  SavedState saved() const;

  // Whether the screen has that line: a Persian one given in reading order, or a number as it stands.
  bool shows(std::string_view line) { return color_of(line).has_value(); }
  std::optional<Color> color_of(std::string_view line);

  // How many objects of that name a tap can reach.
  int reachable(std::string_view name);

  // Taps the message away, and gives back its lines.
  Message take_message();

  // Waits for the tutorial page's OK, and taps it.
  void read_page();

  GameState& state() { return game->state(); }

  TempFolder folder;
  DriveOptions options{.data = folder.path(), .seed = 1, .now = kSummerNoon};
  std::optional<Driver> game;
};

void PrintTo(const Message& message, std::ostream* out);

}  // namespace kavendor
