#include "rules/staff_bonus.h"

#include <fmt/core.h>

#include "rules/economy.h"
#include "text/numbers.h"

namespace kavendor {
namespace {

constexpr int kMarch = 3;
constexpr double kCompleted = -1;
constexpr double kRounding = 1 + 1e-12;  // So many payments can come to a hair less than so many hundredths.

double target(const GameState& state) { return 500 * state.income_money; }

}  // namespace

bool staff_bonus_offered(const GameState& state, int month) {
  return state.xp_level > 4 && month == kMarch && state.eydi != kCompleted;
}

double staff_bonus_share(const GameState& state) {
  return target(state) > 0 ? state.eydi / target(state) * kRounding : 1;
}

// Its experience is added directly: the golden era does not double it.
StaffPayment pay_staff_bonus(GameState& state) {
  if (!pay(state, state.income_money)) {
    state.post({"سرمایه کافی برای پرداخت عیدی موجود نیست"});
    return StaffPayment::refused;
  }
  state.eydi += 5 * state.income_money;
  state.xp += state.income_money / 100;
  if (staff_bonus_share(state) < 1) return StaffPayment::paid;

  const double experience = 2 * state.income_money;
  state.xp += experience;
  state.iap_reward += 20000;
  state.eydi = kCompleted;
  state.post({fmt::format("شما با پرداخت تمام عیدی کارمندان {} تجربه", sc_triple(experience)),
              "و بیست هزار تومان خرید رایگان دریافت کردید"});
  return StaffPayment::completed;
}

}  // namespace kavendor
