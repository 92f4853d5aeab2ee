// What many rules share: capacities, bonuses, prices, experience and the achievement counters.
#pragma once

#include <optional>

#include "state/game_state.h"

namespace kavendor {

// Why a rule changed nothing, in the words that the player is told.
using Refusal = Message;

// A capacity with the skill's share added, and the limit of a store with the atom project's factor on top.
double with_capacity_skill(const GameState& state, double capacity);
double effective_capacity(const GameState& state, Resource resource);

// The factor that the atom projects put on an income as it is stored, and the hourly income with it.
double production_bonus(const GameState& state, Resource resource);
double hourly_production(const GameState& state, Resource resource);

// Upgrades of ministries, storage and the market are cheaper in the golden era.
double golden_price(const GameState& state, double price);

// A step toggle goes round 1, 10 and 100.
double next_step(double step);

// The price of one step of levels from `first` up, when each level costs its number times `unit`.
double price_of_levels(const GameState& state, double unit, double first, double step);

// Takes the price from the treasury, if it is there.
[[nodiscard]] bool pay(GameState& state, double price);

void sc_do_xp(GameState& state, double points);

// Cuts every store down to its effective capacity.
void sc_operate_resource_celling(GameState& state);

// Lifts every income to 100, once in a game.
void sc_balance_income(GameState& state);

void sc_operate_all_ministry_level(GameState& state);
void sc_operate_all_finance(GameState& state);
void sc_operate_all_capacity(GameState& state);

}  // namespace kavendor
