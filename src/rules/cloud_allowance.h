// When a cloud save may be made. `upload_limit` counts days, and grows with play and with time away.
#pragma once

#include "state/game_state.h"

namespace kavendor {

inline constexpr double kHalfDay = 0.5;

inline bool cloud_save_allowed(const GameState& state) { return state.upload_limit > kHalfDay; }
inline bool cloud_save_due(const GameState& state) { return state.upload_limit > 1; }

// Only a success that the player has been told of makes the player wait for the next one.
inline void spend_cloud_allowance(GameState& state, bool told_of_success) {
  state.upload_limit = told_of_success ? 0 : kHalfDay;
}

}  // namespace kavendor
