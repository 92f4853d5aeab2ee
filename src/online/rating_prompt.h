// The system's yes/no dialog that asks for a rating in the app store.
#pragma once

#include "ui/game_object.h"

namespace kavendor {

// Asks one time in five, until the player has agreed.
void consider_rating_prompt(Place place);

// The game runs on under the dialog, and the screen that asked may be frozen or gone by the time of the answer. So a
// "Yes" is taken here, by an object that stands on every screen and always hears.
void take_rating_answer(Game& game, const ServiceEvent& event);

}  // namespace kavendor
