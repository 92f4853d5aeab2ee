// Runs one room of objects at a time. A frame delivers events, then input, then updates; drawing changes nothing.
// A change of room takes effect between those phases, and from the moment it is asked for the old room hears no more.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace kavendor {

inline constexpr int kFramesPerSecond = 30;

// What lies between an open board and the screen under it.
inline constexpr Color kVeil = kBlack.faded(0.85F);

struct RoomId {
  std::string_view name;

  bool operator==(const RoomId&) const = default;
};

struct Room {
  RoomId id;
  std::function<void(Layer&)> build;
};

class Engine {
 public:
  Engine(Canvas& canvas, Http& http, Services& services) : canvas_(canvas), http_(http), services_(services) {}

  // Enters the first room. The order of `rooms` is the screen order.
  void start(std::vector<Room> rooms);
  void stop() { layers_.clear(); }
  void step(const Input& input);
  void draw();

  // Carries out what was asked for outside a frame, as by the answer to a dialog.
  void settle();

  void go_to(RoomId room);
  void go_to_next_room() { request(room_ + 1); }
  void restart_room() { request(room_); }
  void restart_game() { request(0); }
  void end_game() { ended_ = true; }

  RoomId room() const { return rooms_.at(room_).id; }
  bool leaving() const { return next_room_.has_value() || ended_; }
  bool ended() const { return ended_; }

  // Freezes the room under a new, empty layer.
  Layer& open_layer(Handle<Object> owner = {});

  // The room's objects, frozen ones too, from the bottom layer up and oldest first.
  std::vector<Object*> objects() const;

  // The object that a press there would reach.
  Object* object_at(Point point) const;

  template <class T>
  T* find() const {
    for (Object* object : objects()) {
      if (auto* found = dynamic_cast<T*>(object)) return found;
    }
    return nullptr;
  }

  // The screen as a PNG file.
  std::string screenshot();

 private:
  void request(std::size_t room);
  const Layer& top_layer() const;
  bool acts(const Object& object) const;

  void deliver_events();
  void deliver_keys(const std::vector<Key>& keys);
  void deliver_pointer(const Input& input);
  bool meant_for_another(const Object& target) const;
  void release_pointer();
  void update_objects();

  void take_stills();
  void draw_layer(const Layer& layer);

  Canvas& canvas_;
  Http& http_;
  Services& services_;
  std::vector<Room> rooms_;
  std::size_t room_ = 0;
  std::optional<std::size_t> next_room_;
  bool ended_ = false;
  std::vector<std::unique_ptr<Layer>> layers_;
  Handle<Object> pressed_;
  Handle<Object> last_tapped_;
  std::string last_tapped_name_;
};

}  // namespace kavendor
