// The build screen: the player plans a level, an area and a land type, and then builds or razes.
#include <fmt/core.h>

#include "rules/cabinet.h"
#include "rules/names.h"
#include "screens/government/plan_panels.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kLevelRow{12, 114, 456, 70};
constexpr Rect kMeterRow{12, 192, 456, 70};
constexpr Rect kLandPanel{12, 270, 456, 142};
constexpr Rect kAllArea{100, 348, 280, 50};
constexpr Rect kCostPanel{12, 420, 456, 104};
constexpr Rect kUpkeepPanel{12, 532, 456, 104};
// The row of 456 is shared by three buttons with gaps of 8: razing from 12 to 142, the prediction
// from 150 to 280 and building from 288 to 468.
constexpr Rect kActions{12, 646, 456, 70};
constexpr Rect kMake = kActions.right_part(180);
constexpr Rect kImpression = kActions.left_part(130).moved(138, 0);
constexpr Rect kRaze = kActions.left_part(130);

// Within the level row and the area row.
constexpr Rect kCaption{352, 0, 90, 66};
constexpr Rect kPlus{296, 8, 54, 52};
constexpr Rect kValue{180, 8, 108, 50};
constexpr Rect kMinus{118, 8, 54, 52};
constexpr Rect kStep{10, 8, 76, 52};

constexpr int kEverythingStep = 20;  // Of the tutorial.

// Turns a position within a row into one on the screen: the plus button at 296, 8 in the level row
// at 12, 114 lands at 308, 122.
constexpr Rect in_row(Rect part, Rect row) { return part.moved(row.x, row.y); }

void draw_row(Canvas& canvas, Rect row, std::string_view caption, double value, Color color) {
  draw_card(canvas, row);
  draw_label(canvas, caption, in_row(kCaption, row), kTitle.sized(20).aligned(Align::right));
  canvas.fill(in_row(kValue, row), kWell, kRadius);
  draw_text(canvas, plain_digits(value), in_row(kValue, row).inset(6, 0), kOutlined.sized(26).in(color));
}

// Holds one plan that the panels draw and the buttons change. The panels ask for a new quote on
// each drawing, so a change to level, area or land shows in the costs with no further call.
class BuildScreen : public Screen {
 public:
  explicit BuildScreen(Place place) : Screen(place, "cabinet_create_controller", room_cabinet_city) {
    // The notice is posted only when no message is waiting, since it would otherwise take that
    // message's place.
    if (const auto notice = cost_factor(state_).notice; notice && state_.message.empty()) state_.post(*notice);

    create_panels();
    // Before this step the prediction and razing buttons are not made, so the build button takes
    // the whole row.
    const bool everything = state_.tutorial >= kEverythingStep;
    create<Button>("cabinet_create_make", everything ? kMake : kActions,
                   Face{.tone = kTeal, .label = "ساخت", .size = 24}, [this] { make(); })
        .silent();
    if (state_.tutorial >= kFreeChoiceStep) create_steppers();
    if (everything) create_late_controls();
  }

  const Plan& plan() const { return plan_; }

 private:
  void create_panels() {
    create<Panel>("cabinet_create_level", kLevelRow,
                  [this](Canvas& canvas, Rect row) { draw_row(canvas, row, "سطح", plan_.level, kWhite); });
    create<Panel>("cabinet_create_meter", kMeterRow, [this](Canvas& canvas, Rect row) {
      // Only marks the value; the plan is left as it is. At level 2 with a limit of 400, an area
      // of 500 turns red and 400 stays white, while at level 1 the limit is not looked at.
      const bool too_much = plan_.level > 1 && plan_.meter > quote(state_, plan_).max_meter;
      draw_row(canvas, row, "متراژ", plan_.meter, too_much ? kRed : kWhite);
    });
    create_land_panel(place(), kLandPanel, plan_);
    create<Panel>("cabinet_create_cost", kCostPanel,
                  [this](Canvas& canvas, Rect area) { draw_cost_panel(canvas, area, state_, quote(state_, plan_)); });
    create<Panel>("cabinet_create_upkeep", kUpkeepPanel,
                  [this](Canvas& canvas, Rect area) { draw_upkeep_panel(canvas, area, quote(state_, plan_)); });
  }

  // A tap that changes nothing makes no sound.
  void create_steppers() {
    create<Button>("cabinet_create_level_plus", in_row(kPlus, kLevelRow), plus_face(), [this] {
      // raise_level returns a refusal, not whether the level moved, so the old level is kept to
      // decide on the sound.
      const int before = plan_.level;
      if (const auto refusal = raise_level(state_, plan_)) state_.post(*refusal);
      if (plan_.level != before) game_.play(Sfx::tap);
    }).silent();
    create<Button>("cabinet_create_level_minus", in_row(kMinus, kLevelRow), minus_face(), [this] {
      if (lower_level(state_, plan_)) game_.play(Sfx::tap);
    }).silent();
    create<Button>("cabinet_create_meter_plus", in_row(kPlus, kMeterRow), plus_face(),
                   [this] { raise_area(state_, plan_); });
    create<Button>("cabinet_create_meter_minus", in_row(kMinus, kMeterRow), minus_face(), [this] {
      if (lower_area(state_, plan_)) game_.play(Sfx::tap);
    }).silent();
  }

