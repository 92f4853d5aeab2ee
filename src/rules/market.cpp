/*
 * Trades stocks for money at an index that a purchase pushes up by one and a sale pushes down by
 * one, within bounds. Both directions first take one trade from `market_limit`, then test the
 * store and, for a purchase, the money. The trade size, `market_value`, scales price, quantity and
 * statistics alike, and its ceiling comes from the market's level.
 */
#include "rules/market.h"

namespace kavendor {
namespace {

constexpr double kLot = 100;  // An index is the price of this many units, and each level allows one lot more a trade.
constexpr double kSpreadPercent = 10;
constexpr double max_price = 200;
constexpr double kLevelPrice = 5000;

constexpr std::string_view kAllowanceSpent = "برای خرید و فروش بیشتر باید بازار را ارتقا دهید";

struct TradeRefusals {
  std::string_view store_full;
  std::string_view money_short;
  std::string_view stock_short;
};

// Rows follow the stock order food, water, electricity, gas, oil; columns follow the fields of
// `TradeRefusals`.
constexpr ByStock<TradeRefusals> kRefusals{{{
    {"ظرفیت انبارهای غذا پر است", "پول کافی برای خرید خوراک ندارید", "مقدار خوراک شما برای فروش کافی نیست"},
    {"ظرفیت کانال های آب پر است", "پول کافی برای خرید آب ندارید", "مقدار آب شما برای فروش کافی نیست"},
    {"ظرفیت نیروگاه های برق پر است", "پول کافی برای خرید برق ندارید", "مقدار برق شما برای فروش کافی نیست"},
    {"ظرفیت مخازن گاز پر است", "پول کافی برای خرید گاز ندارید", "مقدار گاز شما برای فروش کافی نیست"},
    {"ظرفیت مخازن نفت پر است", "پول کافی برای خرید نفت ندارید", "مقدار نفت شما برای فروش کافی نیست"},
}}};

// The floor of the index after a sale; purchases do not consult it.
double min_price(const GameState& state) { return state.golden_account ? 150 : 50; }
double lots(const GameState& state) { return state.market_value / kLot; }
double largest_trade(const GameState& state) { return capped(kLot * state.market_level); }

bool spend_allowance(GameState& state) {
  if (state.market_limit < 1) return false;
  --state.market_limit;
  return true;
}

}  // namespace

TradePrices market_prices(const GameState& state, Resource resource) {
  // With an index of 100 and a size of 300 there are 3 lots: a sale is quoted at 300 and a
  // purchase at 330.
  const double sale = state.market[resource] * lots(state);
  return {sale + sale * kSpreadPercent / 100, sale};
}

std::optional<Refusal> buy_stock(GameState& state, Resource resource) {
  if (!spend_allowance(state)) return Refusal{std::string(kAllowanceSpent)};
  const double capacity = effective_capacity(state, resource);
  // Tested before paying, so a full store costs no money. A store with less room than the trade is
  // filled to capacity at the price of the whole trade.
  if (state.store[resource] >= capacity) return Refusal{std::string(kRefusals[resource].store_full)};
  if (!pay(state, market_prices(state, resource).buy)) return Refusal{std::string(kRefusals[resource].money_short)};

  state.money -= lots(state);  // The index's move is charged unchecked, and may overdraw the treasury.
  state.market[resource] = std::min(state.market[resource] + 1, max_price);
  state.store[resource] = std::min(state.store[resource] + state.market_value, capacity);
  state.stats_buy = capped(state.stats_buy + state.market_value);
  return std::nullopt;
}

std::optional<Refusal> sell_stock(GameState& state, Resource resource) {
  if (!spend_allowance(state)) return Refusal{std::string(kAllowanceSpent)};
  if (state.store[resource] < state.market_value) return Refusal{std::string(kRefusals[resource].stock_short)};

  // The sale is paid at the lowered index, before the floor applies: 300 units at 100 bring 297.
  // At a floor of 50 they bring 147, and the index stays at 50.
  const double moved = state.market[resource] - 1;
  state.money = capped(state.money + moved * lots(state));
  state.market[resource] = std::max(moved, min_price(state));
  state.store[resource] -= state.market_value;
  state.stats_sell = capped(state.stats_sell + state.market_value);
  return std::nullopt;
}

bool trade_size_can_rise(const GameState& state) { return state.market_value < largest_trade(state); }
bool trade_size_can_fall(const GameState& state) { return state.market_value > kLot; }

void raise_trade_size(GameState& state) {
  state.market_value = std::min(state.market_value + kLot, largest_trade(state));
}

void lower_trade_size(GameState& state) { state.market_value = std::max(state.market_value - kLot, kLot); }
void maximise_trade_size(GameState& state) { state.market_value = largest_trade(state); }

MarketOffer market_offer(const GameState& state) {
  return {state.market_level + state.market_x, price_of_levels(state, kLevelPrice, state.market_level, state.market_x)};
}

std::optional<Refusal> upgrade_market(GameState& state) {
  // Taken before the level changes, since the price and the trades counted below start from the
  // old one.
  const MarketOffer offer = market_offer(state);
  if (!pay(state, offer.price)) return Refusal{"سرمایه شما برای ارتقای بازار کم است"};

  // Each new level brings as many trades as its number, and ten more. The tick cuts them down to the ceiling.
  const double mean_level = (state.market_level + 1 + offer.level) / 2;
  // The sum of an arithmetic run: three levels bought at level 1 are 2, 3 and 4, with a mean of 3,
  // and 3 * 13 = 39 is the same as 12 + 13 + 14.
  state.market_limit = capped(state.market_limit + state.market_x * (mean_level + 10));
  state.market_level = offer.level;
  // Must follow the new level, which sets the largest size.
  maximise_trade_size(state);
  return std::nullopt;
}

}  // namespace kavendor
