/*
 * Applies the rewards for videos and for a rating to the game state. Support and trade each draw
 * on an allowance of their own, which a withdrawal sets to zero, while the rating is guarded by a
 * flag.
 */
#include "rules/ad_rewards.h"

#include <fmt/core.h>

#include <utility>

#include "text/numbers.h"

namespace kavendor {
namespace {

constexpr int kSupportTutorialStep = 20;
constexpr double kRatingReward = 1000;
constexpr ByMeans<std::string_view> kTradedGoods{"سرمایه", "غذا", "آب", "برق", "گاز", "نفت"};

}  // namespace

bool support_offered(const GameState& state) {
  return state.tutorial >= kSupportTutorialStep && state.startup_limit >= 1;
}

// Takes one from the allowance without looking at it; support_offered is the test that one is
// left.
void grant_support(GameState& state) {
  state.money = capped(state.money + state.income_money);
  ++state.stats_startup;
  --state.startup_limit;
  state.post({sc_triple(state.income_money) + " مقدار، به سرمایه شما افزوده شد"});
}

void withdraw_support(GameState& state) {
  state.startup_limit = 0;
  state.post({"در حال حاضر، موردی جهت حمایت وجود ندارد"});
}

TradeOffer draw_trade_offer(const GameState& state, const Dice& dice) {
  const Resource kind = kMeans[dice.whole(0, kMeans.size() - 1)];
  // The range follows income, whatever the kind: an income of 900 gives 300 to 1350, in whole
  // units.
  const double amount = std::floor(dice.real(state.income_money / 3, state.income_money * 1.5));
  return {kind, amount, fmt::format("{} {}", sc_triple(amount), kTradedGoods[kind])};
}

void spend_trade_allowance(GameState& state) { --state.ads_limit; }

void grant_trade(GameState& state, const TradeOffer& offer) {
  state.holding(offer.kind) = capped(state.holding(offer.kind) + offer.amount);
  state.post({fmt::format("شما از این تجارت {} دریافت کردید", offer.text)});
}

void withdraw_trades(GameState& state) {
  state.ads_limit = 0;
  state.post({"در حال حاضر، هیچ پیشنهاد تجاری وجود ندارد"});
}

// The exchange sets the flag and returns its old value, so a second call pays nothing.
bool reward_rating(GameState& state) {
  if (std::exchange(state.bazaar_rate, true)) return false;
  state.money = capped(state.money + kRatingReward);
  return true;
}

}  // namespace kavendor
