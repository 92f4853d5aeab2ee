#pragma once

#include "platform/desktop.h"
#include "ui/game.h"

namespace kavendor {

// The whole game on the desktop, with or without a window. Constructing it runs start-up.
class App {
 public:
  App(const Host& host, const Settings& settings);
  ~App() { game_.engine.stop(); }  // The objects go before the game that they refer to.

  Desktop& desktop() { return desktop_; }
  Game& game() { return game_; }

 private:
  Desktop desktop_;
  Game game_;
};

}  // namespace kavendor
