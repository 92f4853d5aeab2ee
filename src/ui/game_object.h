// The base of the game's objects.
#pragma once

#include "engine/object.h"
#include "ui/game.h"

namespace kavendor {

// Where an object is being created. Every constructor takes it first.
struct Place {
  Game& game;
  Layer& layer;

  template <class T, class... Arguments>
  T& create(Arguments&&... arguments) const {
    return layer.create<T>(*this, std::forward<Arguments>(arguments)...);
  }
};

class GameObject : public Object {
 public:
  GameObject(Place place, std::string_view name, Rect bounds = {})
      : Object(place.layer, name, bounds), game_(place.game), state_(place.game.state) {}

  Place place() const { return {game_, layer()}; }

 protected:
  // Creates an object beside this one.
  template <class T, class... Arguments>
  T& create(Arguments&&... arguments) {
    return place().create<T>(std::forward<Arguments>(arguments)...);
  }

  // Freezes the screen under a new layer with that object on it. Under a board this object stays active, so it is
  // still updated and hears the back key; under an overlay it is frozen like the rest.
  template <class T, class... Arguments>
  T& open_board(Arguments&&... arguments) {
    return Place{game_, game_.engine.open_layer(*this)}.create<T>(std::forward<Arguments>(arguments)...);
  }

  template <class T, class... Arguments>
  T& open_overlay(Arguments&&... arguments) {
    return Place{game_, game_.engine.open_layer()}.create<T>(std::forward<Arguments>(arguments)...);
  }

  // Asks for a text. The answer is dropped if this object has gone by then.
  void prompt(std::string question, std::string preset, std::function<void(const std::string&)> answered) {
    game_.dialogs.prompt(std::move(question), std::move(preset),
                         [self = Handle(*this), answered = std::move(answered)](const std::string& text) {
                           if (self) answered(text);
                         });
  }

  Game& game_;
  GameState& state_;
};

}  // namespace kavendor
