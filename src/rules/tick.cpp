/*
 * Advances the country by one frame, or credits a whole absence in one step. tick first settles a
 * level, then accrues income, refills the allowances and moves the event and play clocks, and
 * reports to its caller what has fallen due. credit_time_away works from the same hourly rates but
 * multiplies them by the seconds away. It may leave the allowances above their limits in play,
 * which the next tick restores.
 */
#include "rules/tick.h"

#include <fmt/core.h>

#include "rules/economy.h"
#include "text/numbers.h"

namespace kavendor {
namespace {

constexpr double kFramesInSecond = 30;
constexpr double kSecondsInHour = 3600;
constexpr double kSecondsInDay = 24 * kSecondsInHour;
constexpr double kFramesInHour = kFramesInSecond * kSecondsInHour;
constexpr double kLongestAway = 8 * kSecondsInHour;
constexpr double kTutorialMinutes = 10;

// The time away fills these allowances further than play does; the next frame cuts them back.
constexpr double kAllowanceInPlay = 3;
constexpr double kAllowanceAway = 5;

// Level 0 waits 300 frames, or ten seconds, per trade and level 100 waits 200. From level 270 on
// the wait stays at 30, so the divisor never reaches zero.
double frames_per_trade(const GameState& state) { return state.market_level < 270 ? 300 - state.market_level : 30; }

// Rises one level per call: 350 experience against a need of 100 leaves 250 against 200, and the
// next frame raises the level again.
bool level_up(GameState& state) {
  if (state.xp < state.xp_next) return false;
  state.xp = capped(state.xp - state.xp_next);
  state.xp_next = capped(state.xp_next * 2);
  ++state.xp_point;
  ++state.xp_level;
  return true;
}

void accrue(GameState& state) {
  state.money += state.income_money / kFramesInHour;
  for (const Resource r : kStores) {
    // The test precedes the addition, so a store can end above its capacity by at most one frame's
    // income.
    if (state.store[r] >= effective_capacity(state, r)) continue;
    state.store[r] += state.income[r] / kFramesInHour * production_bonus(state, r);
  }
}

void refill_allowances(GameState& state) {
  state.startup_limit = std::min(state.startup_limit + 1 / kFramesInHour, kAllowanceInPlay);
  state.ads_limit = std::min(state.ads_limit + 1 / kFramesInHour, kAllowanceInPlay);
  state.upload_limit += 1 / (kFramesInSecond * kSecondsInDay);
  state.market_limit = std::min(state.market_limit + 1 / frames_per_trade(state), market_limit_ceiling(state));
}

// True at the end of a minute.
bool count_play_time(GameState& state) {
  if (++state.stats_time_step >= kFramesInSecond) {
    state.stats_time_step = 0;
    ++state.stats_time_second;
    ++state.play_time;
  }
  if (state.stats_time_second < 60) return false;
  state.stats_time_second = 0;
  if (++state.stats_time_minute > kTutorialMinutes) state.tutorial = kTutorialEnded;
  return true;
}

}  // namespace

TickResult tick(GameState& state) {
  TickResult result;
  result.level_up = level_up(state);
  accrue(state);
  refill_allowances(state);
  state.event_t += 1 / kFramesInSecond;
  // event_t is not reset here, so the result stays true on later frames until the event clock or
  // its limit is changed elsewhere.
  result.event_due = state.event_t > state.event_time;
  result.save_due = count_play_time(state);
  return result;
}

double market_limit_ceiling(const GameState& state) { return 4 * state.market_level + 10; }

bool earns_while_away(const GameState& state) { return state.tutorial > 1; }

void credit_time_away(GameState& state, double seconds) {
  const double t = std::min(seconds, kLongestAway);
  const auto earned = [&](Resource r) { return state.hourly(r) / kSecondsInHour * t; };
  state.money += earned(Resource::money);
  for (const Resource r : kStores) state.store[r] += earned(r) * production_bonus(state, r);

  state.startup_limit = std::min(state.startup_limit + t / kSecondsInHour, kAllowanceAway);
  state.ads_limit = std::min(state.ads_limit + t / kSecondsInHour, kAllowanceAway);
  if (state.ads_limit < 0) state.ads_limit = kAllowanceAway;
  state.upload_limit += t / kSecondsInDay;
  // No ceiling is applied here: an hour at market level 0 adds 360 trades, and the next frame cuts
  // them to 10.
  state.market_limit += kFramesInSecond * t / frames_per_trade(state);
  state.event_t += t;

  const auto told = [&](Resource r) { return sc_triple(earned(r)); };
  using enum Resource;
  state.post({fmt::format("شما {} سرمایه، {} غذا، {} آب،", told(money), told(food), told(water)),
              fmt::format("{} برق، {} گاز و {} نفت به دست آوردید", told(electro), told(gas), told(oil))});
  sc_balance_income(state);
  sc_operate_resource_celling(state);
}

}  // namespace kavendor
