// What the passing of time does to the country: frame by frame while the game runs, and at once for the time away.
#pragma once

#include "state/game_state.h"

namespace kavendor {

struct TickResult {
  bool level_up = false;
  bool event_due = false;
  bool save_due = false;  // A minute of play has ended.
};

// One frame, a thirtieth of a second.
TickResult tick(GameState& state);

// The most trades that the market's allowance holds.
double market_limit_ceiling(const GameState& state);

// Nothing is earned away before the tutorial's welcome is over.
bool earns_while_away(const GameState& state);

// Credits up to eight hours and posts the summary.
void credit_time_away(GameState& state, double seconds);

}  // namespace kavendor
