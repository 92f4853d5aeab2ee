/*
 * Carries out what the engine asks of objects and layers during a frame. The engine fills the
 * inboxes, then has each object that may act take its events and run its timers. A layer stores
 * its objects by serial and works out the drawing order on demand; a tap searches that order from
 * the front.
 */
#include "engine/object.h"

#include <algorithm>

namespace kavendor {

// The serial is taken here, before a derived constructor creates objects of its own, so that those lie in front.
Object::Object(Layer& layer, std::string_view name, Rect bounds)
    : layer_(layer), name_(name), bounds_(bounds), serial_(layer.next_serial_++) {}

bool Object::destroyed() const { return destroyed_ || layer_.closed_; }

void Object::take_next_event() {
  const std::shared_ptr<const Event> event = std::move(inbox_.front());
  inbox_.pop_front();
  if (const auto* answer = std::get_if<HttpAnswer>(event.get())) {
    on_http(*answer);
  } else {
    on_service(std::get<ServiceEvent>(*event));
  }
}

void Object::run_timers() {
  std::vector<std::function<void()>> due;  // An action may start another timer.
  for (Timer& timer : timers_) {
    if (--timer.frames_left <= 0) due.push_back(std::move(timer.action));
  }
  // Spent timers go before any action runs; a timer that an action starts with 0 frames would
  // otherwise be erased unrun.
  std::erase_if(timers_, [](const Timer& timer) { return timer.frames_left <= 0; });
  for (const auto& action : due) action();
}

void Layer::adopt(std::unique_ptr<Object> object) {
  // An object created within another's constructor is adopted first despite its higher serial, so
  // the outer one is inserted before it.
  const auto place =
      std::ranges::find_if(objects_, [&](const auto& other) { return other->serial_ > object->serial_; });
  objects_.insert(place, std::move(object));
}

Object* Layer::object_at(Point point) const {
  const std::vector<Object*> shown = back_to_front();
  const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](Object* object) { return object->covers(point); });
  return found == shown.rend() ? nullptr : *found;
}

std::vector<Object*> Layer::back_to_front() const {
  std::vector<Object*> shown;
  for (const auto& object : objects_) {
    if (!object->destroyed() && object->visible()) shown.push_back(object.get());
  }
  std::ranges::stable_sort(shown, [](const Object* a, const Object* b) { return a->depth_ > b->depth_; });
  return shown;
}

}  // namespace kavendor
