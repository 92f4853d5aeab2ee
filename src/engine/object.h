// Objects, and the layers they stand on.
//
// A room is a stack of layers: the screen itself at the bottom, and one more for each open board or overlay. Only the
// top layer is active. The others are frozen, and show only in the still behind it; closing a layer therefore
// reactivates exactly what opening it froze.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/canvas.h"
#include "engine/http.h"
#include "engine/input.h"
#include "engine/services.h"

namespace kavendor {

class Layer;

class Object : public Interface {
 public:
  // An object without bounds takes no taps.
  Object(Layer& layer, std::string_view name, Rect bounds = {});

  const std::string& name() const { return name_; }
  Rect bounds() const { return bounds_; }
  Layer& layer() const { return layer_; }

  // A hidden object is neither drawn nor tapped, but still updated.
  virtual bool visible() const { return true; }
  virtual bool covers(Point point) const { return bounds_.contains(point); }

  // The object acts no more from now on, and is deleted between two phases of the frame.
  void destroy() { destroyed_ = true; }
  bool destroyed() const;

 protected:
  virtual void update() {}
  virtual void draw(Canvas& /*canvas*/) const {}

  // A press goes to the topmost object that covers it. That object then gets `on_hold` on every frame of the press,
  // the first included, wherever the pointer moves.
  virtual void on_tap(Point /*point*/) {}
  virtual void on_hold(Point /*point*/) {}
  bool pressed() const { return pressed_; }

  virtual void on_key(Key /*key*/) {}

  // Answers and events reach every object of the room; a frozen one gets them when it is active again.
  virtual void on_http(const HttpAnswer& /*answer*/) {}
  virtual void on_service(const ServiceEvent& /*event*/) {}

  // Runs `action` once the object has been active for that many more frames.
  void after(int frames, std::function<void()> action) { timers_.push_back({frames, std::move(action)}); }

  // Deeper objects lie behind; at equal depth the older one does.
  void set_depth(int depth) { depth_ = depth; }

  // Keeps updates, keys and events coming whatever opens over the object.
  void never_freeze() { never_frozen_ = true; }

 private:
  friend class Engine;
  friend class Layer;
  template <class T>
  friend class Handle;

  using Event = std::variant<HttpAnswer, ServiceEvent>;
  struct Timer {
    int frames_left;
    std::function<void()> action;
  };

  void take_next_event();
  void run_timers();

  Layer& layer_;
  std::string name_;
  Rect bounds_;
  int serial_;
  int depth_ = 0;
  bool destroyed_ = false;
  bool never_frozen_ = false;
  bool pressed_ = false;
  std::vector<Timer> timers_;
  std::deque<std::shared_ptr<const Event>> inbox_;
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

// Refers to an object that may be gone, and can say so.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), life_(object.life_) {}

  T* get() const { return life_.expired() || object_->destroyed() ? nullptr : object_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> life_;
};

class Layer {
 public:
  // `owner`, if any, stays active while this is the top layer, though it is drawn and tapped no more.
  explicit Layer(Handle<Object> owner = {}) : owner_(std::move(owner)) {}

  // The new object takes part from the next phase of the frame on.
  template <class T, class... Arguments>
  T& create(Arguments&&... arguments) {
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& created = *object;
    adopt(std::move(object));
    return created;
  }

  // The topmost object of this layer that is shown there.
  Object* object_at(Point point) const;

  // Destroys every object of the layer.
  void close() { closed_ = true; }

 private:
  friend class Engine;
  friend class Object;

  void adopt(std::unique_ptr<Object> object);
  std::vector<Object*> back_to_front() const;

  std::vector<std::unique_ptr<Object>> objects_;  // Oldest first.
  Handle<Object> owner_;
  std::unique_ptr<Still> still_;
  int next_serial_ = 0;
  bool closed_ = false;
};

}  // namespace kavendor
