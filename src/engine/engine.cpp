#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kavendor {

void Engine::start(std::vector<Room> rooms) {
  rooms_ = std::move(rooms);
  restart_game();
  settle();
}

void Engine::step(const Input& input) {
  settle();
  deliver_events();
  settle();
  const Layer* const seen = layers_.back().get();
  deliver_keys(input.keys);
  if (&top_layer() == seen) deliver_pointer(input);
  settle();
  update_objects();
  settle();
}

void Engine::go_to(RoomId room) {
  const auto found = std::ranges::find(rooms_, room, &Room::id);
  if (found == rooms_.end()) throw std::logic_error("no such room: " + std::string(room.name));
  request(found - rooms_.begin());
}

void Engine::request(std::size_t room) {
  if (next_room_ != 0) next_room_ = room;  // Nothing overrules a restart of the whole game.
}

void Engine::settle() {
  while (next_room_ && !ended_) {
    room_ = *std::exchange(next_room_, std::nullopt);
    layers_.clear();
    rooms_.at(room_).build(open_layer());
  }

  const auto closed = [](const auto& layer) { return layer->closed_; };
  for (auto layer = std::ranges::find_if(layers_, closed); layer != layers_.end(); ++layer) (*layer)->still_.reset();
  std::erase_if(layers_, closed);
  for (const auto& layer : layers_) {
    std::erase_if(layer->objects_, [](const auto& object) { return object->destroyed_; });
  }
}

Layer& Engine::open_layer(Handle<Object> owner) {
  release_pointer();
  return *layers_.emplace_back(std::make_unique<Layer>(std::move(owner)));
}

const Layer& Engine::top_layer() const {
  return **std::find_if(layers_.rbegin(), layers_.rend() - 1, [](const auto& layer) { return !layer->closed_; });
}

bool Engine::acts(const Object& object) const {
  if (leaving() || object.destroyed()) return false;
  const Layer& top = top_layer();
  return object.never_frozen_ || &object.layer_ == &top || top.owner_.get() == &object;
}

std::vector<Object*> Engine::objects() const {
  std::vector<Object*> all;
  for (const auto& layer : layers_) {
    for (const auto& object : layer->objects_) {
      if (!object->destroyed()) all.push_back(object.get());
    }
  }
  return all;
}

Object* Engine::object_at(Point point) const { return top_layer().object_at(point); }

void Engine::deliver_events() {
  const std::vector<Object*> listeners = objects();
  const auto post = [&](Object::Event event) {
    const auto shared = std::make_shared<const Object::Event>(std::move(event));
    for (Object* object : listeners) object->inbox_.push_back(shared);
  };
  for (HttpAnswer& answer : http_.poll()) post(std::move(answer));
  for (ServiceEvent& event : services_.poll()) post(std::move(event));

  for (Object* object : listeners) {
    while (!object->inbox_.empty() && acts(*object)) object->take_next_event();
  }
}

void Engine::deliver_keys(const std::vector<Key>& keys) {
  for (const Key key : keys) {
    for (Object* object : objects()) {
      if (acts(*object)) object->on_key(key);
    }
  }
}

void Engine::deliver_pointer(const Input& input) {
  if (input.press || !input.held) release_pointer();
  if (leaving()) return;
  Object* const target = input.press ? object_at(*input.press) : nullptr;
  if (target != nullptr && !(input.press_again && meant_for_another(*target))) {
    pressed_ = last_tapped_ = *target;
    last_tapped_name_ = target->name();
    target->pressed_ = true;
    target->on_tap(*input.press);
  }
  // A click that ended within its frame still counts as held for that frame.
  const std::optional<Point> pointer = input.press ? input.press : input.held;
  if (pointer && pressed_ && !leaving() && pressed_->visible()) pressed_->on_hold(*pointer);
}

// Controls act on the press, so the second half of a double tap can find a board or a screen that its first half has
// only just brought up. It must not buy there unseen. The same control on a rebuilt screen may be tapped at any pace.
bool Engine::meant_for_another(const Object& target) const {
  const bool same_layer = last_tapped_ && &last_tapped_->layer() == &target.layer();
  return !same_layer && target.name() != last_tapped_name_;
}

void Engine::release_pointer() {
  if (pressed_) pressed_->pressed_ = false;
  pressed_ = {};
}

void Engine::update_objects() {
  for (Object* object : objects()) {
    if (acts(*object)) object->run_timers();
    if (acts(*object)) object->update();
  }
}

void Engine::draw() {
  take_stills();
  draw_layer(*layers_.back());
}

std::string Engine::screenshot() {
  take_stills();
  return canvas_.take_still([this] { draw_layer(*layers_.back()); })->png();
}

// A still is painted from the frozen objects rather than copied from the last frame, so it is right on a room's first
// frame and sharp again after the window has changed size.
void Engine::take_stills() {
  for (std::size_t i = 1; i < layers_.size(); ++i) {
    std::unique_ptr<Still>& still = layers_[i]->still_;
    if (still && !still->stale()) continue;
    still = canvas_.take_still([&] {
      draw_layer(*layers_[i - 1]);
      canvas_.fill(kScreen, kVeil, 0);
    });
  }
}

void Engine::draw_layer(const Layer& layer) {
  if (layer.still_) layer.still_->draw();
  for (const Object* object : layer.back_to_front()) object->draw(canvas_);
}

}  // namespace kavendor
