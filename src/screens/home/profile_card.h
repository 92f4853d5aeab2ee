#pragma once

#include "ui/button.h"

namespace kavendor {

// Of every card that carries the country's score.
Tone country_tone(const GameState& state);

std::string_view portrait_icon(const GameState& state);

// The player's name and the country's score, computed afresh. Leads to the profile form.
class ProfileCard : public Button {
 public:
  ProfileCard(Place place, Rect bounds);

 private:
  void paint(Canvas& canvas, Rect face) const;
};

}  // namespace kavendor
