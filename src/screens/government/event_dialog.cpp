// The dialog of a random event, and the report of what came of it.
#include "screens/government/event_dialog.h"

#include <fmt/core.h>

#include "screens/government/report.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/board.h"

namespace kavendor {
namespace {

// The board spans y 136 to 558. The scene, the story and the price strip are placed in absolute
// screen coordinates inside it, so a move of the board means moving all four.
constexpr Rect kBoard{20, 136, 440, 422};
constexpr Rect kScene{40, 156, 400, 150};
constexpr Rect kStory{44, 314, 392, 106};
constexpr Rect kPrice{40, 426, 400, 44};

// Indexed by the event's number, so the order here must follow the numbering in the rules; the
// assertion below checks only the count. The middle icon of a scene also heads the event's report.
constexpr std::array kScenes{
    Scene{"art/backdrop_night", {"icons/pirate-flag", "icons/camping", "icons/bomb"}},
    Scene{"art/backdrop_city", {"icons/microscope", "icons/man-scientist-default", "icons/light-bulb"}},
    Scene{"art/backdrop_dust", {"icons/palm-tree", "icons/tornado", "icons/houses"}},
    Scene{"art/backdrop_city", {"icons/face-with-medical-mask", "icons/microbe", "icons/ambulance"}},
    Scene{"art/backdrop_storm", {"icons/house", "icons/cloud-with-lightning-and-rain", "icons/water-wave"}},
    Scene{"art/backdrop_palace", {"icons/bouquet", "icons/ring", "icons/money-bag"}},
    Scene{"art/backdrop_mountain", {"icons/sport-utility-vehicle", "icons/automobile", "icons/taxi"}},
    Scene{"art/backdrop_sea", {"icons/construction", "icons/building-construction", "icons/beach-with-umbrella"}},
};
static_assert(kScenes.size() == kEventCount);

// The colours tell which way the event pushed, so a loss is red even where there was nothing to lose.
StatGrid outcome_grid(const EventOutcome& outcome) {
  // Starts from the colours change_grid chose and overrides some of them. A stat with percent -5
  // and change 0 turns red, one with percent 5 and change 12 turns green, and one with percent 5
  // and change 0 keeps what it had.
  StatGrid grid = change_grid(outcome.changes);
  for (const Stat stat : kStats) {
    if (outcome.percent[stat] < 0) {
      grid[stat].color = kRed;
    } else if (outcome.changes[stat] != 0) {
      grid[stat].color = kGreen;
    }
  }
  return grid;
}

}  // namespace

// The event's number and texts are read from the state once, here, and draw uses these copies.
EventDialog::EventDialog(Place place)
    : GameObject(place, "events_controller"), event_(state_.event_index), info_(sc_operate_event_info(state_)) {
  add_answers(place, {.ok_name = "events_ok",
                      .cancel_name = "events_cancel",
                      .ok = [this] { answer(true); },
                      .cancel = [this] { answer(false); },
                      .ok_label = "پرداخت",
                      .cancel_label = "خیر"})
      .with_sound(Sfx::tap);
  game_.play(Sfx::event);
}

// Both buttons end here. The answer is applied first, so that the save holds its result and the
// report room, which reads state.last_event on entry, comes after it. The cost passed on is the
// figure the player was shown.
void EventDialog::answer(bool pays) {
  answer_event(state_, pays, info_.cost, game_.dice());
  game_.sc_save();
  game_.play(Sfx::event_report);
  game_.engine.go_to(room_events_report);
}

void EventDialog::draw(Canvas& canvas) const {
  draw_board(canvas, kBoard);
  draw_scene(canvas, kScenes[event_], kScene);
  draw_lines(canvas, {info_.text1, info_.text2, info_.text3}, kStory, kBody.aligned(Align::right));
  canvas.fill(kPrice, kHighlight, kRadius);
  // Money equal to the cost still counts as enough and stays in ink. The colour is all that
  // depends on the balance here: a yes reaches answer_event either way.
  draw_label(canvas, fmt::format("هزینه {} سرمایه", sc_triple(info_.cost)),
             draw_leading_icon(canvas, "icons/coin", kPrice, 28),
             kStrong.aligned(Align::right).in(state_.money < info_.cost ? kRed : kInk));
}

void enter_events_report(Place place) {
  // Reads the event's number from the outcome rather than from state.event_index, so the report
  // needs nothing from the dialog. For event 0 the icon is the camping one.
  const EventOutcome& outcome = place.game.state.last_event;
  place.create<ReportScreen>("events_report",
                             Report{kScenes[outcome.event].icons[1], {outcome.text}, outcome_grid(outcome)});
}

}  // namespace kavendor
