/*
 * Trades uranium at a price that the player's own trades move, and sells project levels for money
 * and uranium. Each purchase or sale makes all its checks before it changes anything, so a refusal
 * leaves the state as it was.
 */
#include "rules/atom.h"

#include "rules/production.h"

namespace kavendor {
namespace {

constexpr double kUnitsInTrade = 10;
constexpr double kPriceMove = 500;
constexpr double kLowestPrice = 10'000;

struct ProjectWords {
  std::string_view name;
  std::string_view purpose;
};

constexpr ByProject<ProjectWords> kWords{{{
    {"شیرین کردن آب های شور", "افزایش تولید آب با شیرین کردن آب های شور"},
    {"تولید برق اتمی", "افزایش تولید برق توسط نیروگاه های هسته ای"},
    {"کالیبره سازی ظرفیت منابع", "افزایش ظرفیت منابع با کالیبره کردن آنها"},
    {"توسعه پژوهشگاه رادیو دارو", "تشخیص بیماری ها و جلوگیری از بحران سلامتی و بهداشت"},
    {"کشف تجهیزات جاسوسی", "جلوگیری از بحران امنیت نظامی با کشف تجهیزات جاسوسی"},
    {"موتاسیون ژن ها", "افزایش تولید غذا با موتاسیون هسته ای ژن ها"},
}}};

}  // namespace

// Both prices come from atom_price, the first at twice the second, so one trade moves them by 1000
// and 500.
TradePrices uranium_prices(const GameState& state) { return {2 * state.atom_price, state.atom_price}; }

std::optional<Refusal> buy_uranium(GameState& state) {
  double& store = state.store[Resource::atom];
  const double price = uranium_prices(state).buy;
  const double capacity = effective_capacity(state, Resource::atom);
  if (state.money < price) return Refusal{"پول کافی برای خرید اورانیوم ندارید"};
  if (store >= capacity) return Refusal{"ظرفیت کافی برای خرید اورانیوم ندارید"};
  state.money -= price;
  // The price is the same when less than ten units fit: a store of 95 with a capacity of 100 ends
  // at 100.
  store = std::min(store + kUnitsInTrade, capacity);
  state.atom_price += kPriceMove;
  return std::nullopt;
}

std::optional<Refusal> sell_uranium(GameState& state) {
  double& store = state.store[Resource::atom];
  if (store < kUnitsInTrade) return Refusal{"اورانیوم کافی برای فروش ندارید"};
  // Paid at the price quoted before this sale lowers it.
  state.money = capped(state.money + uranium_prices(state).sale);
  store -= kUnitsInTrade;
  // From 10,500 a sale brings the price to 10,000, where further sales leave it.
  if (state.atom_price > kLowestPrice) state.atom_price -= kPriceMove;
  return std::nullopt;
}

// Money grows with the square of the next level and uranium in step with it: going from level 2 to
// 3 costs 9,000,000 and 30 units.
ProjectOffer project_offer(const GameState& state, Project project) {
  const double next = state.atom_project[project] + 1;
  return {kWords[project].name, kWords[project].purpose, next * next * 1'000'000, next * 10};
}

std::optional<Refusal> buy_project(GameState& state, Project project) {
  const ProjectOffer offer = project_offer(state, project);
  if (state.money < offer.cost) return Refusal{std::string(kUpgradeTooDear)};
  if (state.store[Resource::atom] < offer.value) return Refusal{"اورانیوم کافی برای ارتقای این بخش را ندارید"};
  state.money -= offer.cost;
  state.store[Resource::atom] -= offer.value;
  ++state.atom_project[project];
  return std::nullopt;
}

}  // namespace kavendor
