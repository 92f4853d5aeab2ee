// The eight random events. The record always holds one of them, pending.
#pragma once

#include <string>

#include "rules/dice.h"
#include "state/game_state.h"

namespace kavendor {

inline constexpr int kEventCount = 8;

struct EventInfo {
  std::string text1;
  std::string text2;
  std::string text3;
  double cost;
};

EventInfo sc_operate_event_info(const GameState& state);

// For the answer in `event_result`: the percent by which each stat of the struck region moves, and the report's line.
ByStat<int> sc_operate_event_scores(const GameState& state);
std::string sc_operate_event_report(const GameState& state);

// Draws the next event and starts its timer.
void sc_operate_event_create(GameState& state, const Dice& dice);

// Settles the pending event whole: its payment, its effect on the struck region with that region's lines and crisis,
// and the drawing of the next. One who `pays` but cannot is told so, and has refused.
void answer_event(GameState& state, bool pays, double cost, const Dice& dice);

}  // namespace kavendor
