/*
 * Sells rises in hourly income: an offer is worked out from the current level or income, and
 * `buy_income` adds it only once it is paid for.
 */
#include "rules/production.h"

namespace kavendor {
namespace {

constexpr ByStock<std::string_view> kNames{"تولیدات غذا", "تولیدات آب", "تولیدات برق", "تولیدات گاز", "تولیدات نفت"};

std::optional<Refusal> buy_income(GameState& state, Resource resource, ProductionOffer offer) {
  if (!pay(state, offer.cost)) return Refusal{std::string(kUpgradeTooDear)};
  state.income[resource] = capped(state.income[resource] + offer.value);
  return std::nullopt;
}

}  // namespace

std::string_view production_name(Resource resource) { return kNames[resource]; }

ProductionOffer production_offer(const GameState& state, Resource resource) {
  // At level 4 the next is 5, which adds 500 an hour for 25,000.
  const double next = state.finance[resource] + 1;
  return {next * 100, next * next * 1000};
}

std::optional<Refusal> buy_production(GameState& state, Resource resource) {
  // The offer is read before the level rises, or the player would be charged for the level after.
  if (auto refusal = buy_income(state, resource, production_offer(state, resource))) return refusal;
  ++state.finance[resource];
  sc_operate_all_finance(state);
  return std::nullopt;
}

// Enrichment keeps no level: the income itself sets the next step.
ProductionOffer enrichment_offer(const GameState& state) {
  // From 0 the income goes to 1, 4 and 13, at prices of 10, 40 and 250 million.
  const double income = state.income[Resource::atom];
  return {2 * income + 1, (income + 1) * (income + 1) * 10'000'000};
}

std::optional<Refusal> buy_enrichment(GameState& state) {
  return buy_income(state, Resource::atom, enrichment_offer(state));
}

}  // namespace kavendor
