// Planning, building and razing the kind chosen in the cabinet, in the region chosen there.
//
// Levels stack: a build at level L raises area from the level below and adds level L's upkeep and effect on top of
// those of the lower levels. A raze at level L takes back exactly that much.
#pragma once

#include <optional>
#include <string>

#include "rules/economy.h"

namespace kavendor {

struct Plan {
  int level = 1;
  double meter = 1;        // Square kilometres.
  Land land = Land::none;  // Matters at level 1 only.
};

// Building costs more in a region in crisis and half in a perfect one; the notice says so.
struct CostFactor {
  double create_cost_x = 1;
  std::optional<Message> notice;
};
CostFactor cost_factor(const GameState& state);

struct Quote {
  ByMeans<double> cost;
  ByMeans<double> upkeep;  // Per hour; a positive figure produces.
  double max_meter = 0;
};
Quote quote(const GameState& state, const Plan& plan);

// The plan's level and area move by the saved steps. Lowering gives false when there is nothing to lower.
[[nodiscard]] std::optional<Refusal> raise_level(const GameState& state, Plan& plan);
bool lower_level(const GameState& state, Plan& plan);
void raise_area(const GameState& state, Plan& plan);
bool lower_area(const GameState& state, Plan& plan);

enum class Work { build, raze };

// How the region's stats move.
ByStat<double> stat_changes(const GameState& state, Work work, int level, double meter);

// Pays, and changes incomes, land and stats, all at once. Posts the crisis message if the region now has one.
[[nodiscard]] std::optional<Refusal> build(GameState& state, const Plan& plan);
[[nodiscard]] std::optional<Refusal> raze(GameState& state, const Plan& plan);

// Names the stats that would be in crisis after such a build; empty when there is none.
std::string sc_operate_building_create_crisis_message(const GameState& state, Region region, int level, double meter);

}  // namespace kavendor
