// Plays the real game without a window: the same objects, rules, files, HTTP client and drawing, on a clock that
// advances a thirtieth of a second a frame. An action that cannot be carried out throws std::runtime_error.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "ui/game.h"

namespace kavendor {

// A device whose every answer can be set, and which only notes the pages that it is asked to open.
class FakeDevice : public Device {
 public:
  bool is_connected() const override { return connected; }
  bool is_installed(std::string_view package) const override { return installed.contains(std::string(package)); }
  void open_page(const std::string& url) override { opened.push_back(url); }
  std::optional<DeviceIdentity> identity() const override { return android_identity; }
  std::optional<std::string> Share_getExternalPath() const override { return external_path; }

  bool connected = false;
  std::set<std::string> installed;
  std::vector<std::string> opened;
  std::optional<DeviceIdentity> android_identity;
  std::optional<std::string> external_path;
};

struct DriveOptions {
  std::filesystem::path data;
  std::optional<std::uint32_t> seed;
  double now = 0;
  Settings settings = build_settings();
  float scale = 1;
  int http_silence_ms = 0;                          // After which a request fails; 0 keeps the game's own limit.
  std::function<void(FakeDevice&)> prepare_device;  // Runs before start-up.
};

struct Reachable {
  std::string name;
  int k;
  Rect bounds;
  Point point;  // Where a tap reaches it.
};

struct DrawnText {
  std::string text;
  Rect area;
  Color color;
};

class Driver {
 public:
  explicit Driver(const DriveOptions& options);
  ~Driver();

  void frames(int count);
  void tap(std::string_view name, int k = 0) { hold(name, k, 1); }
  void hold(std::string_view name, int k, int count);
  void at(Point point) { drag(point, point, 0); }
  void drag(Point from, Point to, int count);
  void key(Key key);
  void back() { key(Key::back); }
  void answer(const std::optional<std::string>& text = std::nullopt);
  void dismiss();
  void wait();

  // One frame with exactly this input.
  void step(const Input& input);

  // Frames are drawn only when something asks to see one, since drawing changes nothing.
  void draw();
  std::vector<DrawnText> texts();
  void shot(const std::filesystem::path& file);
  std::size_t rasterised() const;

  std::vector<Reachable> objects();
  std::vector<std::string> sounds();
  std::string dialog();
  std::string_view room() { return game().engine.room().name; }
  bool ended() { return game().engine.ended(); }
  double now() const;

  Game& game();
  GameState& state() { return game().state; }
  FakeDevice& device();

 private:
  struct Rig;

  void close_dialog(bool confirmed);
  std::optional<Point> reach(const Object& object);

  std::unique_ptr<Rig> rig_;
};

}  // namespace kavendor
