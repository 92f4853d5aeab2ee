/*
 * Judges each region by its 21 stats. Their sum is the score, the score gives a crisis line, and
 * stats are compared with the line stored in `state.crisis`, so the lines must be refreshed after
 * stats change and before they are compared. `refresh_region` runs that chain for one region:
 * lines, floors, then the crisis flag and message. The country's averages are reckoned apart from
 * it, directly from the stats.
 */
#include "rules/regions.h"

#include <fmt/core.h>

#include <numeric>

#include "rules/names.h"

namespace kavendor {
namespace {

// Only the crisis line belongs to the region; the lowest score and the justice figure span the
// whole country and are computed again on each call. `is_crisis` is left as it was.
void recompute_lines(GameState& state, Region region) {
  sc_operate_all_city(state);
  state.crisis[region] = sc_operate_city_crisis(state, region);
  state.city_justice = sc_operate_city_justice(state);
}

void raise_to_floor(GameState& state, Region region, Stat stat, Project project) {
  double& value = state.stats[region][stat];
  // At project level 50 the floor is twice the line: 80 for a line of 40. A stat already above the
  // floor keeps its value.
  value = std::max(value, state.crisis[region] * (1 + state.atom_project[project] / 50));
}

}  // namespace

double sc_operate_city_stats(const GameState& state, Region region) {
  return std::accumulate(state.stats[region].begin(), state.stats[region].end(), 0.0);
}

// The line is a fixed share, about 35%, of the mean stat: a score of 2100 is a mean of 100 and
// gives 100 - 64.6 = 35.4.
double crisis_line(double score) { return score / 21 - 200 * score / 6500; }

double satisfaction_line(double crisis) { return 2 * crisis; }

double sc_operate_city_crisis(const GameState& state, Region region) {
  return crisis_line(sc_operate_city_stats(state, region));
}

double sc_operate_city_justice(const GameState& state) {
  double total = 0;
  for (const Region region : kRegions) total += sc_operate_city_stats(state, region);
  // A total of 4500 gives 500 - 90 = 410.
  return total / 9 - total / 50;
}

int sc_operate_city_crisis_number(const GameState& state, Region region) {
  return static_cast<int>(
      std::ranges::count_if(state.stats[region], [&](double value) { return value < state.crisis[region]; }));
}

bool sc_operate_city_perfect(const GameState& state, Region region) {
  // The weakest stat decides, and one that merely equals the line is not enough.
  return std::ranges::min(state.stats[region]) > satisfaction_line(state.crisis[region]);
}

Condition region_condition(const GameState& state, Region region) {
  if (state.is_crisis[region]) return Condition::crisis;
  return sc_operate_city_perfect(state, region) ? Condition::perfect : Condition::ordinary;
}

void count_green_regions(GameState& state) {
  const auto green = std::ranges::count_if(
      kRegions, [&](Region region) { return region_condition(state, region) == Condition::perfect; });
  state.stats_green_city = std::max(state.stats_green_city, static_cast<double>(green));
}

std::string stats_in_crisis(const ByStat<double>& stats, double line) {
  std::string labels;
  for (const Stat stat : kStats) {
    if (stats[stat] < line) labels += fmt::format("{}{} ", labels.empty() ? "" : "و ", stat_label(stat));
  }
  return labels;
}

std::string sc_operate_city_crisis_message(GameState& state, Region region) {
  const std::string labels = stats_in_crisis(state.stats[region], state.crisis[region]);
  state.is_crisis[region] = !labels.empty();
  if (labels.empty()) return {};
  return fmt::format("مواجه شده است#{}#متاسفانه بخش {} با بحران ", labels, sc_get_name_city(region));
}

Status sc_operate_stats_color(double value, double low, double high) {
  // With a low of 40 and a high of 80: red up to 40, orange up to 60, grey up to 80, green above.
  if (value <= low) return Status::red;
  if (value <= 1.5 * low) return Status::orange;
  return value <= high ? Status::grey : Status::green;
}

CountryStats sc_operate_country_stats(GameState& state) {
  CountryStats country;
  for (const Stat stat : kStats) {
    double total = 0;
    for (const Region region : kRegions) total += state.stats[region][stat];
    total += state.stats[state.capital][stat];
    // Ten terms, yet only welfare is divided by ten: every score on the leaderboard has been reckoned so.
    country.average[stat] = total / (stat == Stat::welfare ? 10 : 9);
    country.sum += country.average[stat];
  }
  state.country_score = country.sum;
  return country;
}

void sc_anti_crisis(GameState& state, Region region) {
  // Without the test, a project at level 0 would still lift the stat to the crisis line itself.
  if (state.atom_project[Project::healthy] > 0) sc_anti_crisis_healhy(state, region);
  if (state.atom_project[Project::military] > 0) sc_anti_crisis_military(state, region);
}

void sc_anti_crisis_healhy(GameState& state, Region region) {
  raise_to_floor(state, region, Stat::healthy, Project::healthy);
}

void sc_anti_crisis_military(GameState& state, Region region) {
  raise_to_floor(state, region, Stat::military, Project::military);
}

void sc_balance_revolution(GameState& state) {
  const Region region = state.map_city_index;
  state.stats[region].items.fill(sc_operate_city_stats(state, region) / kStats.size());
  recompute_lines(state, region);
  // Equal stats with a positive mean all stand above a line of about 35% of it, so the flag is
  // cleared without a comparison.
  state.is_crisis[region] = false;
  state.balance_revolution_offer = false;
}

void sc_operate_all_city(GameState& state) {
  state.stats_all_city = sc_operate_city_stats(state, kRegions.front());
  for (const Region region : kRegions) {
    state.stats_all_city = std::min(state.stats_all_city, sc_operate_city_stats(state, region));
  }
}

void refresh_lines(GameState& state) {
  for (const Region region : kRegions) recompute_lines(state, region);
}

void refresh_region(GameState& state, Region region) {
  recompute_lines(state, region);
  // The floors need the new line, and come before the message so that a stat they lift is not
  // reported.
  sc_anti_crisis(state, region);
  // Called even when the region is well, because it also clears `is_crisis`.
  if (std::string text = sc_operate_city_crisis_message(state, region); !text.empty()) state.post({std::move(text)});
}

}  // namespace kavendor
