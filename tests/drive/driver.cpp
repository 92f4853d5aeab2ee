/*
 * Runs the app on a software renderer, a clock that counts frames and a sound player that only
 * takes notes. Input reaches the desktop through step(), one frame at a time; taps and holds first
 * look up an object by name, and are sent only to a point where the engine would find that object.
 * Drawing is separate: draw() paints one frame afresh, and texts() and shot() read their results
 * from it.
 */
#include "drive/driver.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "app/app.h"
#include "platform/assets.h"
#include "platform/disk_files.h"
#include "platform/sdl_canvas.h"

namespace kavendor {
namespace {

constexpr int kFramesAfterPress = 3;
constexpr int kFramesAfterKey = 4;

class FrameClock : public Clock {
 public:
  explicit FrameClock(double start) : start_(start) {}
  // Worked out from the whole count, not added up frame by frame, so rounding does not build up:
  // 45 frames at 30 a second give start + 1.5.
  double now() const override { return start_ + static_cast<double>(frames) / kFramesPerSecond; }

  long frames = 0;

 private:
  double start_;
};

class SoundLog : public Sound {
 public:
  explicit SoundLog(const Clock& clock) : clock_(clock) {}

  // A single sound counts as playing for 0.2 seconds, which is 6 frames at 30 a second; a loop
  // does so until it is stopped.
  void play(std::string_view name) override { start(name, 0.2); }
  void loop(std::string_view name) override { start(name, INFINITY); }
  void stop(std::string_view name) override { ends_.erase(std::string(name)); }
  bool is_playing(std::string_view name) const override {
    const auto found = ends_.find(std::string(name));
    return found != ends_.end() && clock_.now() < found->second;
  }

  std::vector<std::string> played;

 private:
  // The log keeps every start, repeats included, while ends_ holds one entry a name, so starting a
  // sound again renews its end.
  void start(std::string_view name, double seconds) { ends_[played.emplace_back(name)] = clock_.now() + seconds; }

  const Clock& clock_;
  std::map<std::string, double> ends_;
};

// Notes the lines that go onto the screen, and not those that go into a still.
class TextLog : public SdlCanvas {
 public:
  using SdlCanvas::SdlCanvas;

  void text(std::string_view line, Rect area, const TextStyle& style) override {
    drawn.push_back({std::string(line), area, style.color});
    SdlCanvas::text(line, area, style);
  }

  std::unique_ptr<Still> take_still(const std::function<void()>& paint) override {
    const std::size_t before = drawn.size();
    std::unique_ptr<Still> still = SdlCanvas::take_still(paint);
    // Painting a still passes through text() as well, so the list is cut back to its earlier
    // length.
    drawn.resize(before);
    return still;
  }

  std::vector<DrawnText> drawn;
};

// The device is connected if a server is set, unless prepare_device, which runs afterwards,
// decides otherwise.
FakeDevice& prepared(FakeDevice& device, const DriveOptions& options) {
  device.connected = !options.settings.web_server.empty();
  if (options.prepare_device) options.prepare_device(device);
  return device;
}

HttpLimits http_limits(const DriveOptions& options) {
  HttpLimits limits;
  if (options.http_silence_ms > 0) limits.silent_time = std::chrono::milliseconds(options.http_silence_ms);
  return limits;
}

}  // namespace

// The order of the members matters, since they are built from top to bottom and destroyed in
// reverse. The renderer needs the surface, the sound needs the clock, and the app, which uses the
// rest, must come last. The device is prepared while the app's arguments are being made, and so
// before the app starts.
struct Driver::Rig {
  explicit Rig(const DriveOptions& options)
      : files(options.data),
        surface(own(SDL_CreateRGBSurfaceWithFormat(0, kScreen.w * options.scale, kScreen.h * options.scale, 32,
                                                   SDL_PIXELFORMAT_RGB888),
                    "create the screen")),
        renderer(own(SDL_CreateSoftwareRenderer(surface.get()), "create the renderer")),
        canvas(renderer.get(), find_assets()),
        clock(options.now),
        sound(clock),
        app({canvas, sound, files, clock, prepared(device, options), options.seed, http_limits(options)},
            options.settings) {}

