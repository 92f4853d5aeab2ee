#pragma once

#include "ui/button.h"

namespace kavendor {

// The player's name and the country's score, computed afresh. Leads to the profile form.
class ProfileCard : public Button {
 public:
  ProfileCard(Place place, Rect bounds);

 private:
  void paint(Canvas& canvas, Rect face) const;
};

}  // namespace kavendor
