// The game's controls: a name, a rectangle, a face and an action.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/game_object.h"
#include "ui/paint.h"

namespace kavendor {

using Action = std::function<void()>;
using Painter = std::function<void(Canvas&, Rect)>;

struct Face {
  // Where the icon stands when there is a label too.
  enum class Layout { centred, row, tile };

  Tone tone = kCard;
  std::string label;  // Persian, in reading order.
  std::string_view icon;
  Layout layout = Layout::centred;
  float size = 18;
  Painter paint;  // Draws whatever else is on the face, anew every frame.
};

void draw_face(Canvas& canvas, Rect area, const Face& face, bool sunk = false);

// Plays the tap sound and acts, on the press.
class Button : public GameObject {
 public:
  Button(Place place, std::string_view name, Rect bounds, Face face, Action action)
      : GameObject(place, name, bounds), face_(std::move(face)), action_(std::move(action)) {}

  Button& with_sound(std::optional<Sfx> sfx);
  Button& silent() { return with_sound(std::nullopt); }
  Button& shown_if(std::function<bool()> condition);

  Face& face() { return face_; }
  bool visible() const override { return !condition_ || condition_(); }

 protected:
  void draw(Canvas& canvas) const override { draw_face(canvas, bounds(), face_, pressed()); }
  void on_tap(Point point) override;

 private:
  Face face_;
  Action action_;
  std::optional<Sfx> sfx_ = Sfx::tap;
  std::function<bool()> condition_;
};

// A part of a screen that only shows something.
class Panel : public GameObject {
 public:
  Panel(Place place, std::string_view name, Rect area, Painter paint)
      : GameObject(place, name), area_(area), paint_(std::move(paint)) {}

 private:
  void draw(Canvas& canvas) const override { paint_(canvas, area_); }

  Rect area_;
  Painter paint_;
};

// A card with its icon over its label.
Face tile(std::string label, std::string_view icon);

// Faces with a plus, a minus, a cross or a chevron.
Face plus_face();
Face minus_face();
Face close_face();
Face left_face();
Face right_face();
Face up_face();
Face down_face();

}  // namespace kavendor