  DiskFiles files;
  Sdl<SDL_Surface> surface;
  Sdl<SDL_Renderer> renderer;
  TextLog canvas;
  FrameClock clock;
  SoundLog sound;
  FakeDevice device;
  App app;
};

Driver::Driver(const DriveOptions& options) : rig_(std::make_unique<Rig>(options)) {}
// Defined here because the unique_ptr needs the complete Rig to delete it.
Driver::~Driver() = default;

Game& Driver::game() { return rig_->app.game(); }
FakeDevice& Driver::device() { return rig_->device; }
double Driver::now() const { return rig_->clock.now(); }
std::size_t Driver::rasterised() const { return rig_->canvas.rasterised(); }
// Empties the log, so each call gives only the sounds started since the one before.
std::vector<std::string> Driver::sounds() { return std::exchange(rig_->sound.played, {}); }

std::string Driver::dialog() {
  const Dialog* const open = rig_->app.desktop().dialogs().current();
  return open != nullptr ? open->text : "";
}

void Driver::step(const Input& input) {
  // The clock moves first, so that the frame already sees its new time.
  ++rig_->clock.frames;
  rig_->app.desktop().step(input);
}

void Driver::frames(int count) {
  for (int i = 0; i < count && !ended(); ++i) step({});
}

void Driver::hold(std::string_view name, int k, int count) {
  int seen = 0;
  for (const Object* object : game().engine.objects()) {
    // `seen` grows only on a matching name, so k counts objects of that name from 0: for k = 1 the
    // first match is passed over and the second is used.
    if (object->name() != name || seen++ != k) continue;
    const std::optional<Point> point = reach(*object);
    if (!point) throw std::runtime_error(fmt::format("{} {} is hidden, frozen or covered", name, k));
    // The press itself is the first frame held, hence one less. A tap has count 1 and adds no held
    // frame.
    return drag(*point, *point, count - 1);
  }
  throw std::runtime_error(fmt::format("there is no {} {} in {}", name, k, room()));
}

// The pointer jumps to `to` in one frame, without points between. The frames without input at the
// end are the release, so a tap takes 1 + 0 + 3 = 4 frames.
void Driver::drag(Point from, Point to, int count) {
  step({.press = from, .held = from});
  for (int i = 0; i < count; ++i) step({.held = to});
  frames(kFramesAfterPress);
}

void Driver::key(Key key) {
  step({.keys = {key}});
  frames(kFramesAfterKey - 1);
}

void Driver::answer(const std::optional<std::string>& text) {
  // Without a text the entry stays as the dialog has it. If no dialog is open, close_dialog() is
  // what throws.
  if (Dialog* const open = rig_->app.desktop().dialogs().current(); open != nullptr && text) open->entry = *text;
  close_dialog(true);
}

void Driver::dismiss() { close_dialog(false); }

void Driver::close_dialog(bool confirmed) {
  WindowDialogs& dialogs = rig_->app.desktop().dialogs();
  if (dialogs.current() == nullptr) throw std::runtime_error("no dialog is open");
  dialogs.close(confirmed);
  frames(kFramesAfterKey);
}

void Driver::wait() {
  rig_->app.desktop().http().finish();
  frames(kFramesAfterKey);
}

// The middle of the object if that reaches it, and otherwise the point nearest to the middle that does.
std::optional<Point> Driver::reach(const Object& object) {
  const Engine& engine = game().engine;
  const Rect bounds = object.bounds();
  const Point middle = bounds.centre();
  // An open dialog puts every object out of reach, and so does the end of the game.
  if (bounds.w <= 0 || !object.visible() || ended() || !dialog().empty()) return std::nullopt;
  if (engine.object_at(middle) == &object) return middle;

  // Tries a grid 12 units apart that starts 6 inside the edge: an object 30 wide at x = 0 is tried
  // at 6 and 18. The map sorts the points by their distance from the middle and keeps those with
  // equal distances.
  constexpr float kStep = 12;
  std::multimap<float, Point> by_distance;
  for (float y = bounds.y + kStep / 2; y < bounds.bottom(); y += kStep) {
    for (float x = bounds.x + kStep / 2; x < bounds.right(); x += kStep) {
      if (object.covers({x, y})) by_distance.emplace(std::hypot(x - middle.x, y - middle.y), Point{x, y});
    }
  }
  for (const auto& [distance, point] : by_distance) {
    if (engine.object_at(point) == &object) return point;
  }
  return std::nullopt;
}

std::vector<Reachable> Driver::objects() {
  std::vector<Reachable> reachable;
  std::map<std::string, int> seen;
  const std::vector<Object*> all = game().engine.objects();
  for (const Object* object : all) {
    // Counted before anything is left out, so that k is the number hold() expects even if earlier
    // objects of that name cannot be reached.
    const int k = seen[object->name()]++;
    // Only objects on the same layer as the last one in the list are reported.
    if (&object->layer() != &all.back()->layer()) continue;
    if (const auto point = reach(*object)) reachable.push_back({object->name(), k, object->bounds(), *point});
  }
  return reachable;
}

void Driver::draw() {
  // Cleared first, so that the list holds the lines of this frame alone.
  rig_->canvas.drawn.clear();
  rig_->canvas.begin_frame();
  rig_->app.desktop().draw();
  // Presenting completes the drawing on the surface, from which shot() saves its picture.
  SDL_RenderPresent(rig_->renderer.get());
}

std::vector<DrawnText> Driver::texts() {
  draw();
  return rig_->canvas.drawn;
}

void Driver::shot(const std::filesystem::path& file) {
  draw();
  if (IMG_SavePNG(rig_->surface.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace kavendor
