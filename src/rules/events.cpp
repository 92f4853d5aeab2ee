#include "rules/events.h"

#include <fmt/core.h>

#include <optional>

#include "rules/economy.h"
#include "rules/names.h"
#include "rules/regions.h"

namespace kavendor {
namespace {

// In the texts, "{}" stands for the name of the region.
struct Event {
  struct Answer {
    ByStat<int> percent;
    std::string_view report;
  };

  double hours_of_income;                        // Its price.
  std::optional<std::array<Region, 2>> regions;  // It strikes one of these; without them, any region.
  std::array<std::string_view, 3> lines;
  Answer paid;
  Answer refused;
};

// clang-format off
constexpr std::array kEvents{
    Event{  // Terrorist camp
        .hours_of_income = 4,
        .regions = {{Region::south_east, Region::west}},
        .lines = {
            "یک گروهک تروریستی، در بخش {}",
            "اردوگاه زده است",
            "آیا با آنها مقابله می کنید؟",
        },
        .paid = {{1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 5},
                 "با گروهک تروریستی در بخش {} مقابله شد"},
        .refused = {{-1, -1, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, -20, -10},
                    "گروهک تروریستی در بخش {} تاثیرات منفی گذاشته است"},
    },
    Event{  // Scientist's technology plan
        .hours_of_income = 3,
        .lines = {
            "یک دانشمند، طرحی دارد که باعث پیشرفت تکنولوژی",
            "در بخش {} می شود",
            "آیا از این طرح، حمایت می کنید؟",
        },
        .paid = {{0, 0, 0, 0, 1, 0, 2, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
                 "این طرح، باعث پیشرفت تکنولوژی در بخش {} شد"},
        .refused = {{0, 0, 0, 0, -1, 0, -1, -5, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0},
                    "طرح ارائه شده برای پیشرفت تکنولوژی در بخش {} اجرا نشد"},
    },
    Event{  // Dust storm
        .hours_of_income = 6,
        .regions = {{Region::south, Region::south_west}},
        .lines = {
            "توده ای از گرد و غبار در حال ورود",
            "به بخش {} است",
            "آیا برای جلوگیری از این توده اقدام می کنید؟",
        },
        .paid = {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 5, 3, 0, 0, 0, 0},
                 "جلوگیری از ورود توده گرد و غبار به بخش {} انجام شد"},
        .refused = {{-3, -2, 0, 0, 0, 0, 0, 0, 0, 0, -4, 0, -1, 0, -1, -20, -10, 0, -2, 0, 0},
                    "از ورود توده گرد و غبار به بخش {} جلوگیری انجام نشد"},
    },
    Event{  // Contagious disease
        .hours_of_income = 3,
        .lines = {
            "یک بیماری واگیردار وارد",
            "بخش {} شده است",
            "آیا برای درمان این بیماری سرمایه گذاری می کنید؟",
        },
        .paid = {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0},
                 "برای درمان بیماری در بخش {} سرمایه گذاری شد"},
        .refused = {{-1, -1, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, -1, 0, 0, 0, -20, 0, -1, -1, 0},
                    "جهت درمان بیماری در بخش {} اقدامی انجام نشد"},
    },
    Event{  // Flood
        .hours_of_income = 4,
        .lines = {
            "وقوع سیل در بخش {}",
            "خساراتی به بار آورده است",
            "آیا هزینه های جبران خسارات را پرداخت می کنید؟",
        },
        .paid = {{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0},
                 "خسارت های وارد شده به بخش {} جبران شد"},
        .refused = {{-5, -3, -2, -1, -1, -1, 0, -1, -1, 0, -4, 0, -1, 0, -2, 0, -2, 0, -2, -1, 0},
                    "بروز سیل در بخش {} خسارت هایی به بار آورده است"},
    },
    Event{  // Marriage-loan plan
        .hours_of_income = 3,
        .lines = {
            "مشاور نظام خانواده، طرحی برای اعطای وام ازدواج",
            "در بخش {} دارد",
            "آیا هزینه های اجرای این طرح را پرداخت می کنید؟",
        },
        .paid = {{0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0, 0, 5, 0, 0, 0},
                 "هزینه های طرح اعطای وام ازدواج در بخش {} پرداخت شد"},
        .refused = {{0, -1, 0, 0, 0, 0, 0, 0, 0, -1, 0, -3, 0, 0, 0, 0, 0, -5, 0, 0, 0},
                    "طرح اعطای وام ازدواج در بخش {} اجرا نشد"},
    },
    Event{  // Holiday traffic
        .hours_of_income = 3,
        .regions = {{Region::north, Region::north_west}},
        .lines = {
            "تعطیلات اخیر، باعث ایجاد ترافیک سنگین",
            "در بخش {} شده است",
            "آیا برای کاهش ترافیک اقدام می کنید؟",
        },
        .paid = {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 7, 7, 0, 0, 1, 0, 0, 0},
                 "اقدامات لازم جهت کاهش ترافیک در بخش {} انجام شد"},
        .refused = {{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3, 0, -1, -7, -7, -2, 0, 0, 0, 0, -1},
                    "جهت کاهش ترافیک در بخش  {} اقدامی انجام نشد"},
    },
    Event{  // Coastal building
        .hours_of_income = 3,
        .regions = {{Region::north, Region::north_west}},
        .lines = {
            "ساخت و ساز در سواحل بخش {}",
            "باعث کاهش گردشگری شده است",
            "آیا برای مقابله با این ساخت و سازها اقدام می کنید؟",
        },
        .paid = {{1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                 "با ساخت و سازهای ساحلی بخش {} مقابله شد"},
        .refused = {{-1, -1, -2, 0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    "با ساخت و سازهای ساحلی در بخش {} مقابله انجام نشد"},
    },
};
// clang-format on
static_assert(kEvents.size() == kEventCount);

constexpr int kShortestWait = 8 * 3600;
constexpr int kLongestWait = 12 * 3600;

const Event::Answer& given_answer(const GameState& state) {
  const Event& event = kEvents[state.event_index];
  return state.event_result ? event.paid : event.refused;
}

std::string with_region(std::string_view text, const GameState& state) {
  const std::string_view city_name = sc_get_name_city(state.event_city);
  return fmt::format(fmt::runtime(text), city_name);
}

}  // namespace

EventInfo sc_operate_event_info(const GameState& state) {
  const Event& event = kEvents[state.event_index];
  return {with_region(event.lines[0], state), with_region(event.lines[1], state), with_region(event.lines[2], state),
          std::floor(state.income_money * event.hours_of_income)};
}

ByStat<int> sc_operate_event_scores(const GameState& state) { return given_answer(state).percent; }

std::string sc_operate_event_report(const GameState& state) { return with_region(given_answer(state).report, state); }

void sc_operate_event_create(GameState& state, const Dice& dice) {
  dice.reseed();
  state.event_index = dice.whole(0, kEventCount - 1);
  const auto& regions = kEvents[state.event_index].regions;
  state.event_city = regions ? (*regions)[dice.whole(0, 1)] : kRegions[dice.whole(0, kRegions.size() - 1)];
  state.event_t = 0;
  state.event_time = dice.whole(kShortestWait, kLongestWait);
}

void answer_event(GameState& state, bool pays, double cost, const Dice& dice) {
  state.event_result = pays && pay(state, cost);
  if (pays && !state.event_result) state.post({"سرمایه کافی برای پرداخت هزینه را ندارید"});

  EventOutcome outcome{state.event_index, sc_operate_event_report(state), sc_operate_event_scores(state)};
  for (const Stat stat : kStats) {
    double& value = state.stats[state.event_city][stat];
    outcome.changes[stat] = value * outcome.percent[stat] / 100;
    value = capped(value + outcome.changes[stat]);
  }
  state.last_event = std::move(outcome);
  refresh_region(state, state.event_city);
  sc_operate_event_create(state, dice);
}

}  // namespace kavendor