  // The button keeps a reference to the step, so it must be given a field that outlives the
  // screen's buttons. The callers pass fields of the state, which also carries the chosen step
  // over to the next visit.
  void create_step_toggle(std::string_view name, Rect row, double& step) {
    const auto paint = [&step](Canvas& canvas, Rect face) {
      draw_text(canvas, "x" + plain_digits(step), face, kStrong.in(kBlack));
    };
    create<Button>(name, in_row(kStep, row), Face{.tone = kGold, .paint = paint}, [&step] { step = next_step(step); });
  }

  void create_late_controls() {
    create_step_toggle("cabinet_create_level_number", kLevelRow, state_.create_level_number);
    create_step_toggle("cabinet_create_meter_number", kMeterRow, state_.create_meter_number);

    const auto paint_all = [this](Canvas& canvas, Rect face) {
      draw_label(canvas, "همه متراژ موجود", face.inset(16, 0), kStrong.aligned(Align::right));
      draw_text(canvas, plain_digits(quote(state_, plan_).max_meter), face.left_part(110), kTitle.in(kBlack));
    };
    // The limit is asked for again at the tap, so the plan gets the value that holds then. The
    // button shows only above level 1, the same condition under which the area row checks the
    // limit.
    create<Button>("cabinet_create_meter_all", kAllArea, Face{.tone = kGold, .paint = paint_all}, [this] {
      plan_.meter = quote(state_, plan_).max_meter;
    }).shown_if([this] { return plan_.level > 1; });

    // The handle is kept so that going back can close this board.
    create<Button>("cabinet_create_impression", kImpression, Face{.tone = kGold, .label = "پیش بینی", .size = 20},
                   [this] { impression_ = open_board<PredictionBoard>(plan_); });
    create<Button>("cabinet_create_raze", kRaze, Face{.tone = kBrick, .label = "تخریب", .size = 20},
                   [this] { ask_raze(); });
  }

  void make() {
    // A refusal is posted and the player stays here with the plan intact; only a finished build is
    // saved and reported.
    if (const auto refusal = build(state_, plan_)) return state_.post(*refusal);
    report(room_cabinet_report);
  }

  void ask_raze() {
    // Runs when the player agrees. A refusal restarts the screen with its message, so the plan
    // starts afresh, unlike a refused build.
    const auto confirm = [this] {
      if (const auto refusal = raze(state_, plan_)) return game_.restart_with(*refusal);
      report(room_cabinet_report_raze);
    };
    // The cancel answer reads raze_ when it is tapped, by which time the assignment here has been
    // made; the handle could not be captured by value before the board exists.
    raze_ = open_board<Board>(
        Question{.icon = "icons/hammer",
                 .lines =
                     [] {
                       return Message{"هزینه تخریب، نصف هزینه ساخت است", "مطمئن هستید می خواهید تخریب کنید؟"};
                     },
                 .answers = {.ok_name = "cabinet_create_raze_ok",
                             .cancel_name = "cabinet_create_raze_cancel",
                             .ok = confirm,
                             .cancel = [this] { raze_->close(); }}});
  }

  // Shared end of building and razing. It must be called after the rules have changed the state,
  // as it saves at once, before the report room is entered.
  void report(RoomId room) {
    game_.sc_save();
    game_.play(Sfx::build);
    game_.engine.go_to(room);
  }

  void on_back() override {
    // With the prediction open, back closes that board's layer and keeps the plan. Otherwise the
    // usual way back is taken.
    if (impression_) return impression_->layer().close();
    Screen::on_back();
  }

  void draw(Canvas& canvas) const override {
    const Kind kind = state_.chosen_kind();
    const std::string title =
        fmt::format("{} - بخش {}", sc_get_name_building(kind), sc_get_name_city(state_.cabinet_ministry_city));
    draw_titled_icon(canvas, building_icon(kind), title, kTitleRow, kTitle);
  }

  // Belongs to this screen and not to the state, so it begins with its defaults on each entry and
  // is lost on leaving. The callbacks refer to it through the screen.
  Plan plan_;
  Handle<PredictionBoard> impression_;
  Handle<Board> raze_;
};

}  // namespace

void enter_cabinet_create(Place place) { place.create<BuildScreen>(); }

// The screen's class is local to its source, so this is how other code learns the land type being
// planned. It gives none when the engine finds no build screen.
Land planned_land(const Engine& engine) {
  const auto* const screen = engine.find<BuildScreen>();
  return screen != nullptr ? screen->plan().land : Land::none;
}

}  // namespace kavendor
