// The player's profile. No field is tested, and any day may stand with any month.
#pragma once

#include "state/game_state.h"

namespace kavendor {

enum class DatePart { day, month, year };

double birth_date(const GameState& state, DatePart part);

// Moves one part of the birth date up or down by one, round and round.
void turn_birth_date(GameState& state, DatePart part, int by);

// A profile with all four texts filled in is the first social task.
void check_profile_complete(GameState& state);

}  // namespace kavendor
