// What the player gets for watching a video, and for rating the game.
#pragma once

#include <string>

#include "rules/dice.h"
#include "state/game_state.h"

namespace kavendor {

// Business support is one hour of money income. Both outcomes post their message.
bool support_offered(const GameState& state);
void grant_support(GameState& state);
void withdraw_support(GameState& state);

struct TradeOffer {
  Resource kind;
  double amount;
  std::string text;  // The amount with the name of its kind.
};

TradeOffer draw_trade_offer(const GameState& state, const Dice& dice);

// An offer spends its allowance by being made, whatever the answer. Both outcomes post their message.
void spend_trade_allowance(GameState& state);
void grant_trade(GameState& state, const TradeOffer& offer);
void withdraw_trades(GameState& state);

// Pays once in a game: false when it already has.
[[nodiscard]] bool reward_rating(GameState& state);

}  // namespace kavendor
