/*
 * Tells the player what a finished build or demolition did, with two lines of text and a grid of
 * stat changes. last_work puts the report together from the chosen kind and the cabinet_ministry
 * fields of the state, so these must still describe that work when the room is entered. The screen
 * then paints the finished report and reads no state of its own.
 */
#include "screens/government/report.h"

#include <fmt/core.h>

#include "rules/construction.h"
#include "rules/names.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/icons.h"

namespace kavendor {
namespace {

constexpr Rect kHeading{12, 74, 456, 92};
constexpr Rect kGrid{12, 174, 456, 542};

Report last_work(const GameState& state, Work work) {
  const Kind kind = state.chosen_kind();
  const int level = state.cabinet_ministry_level;
  const std::string text =
      fmt::format("{} سطح {} در بخش {} کشور {}", sc_get_name_building(kind), level,
                  sc_get_name_city(state.cabinet_ministry_city), work == Work::build ? "تاسیس شد" : "تخریب شد");
  std::string text2 = fmt::format("به مساحت {} کیلومتر مربع", plain_digits(state.cabinet_ministry_meter));
  // Land is named for a new level 1 building alone, since higher levels stand on the area of the
  // level below and demolition picks no land.
  if (work == Work::build && level == 1) {
    text2 = fmt::format("نوع زمین: {}، {}", sc_get_name_land(state.cabinet_ministry_land), text2);
  }
  return {
      building_icon(kind), {text, text2}, change_grid(stat_changes(state, work, level, state.cabinet_ministry_meter))};
}

}  // namespace

void ReportScreen::draw(Canvas& canvas) const {
  const Rect rest = draw_leading_icon(canvas, report_.icon, draw_card(canvas, kHeading), 52);
  draw_lines(canvas, report_.lines, rest.inset(0, 2), kStrong.in(kBlack));
  draw_stat_grid(canvas, report_.changes, kGrid);
}

void enter_cabinet_report(Place place) {
  place.create<ReportScreen>("cabinet_report_controller", last_work(place.game.state, Work::build));
}

void enter_cabinet_report_raze(Place place) {
  place.create<ReportScreen>("cabinet_report_raze_controller", last_work(place.game.state, Work::raze));
}

}  // namespace kavendor
