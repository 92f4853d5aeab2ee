/*
 * Prices and sells storage levels from one table of size, unit price and name for each resource.
 */
#include "rules/storage.h"

namespace kavendor {
namespace {

struct Storage {
  double capacity_per_level;
  double unit_price;
  std::string_view name;
};

constexpr ByStore<Storage> kStorages{{{
    {25'000, 10'000, "انبار غذا"},
    {25'000, 10'000, "کانال آب"},
    {25'000, 10'000, "نیروگاه برق"},
    {25'000, 10'000, "مخزن گاز"},
    {25'000, 10'000, "مخزن نفت"},
    {10, 100'000'000, "نیروگاه هسته ای"},
}}};

}  // namespace

StorageOffer storage_offer(const GameState& state, Resource resource) {
  const Storage& storage = kStorages[resource];
  // The level is not stored but derived from the capacity: 50,000 at 25,000 a level makes the next
  // one 3, and buying 2 reaches level 4.
  const double next = state.capacity[resource] / storage.capacity_per_level + 1;
  return {storage.name, next + state.capacity_x - 1,
          price_of_levels(state, storage.unit_price, next, state.capacity_x)};
}

std::optional<Refusal> buy_storage(GameState& state, Resource resource) {
  // Priced before the capacity grows, since the price depends on it.
  if (!pay(state, storage_offer(state, resource).price)) return Refusal{"سرمایه کافی برای ارتقا ندارید"};
  state.capacity[resource] += kStorages[resource].capacity_per_level * state.capacity_x;
  sc_operate_all_capacity(state);
  return std::nullopt;
}

}  // namespace kavendor
