/*
 * Opens the window and turns SDL's events into Input for a game that advances in fixed steps.
 * run() calls step once for each frame that has come due, with freshly read input, and then draws
 * once, so slow drawing costs pictures and not game time, up to a limit. The held pointer outlives
 * a single read, while presses, keys and typed text belong to the one step that receives them.
 * Pointer positions go from window points to output pixels and then, through the canvas, to screen
 * units.
 */
#include "platform/window.h"

#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"

namespace kavendor {
namespace {

using Time = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
constexpr int kMostFramesBehind = 5;
constexpr float kLargestShareOfDisplay = 0.9;

Sdl<SDL_Window> open_window(const std::filesystem::path& assets) {
  float scale = 1;
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    // Only ever shrinks: if kScreen is 800 high, a usable height of 720 gives 0.9 * 720 / 800 =
    // 0.81.
    scale = std::min(1.F, kLargestShareOfDisplay * display.h / kScreen.h);
  }
  Sdl<SDL_Window> window =
      own(SDL_CreateWindow("Kavendor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreen.w * scale,
                           kScreen.h * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          "open a window");
  SDL_SetWindowMinimumSize(window.get(), kScreen.w / 2, kScreen.h / 2);
  // An icon that cannot be loaded is passed over, as the window works without one.
  if (const Sdl<SDL_Surface> icon{IMG_Load((assets / "art/emblem").concat(".svg").c_str())}) {
    SDL_SetWindowIcon(window.get(), icon.get());
  }
  return window;
}

// Letters are known by their place on the keyboard, so that T and P work in a Persian layout too.
void read_key(const SDL_KeyboardEvent& event, Input& input) {
  const SDL_Scancode code = event.keysym.scancode;
  // Comes before the test for repeats, so that holding the key goes on deleting. The other keys
  // count once for each time they are pressed.
  if (code == SDL_SCANCODE_BACKSPACE) input.keys.push_back(Key::backspace);
  if (event.repeat != 0) return;

  const bool control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  if (control && code == SDL_SCANCODE_V) input.typed += own(SDL_GetClipboardText(), "read the clipboard").get();
  // With Ctrl or the GUI key held, a letter is a shortcut and must not count as T or P.
  if (control) return;

  if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) input.keys.push_back(Key::back);
  if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) input.keys.push_back(Key::enter);
  if (code == SDL_SCANCODE_T) input.keys.push_back(Key::t);
  if (code == SDL_SCANCODE_P) input.keys.push_back(Key::p);
}

}  // namespace

Window::Library::Library() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // A finger comes as the left mouse button.
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, "300");
  SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "12");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen") log("no display was found: the game runs unseen");

  // Without a graphics card OpenGL is emulated, at several times the memory and the time of SDL's own renderer.
  if (driver != "wayland" && !std::filesystem::exists("/dev/dri")) {
    // SDL reads this hint when a renderer is created, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

Window::Window(const std::filesystem::path& assets)
    : window_(open_window(assets)),
      renderer_(own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE), "draw in the window")),
      canvas_(renderer_.get(), assets) {
  SDL_StartTextInput();
}

void Window::run(const std::function<bool(const Input&)>& step, const std::function<void()>& draw) {
  for (Time::time_point due = Time::now();; std::this_thread::sleep_until(due)) {
    // After a stall the lost time is let go, rather than raced through.
    const Time::time_point now = Time::now();
    // Runs every step that is due. After a long stall due moves up to five frames before now, so
    // at most six steps run, and due ends in the future as the time to sleep until.
    for (due = std::max(due, now - kMostFramesBehind * kFrame); due <= now; due += kFrame) {
      const std::optional<Input> input = read_input();
      if (!input || !step(*input)) return;
    }
    // A minimised window is not drawn, but its steps go on.
    if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) continue;
    canvas_.begin_frame();
    draw();
    SDL_RenderPresent(renderer_.get());
  }
}

std::optional<Input> Window::read_input() {
  Input input;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT: return std::nullopt;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // An Input holds one press. When both clicks of a double click arrive in the same read,
        // the second only replaces the first, since no step has seen that one yet.
        input.press_again = event.button.clicks > 1 && !input.press;
        input.press = held_ = to_screen(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        // The press stays in the input, so a click that begins and ends within one read still
        // counts.
        if (event.button.button == SDL_BUTTON_LEFT) held_.reset();
        break;
      case SDL_MOUSEMOTION:
        if (held_) held_ = to_screen(event.motion.x, event.motion.y);
        break;
      case SDL_KEYDOWN: read_key(event.key, input); break;
      case SDL_TEXTINPUT: input.typed += event.text.text; break;
      case SDL_RENDER_TARGETS_RESET:
      // The textures or their contents are gone, so cached sprites are dropped and stills become
      // stale.
      case SDL_RENDER_DEVICE_RESET: canvas_.forget(); break;
      default: break;
    }
  }
  input.held = held_;
  return input;
}

// On a dense display the window is measured in points and its output in pixels.
Point Window::to_screen(int x, int y) const {
  int points = 1;
  int pixels = 1;
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
  // A window 480 points wide with 960 pixels of output has density 2. The ratio of the widths
  // serves both axes.
  const float density = static_cast<float>(pixels) / static_cast<float>(points);
  return canvas_.to_screen(x * density, y * density);
}

}  // namespace kavendor
