// The game's window: its canvas, its input, and the loop that keeps 30 frames a second.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/input.h"
#include "platform/sdl_canvas.h"

namespace kavendor {

class Window {
 public:
  explicit Window(const std::filesystem::path& assets);

  Canvas& canvas() { return canvas_; }

  // Calls `step` for every frame and `draw` whenever there is time, until `step` gives false or the window is closed.
  void run(const std::function<bool(const Input&)>& step, const std::function<void()>& draw);

 private:
  struct Library : Interface {
    Library();
    ~Library() override { SDL_Quit(); }
  };

  // Nothing once the window has been closed.
  std::optional<Input> read_input();
  Point to_screen(int x, int y) const;

  Library library_;
  Sdl<SDL_Window> window_;
  Sdl<SDL_Renderer> renderer_;
  SdlCanvas canvas_;
  std::optional<Point> held_;
};

}  // namespace kavendor
