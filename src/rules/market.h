// The market: trades of `market_value` units at prices that move with every trade, and the market's own levels.
#pragma once

#include <optional>

#include "rules/economy.h"

namespace kavendor {

// Of one trade.
struct TradePrices {
  double buy;
  double sale;
};

// A trade is settled at the index after its own move, so a little worse than quoted.
TradePrices market_prices(const GameState& state, Resource resource);

// Either spends one trade of the allowance, even when it is then refused.
[[nodiscard]] std::optional<Refusal> buy_stock(GameState& state, Resource resource);
[[nodiscard]] std::optional<Refusal> sell_stock(GameState& state, Resource resource);

bool trade_size_can_rise(const GameState& state);
bool trade_size_can_fall(const GameState& state);
void raise_trade_size(GameState& state);
void lower_trade_size(GameState& state);
void maximise_trade_size(GameState& state);

// The next `market_x` levels.
struct MarketOffer {
  double level;  // The level that the purchase reaches.
  double price;
};

MarketOffer market_offer(const GameState& state);
[[nodiscard]] std::optional<Refusal> upgrade_market(GameState& state);

}  // namespace kavendor
