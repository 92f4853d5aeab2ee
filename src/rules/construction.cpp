#include "rules/construction.h"

#include <fmt/core.h>

#include "rules/catalogue.h"
#include "rules/land.h"
#include "rules/names.h"
#include "rules/regions.h"

namespace kavendor {
namespace {

// clang-format off
constexpr ByMeans<std::string_view> kTooLittleToBuild{
    "سرمایه شما کافی نیست",
    "مقدار غذای کافی برای ساخت را ندارید",
    "مقدار آب کافی برای ساخت را ندارید",
    "مقدار برق کافی برای ساخت را ندارید",
    "مقدار گاز کافی برای ساخت را ندارید",
    "مقدار نفت کافی برای ساخت را ندارید",
};
constexpr ByMeans<std::string_view> kBuildTurnsIncomeNegative{
    "با ساخت این ساختمان درآمد شما منفی می شود",
    "با ساخت این ساختمان درآمد غذایی شما منفی می شود",
    "با ساخت این ساختمان درآمد آبی شما منفی می شود",
    "با ساخت این ساختمان درآمد برقی شما منفی می شود",
    "با ساخت این ساختمان درآمد گازی شما منفی می شود",
    "با ساخت این ساختمان درآمد نفتی شما منفی می شود",
};
constexpr ByMeans<std::string_view> kTooLittleToRaze{
    "سرمایه شما کافی نیست",
    "مقدار غذای کافی برای تخریب را ندارید",
    "مقدار آب کافی برای تخریب را ندارید",
    "مقدار برق کافی برای تخریب را ندارید",
    "مقدار گاز کافی برای تخریب را ندارید",
    "مقدار نفت کافی برای تخریب را ندارید",
};
constexpr ByMeans<std::string_view> kRazeTurnsIncomeNegative{
    "با تخریب این ساختمان درآمد شما منفی می شود",
    "با تخریب این ساختمان درآمد غذایی شما منفی می شود",
    "با تخریب این ساختمان درآمد آبی شما منفی می شود",
    "با تخریب این ساختمان درآمد برقی شما منفی می شود",
    "با تخریب این ساختمان درآمد گازی شما منفی می شود",
    "با تخریب این ساختمان درآمد نفتی شما منفی می شود",
};
// clang-format on

constexpr double kExperiencePerMeter = 50;

// What a piece of work takes from the holdings and adds to the incomes.
struct Bill {
  ByMeans<double> cost;
  ByMeans<double> income_change;
};

Bill bill_for(const GameState& state, const Plan& plan, Work work) {
  const Quote quoted = quote(state, plan);
  if (work == Work::build) return {quoted.cost, quoted.upkeep};
  Bill bill;
  for (const Resource r : kMeans) {
    bill.cost[r] = quoted.cost[r] / 2;
    bill.income_change[r] = -quoted.upkeep[r];
  }
  return bill;
}

std::optional<Refusal> check_bill(const GameState& state, const Bill& bill, const ByMeans<std::string_view>& too_little,
                                  const ByMeans<std::string_view>& turns_negative) {
  for (const Resource r : kMeans) {
    if (state.holding(r) < bill.cost[r]) return Refusal{std::string(too_little[r])};
  }
  for (const Resource r : kMeans) {
    const double change = bill.income_change[r];
    if (change < 0 && state.hourly(r) + change < 0) return Refusal{std::string(turns_negative[r])};
  }
  return std::nullopt;
}

// Everything that building and razing have in common; the tables then move the area recorded here.
void carry_out(GameState& state, const Plan& plan, Work work, const Bill& bill) {
  for (const Resource r : kMeans) {
    state.holding(r) -= bill.cost[r];
    state.hourly(r) += bill.income_change[r];
  }
  state.cabinet_ministry_land = plan.land;
  state.cabinet_ministry_level = plan.level;
  state.cabinet_ministry_meter = plan.meter;
  sc_do_xp(state, kExperiencePerMeter * plan.meter);

  const ByStat<double> changes = stat_changes(state, work, plan.level, plan.meter);
  for (const Stat stat : kStats) state.stats[state.cabinet_ministry_city][stat] += changes[stat];
  refresh_region(state, state.cabinet_ministry_city);
}

// The tables do not record which land a building stands on. The area goes back to the types that the kind may stand
// on first, and to no type more than is in use.
void free_land(GameState& state, Region region, Kind kind, double meter) {
  const ByLand<bool> ability = sc_operate_building_land_limits(kind);
  for (const bool allowed : {true, false}) {
    for (const Land land : kLands) {
      if (ability[land] != allowed) continue;
      const double freed = std::min(meter, std::max(0.0, sc_operate_city_land_create(state, land, region).used));
      state.free_area[region][land] += freed;
      meter -= freed;
    }
  }
}

}  // namespace

CostFactor cost_factor(const GameState& state) {
  if (const int crisis_number = sc_operate_city_crisis_number(state, state.cabinet_ministry_city); crisis_number > 0) {
    return {crisis_number + 1.0, Message{"این بخش با بحران مواجه است و به همین دلیل",
                                         fmt::format("هزینه ساخت ساختمان در آن {} برابر می باشد", crisis_number + 1)}};
  }
  if (sc_operate_city_perfect(state, state.cabinet_ministry_city)) {
    return {0.5, Message{"مردم این بخش رضایت کامل دارند و به همین دلیل", "هزینه ساخت ساختمان در آن، نصف می باشد"}};
  }
  return {};
}

Quote quote(const GameState& state, const Plan& plan) {
  const Kind kind = state.chosen_kind();
  const double factor = cost_factor(state).create_cost_x;
  Quote quoted{.max_meter = sc_operate_create_max_meter(state, state.cabinet_ministry_city, kind, plan.level)};
  for (const Resource r : kMeans) {
    double& cost = quoted.cost[r] = sc_operate_building_create_cost(kind)[r] * plan.level * plan.meter * factor;
    if (state.upgrade_create > 0) cost -= cost * state.upgrade_create / 100;

    double& upkeep = quoted.upkeep[r] = sc_operate_building_upkeep(kind)[r] * std::sqrt(plan.level) * plan.meter;
    if (state.upgrade_upkeep > 0 && upkeep < 0) upkeep -= upkeep * state.upgrade_upkeep / 100;
  }
  return quoted;
}

std::optional<Refusal> raise_level(const GameState& state, Plan& plan) {
  const Kind kind = state.chosen_kind();
  const std::string_view building_name = sc_get_name_building(kind);
  const int ministry_level = state.ministry[kind.ministry];
  const int max_level = state.city[state.cabinet_ministry_city][kind.key()].max_level();
  const auto to_build = [&](int level) { return fmt::format("برای ساخت {} سطح {}", building_name, level); };

  if (plan.level >= ministry_level) {
    return Refusal{to_build(ministry_level + 1), fmt::format("باید وزارتخانه {} سطح {} داشته باشید",
                                                             sc_get_name_ministry(kind.ministry), ministry_level + 1)};
  }
  if (plan.level >= max_level) {
    return Refusal{to_build(max_level + 1), fmt::format("باید {} سطح {} داشته باشید", building_name, max_level)};
  }
  const int highest = std::min({ministry_level, max_level, max_limit_building_level});
  plan.level = static_cast<int>(std::clamp<double>(plan.level + state.create_level_number, plan.level, highest));
  return std::nullopt;
}

bool lower_level(const GameState& state, Plan& plan) {
  if (plan.level <= 1) return false;
  plan.level = static_cast<int>(std::clamp<double>(plan.level - state.create_level_number, 1, plan.level));
  return true;
}

void raise_area(const GameState& state, Plan& plan) { plan.meter += state.create_meter_number; }

bool lower_area(const GameState& state, Plan& plan) {
  if (plan.meter <= 1) return false;
  plan.meter = std::max(plan.meter - state.create_meter_number, 1.0);
  return true;
}

ByStat<double> stat_changes(const GameState& state, Work work, int level, double meter) {
  ByStat<double> changes = sc_operate_building_scores(state.chosen_kind());
  for (double& change : changes.items) change = (work == Work::build ? change : -change) * std::sqrt(level) * meter;
  return changes;
}

std::optional<Refusal> build(GameState& state, const Plan& plan) {
  const Kind kind = state.chosen_kind();
  const Region region = state.cabinet_ministry_city;
  const Bill bill = bill_for(state, plan, Work::build);

  if (plan.level == 1 && plan.land == Land::none) return Refusal{"لطفا نوع زمین را مشخص کنید"};
  if (plan.meter > sc_operate_create_max_meter(state, region, kind, plan.level)) {
    return Refusal{fmt::format("متراژ کافی از {} سطح {} موجود نمی باشد", sc_get_name_building(kind), plan.level - 1)};
  }
  if (auto refusal = check_bill(state, bill, kTooLittleToBuild, kBuildTurnsIncomeNegative)) return refusal;
  if (plan.meter < 1) return Refusal{"متراژ ساخت، حداقل باید 1 کیلومتر مربع باشد"};
  if (plan.level == 1 && sc_operate_city_land_capacity(state, plan.land, region) < plan.meter) {
    return Refusal{"زمینی که انتخاب کردید", "ظرفیت ساخت این متراژ ساختمان را ندارد"};
  }

  carry_out(state, plan, Work::build, bill);
  if (plan.level == 1) {
    state.free_area[region][plan.land] -= plan.meter;
    sc_operate_add_building(state, region, kind, 1);
  } else {
    sc_operate_upgrade_building(state, region, kind, plan.level);
  }
  sc_operate_add_max_level(state);
  ++state.stats_creates;
  state.stats_top_building = std::max<double>(state.stats_top_building, state.cabinet_ministry_level);
  return std::nullopt;
}

std::optional<Refusal> raze(GameState& state, const Plan& plan) {
  const Kind kind = state.chosen_kind();
  const Region region = state.cabinet_ministry_city;
  const Bill bill = bill_for(state, plan, Work::raze);

  if (sc_operate_building_number(state, region, kind, plan.level) < plan.meter) {
    return Refusal{fmt::format("متراژ کافی از این ساختمان در سطح {} وجود ندارد", plan.level)};
  }
  if (auto refusal = check_bill(state, bill, kTooLittleToRaze, kRazeTurnsIncomeNegative)) return refusal;
  if (plan.meter < 1) return Refusal{"متراژ تخریب، حداقل باید 1 کیلومتر مربع باشد"};

  carry_out(state, plan, Work::raze, bill);
  if (plan.level == 1) {
    free_land(state, region, kind, plan.meter);
    sc_operate_remove_building(state, region, kind, 1);
  } else {
    sc_operate_raze_building(state, region, kind, plan.level);
  }
  return std::nullopt;
}

std::string sc_operate_building_create_crisis_message(const GameState& state, Region region, int level, double meter) {
  ByStat<double> stats = stat_changes(state, Work::build, level, meter);
  for (const Stat stat : kStats) stats[stat] += state.stats[region][stat];
  const std::string labels = stats_in_crisis(stats, state.crisis[region]);
  return labels.empty() ? "" : fmt::format("خارج شوید#{}#باید ساختمانی بسازید که از بحران ", labels);
}

}  // namespace kavendor
