#include "rules/economy.h"

#include <limits>

namespace kavendor {

double with_capacity_skill(const GameState& state, double capacity) {
  return capacity + capacity * state.upgrade_capacity / 100;
}

double effective_capacity(const GameState& state, Resource resource) {
  return capped(with_capacity_skill(state, state.capacity[resource]) *
                (1 + state.atom_project[Project::capacity] / 20));
}

double production_bonus(const GameState& state, Resource resource) {
  switch (resource) {
    case Resource::food: return 1 + state.atom_project[Project::food] / 10;
    case Resource::water: return 1 + state.atom_project[Project::water] / 10;
    case Resource::electro: return 1 + state.atom_project[Project::electro] / 10;
    default: return 1;
  }
}

double hourly_production(const GameState& state, Resource resource) {
  return state.hourly(resource) * production_bonus(state, resource);
}

double golden_price(const GameState& state, double price) { return state.golden_account ? price * 90 / 100 : price; }

double next_step(double step) { return step == 1 || step == 10 ? step * 10 : 1; }

double price_of_levels(const GameState& state, double unit, double first, double step) {
  const double count = step == 1 || step == 10 ? step : 100;
  return golden_price(state, unit * (count * first + count * (count - 1) / 2));
}

bool pay(GameState& state, double price) {
  if (state.money < price) return false;
  state.money -= price;
  return true;
}

void sc_do_xp(GameState& state, double points) {
  state.xp = capped(state.xp + (state.golden_account ? 2 * points : points));
}

void sc_operate_resource_celling(GameState& state) {
  for (const Resource r : kStores) state.store[r] = std::min(state.store[r], effective_capacity(state, r));
}

void sc_balance_income(GameState& state) {
  if (state.balance_income) return;
  for (const Resource r : kMeans) state.hourly(r) = std::max(state.hourly(r), 100.0);
  state.balance_income = true;
}

void sc_operate_all_ministry_level(GameState& state) {
  if (std::ranges::min(state.ministry) > state.stats_all_ministry_level) ++state.stats_all_ministry_level;
}

void sc_operate_all_finance(GameState& state) { state.stats_all_finance = std::ranges::min(state.finance); }

void sc_operate_all_capacity(GameState& state) {
  double lowest = std::numeric_limits<double>::max();
  for (const Resource r : kStocks) lowest = std::min(lowest, with_capacity_skill(state, state.capacity[r]));
  state.stats_all_capacity = lowest;
}

}  // namespace kavendor
