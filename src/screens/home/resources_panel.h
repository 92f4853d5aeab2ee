// The five stores with their incomes, and the storage upgrade. The panel stands on the home, market and finance
// screens.
#pragma once

#include "ui/button.h"

namespace kavendor {

// A display that a tap fades in or out over ten frames.
class Fade {
 public:
  explicit Fade(bool shown) : shown_(shown), tenths_(shown ? 10 : 0) {}

  void toggle() { shown_ = !shown_; }
  void update() { tenths_ = std::clamp(tenths_ + (shown_ ? 1 : -1), 0, 10); }
  float opacity() const { return static_cast<float>(tenths_) / 10; }

 private:
  bool shown_;
  int tenths_;
};

// The three lines of a store's hourly production, on a dark panel.
void draw_income(Canvas& canvas, const GameState& state, Resource resource, Rect area, float opacity);

// Opens the storage upgrade board of one resource.
class StorageButton : public Button {
 public:
  StorageButton(Place place, Rect bounds, Resource resource);

 private:
  void ask(Resource resource);
};

class ResourcesPanel : public GameObject {
 public:
  static constexpr float kHeight = 204;

  // The panel fills the width from `top` down, and shows the money income on a card at `income_strip`.
  ResourcesPanel(Place place, float top, Rect income_strip);

 private:
  Rect column(Resource resource) const;
  void update() override { show_income_.update(); }
  void on_tap(Point point) override;
  void draw(Canvas& canvas) const override;

  Rect income_strip_;
  Fade show_income_{true};
  bool long_amounts_ = false;  // They are drawn smaller, with a rule between the columns.
};

}  // namespace kavendor
