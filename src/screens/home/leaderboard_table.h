// The leaderboard as last received: rank, name and score, from left to right.
#pragma once

#include "engine/canvas.h"
#include "state/game_state.h"

namespace kavendor {

void draw_top_list(Canvas& canvas, const GameState& state, Rect area);
void draw_own_standing(Canvas& canvas, const GameState& state, Rect area);

}  // namespace kavendor
