// How the regions' stats are judged: scores, lines, crises and the country's averages.
#pragma once

#include <string>

#include "state/game_state.h"

namespace kavendor {

double sc_operate_city_stats(const GameState& state, Region region);

// The crisis line that goes with a score; the satisfaction line is twice it.
double crisis_line(double score);
double satisfaction_line(double crisis);
double sc_operate_city_crisis(const GameState& state, Region region);
double sc_operate_city_justice(const GameState& state);

// These compare with the line stored in `crisis`, and do not recompute it.
int sc_operate_city_crisis_number(const GameState& state, Region region);
bool sc_operate_city_perfect(const GameState& state, Region region);

// A crisis outweighs perfect stats.
enum class Condition { ordinary, crisis, perfect };
Condition region_condition(const GameState& state, Region region);

// The achievement counter of perfect regions, which never falls.
void count_green_regions(GameState& state);

// The labels of the stats below the line, as messages list them; empty when there is none.
std::string stats_in_crisis(const ByStat<double>& stats, double line);

// Empty for a region that is not in crisis. Also sets `is_crisis`.
std::string sc_operate_city_crisis_message(GameState& state, Region region);

enum class Status { red, orange, grey, green };
Status sc_operate_stats_color(double value, double low, double high);

struct CountryStats {
  ByStat<double> average;
  double sum = 0;
};

// Also stores the sum in `country_score`.
CountryStats sc_operate_country_stats(GameState& state);

// The floors that two atom projects put under a region's health and military security.
void sc_anti_crisis(GameState& state, Region region);
void sc_anti_crisis_healhy(GameState& state, Region region);
void sc_anti_crisis_military(GameState& state, Region region);

// Levels the stats of the region in `map_city_index` to their mean.
void sc_balance_revolution(GameState& state);

// The achievement counter of the lowest region score.
void sc_operate_all_city(GameState& state);

// Computes every line, as a freshly loaded record needs.
void refresh_lines(GameState& state);

// Follows every change to a region's stats: the lines, the floors, and the crisis message if there is one.
void refresh_region(GameState& state, Region region);

}  // namespace kavendor
