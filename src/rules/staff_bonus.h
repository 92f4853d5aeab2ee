// The New-Year staff bonus: a hundred payments of an hour's income, once in a game.
#pragma once

#include "state/game_state.h"

namespace kavendor {

bool staff_bonus_offered(const GameState& state, int month);

// 1 when the target is met. The target follows the income, so the share can pass 1.
double staff_bonus_share(const GameState& state);

enum class StaffPayment { refused, paid, completed };

// Posts the message of a refusal and of the completion.
StaffPayment pay_staff_bonus(GameState& state);

}  // namespace kavendor
