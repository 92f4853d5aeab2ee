/*
 * Moves the capital for ten hours of money income, and changes the region and posts the news only
 * once pay has succeeded.
 */
#include "rules/capital.h"

#include <fmt/core.h>

#include "rules/names.h"

namespace kavendor {

double select_capital_price(const GameState& state) {
  constexpr double kHoursOfIncome = 10;
  // Rounded down: an income of 250.55 gives 2505.
  return std::floor(state.income_money * kHoursOfIncome);
}

std::optional<Refusal> move_capital(GameState& state, Region region) {
  if (!pay(state, select_capital_price(state))) return Refusal{"سرمایه کافی برای تغییر محل پایتخت ندارید"};
  state.capital = region;
  state.post({fmt::format("محل پایتخت به بخش {} تغییر کرد", sc_get_name_city(region))});
  return std::nullopt;
}

}  // namespace kavendor
