// One ministry: its kinds of building, and its upgrade.
#include <fmt/core.h>

#include <utility>

#include "rules/cabinet.h"
#include "rules/catalogue.h"
#include "rules/names.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

// The three blocks are stacked 8 apart and end at 716, so a taller heading must take its height
// from the kinds below.
constexpr Rect kScene{12, 74, 456, 171};
constexpr Rect kHeading{12, 253, 456, 58};
constexpr Rect kKinds{12, 319, 456, 397};
constexpr float kUpgradeTagWidth = 84;
// Keeps a ministry with one or two kinds from having a single row of tiles that fills the whole
// area.
constexpr int kFewestRows = 2;

class Ministry : public Screen {
 public:
  // ministry_ is set before the body runs, and the tiles and the heading depend on it. Until the
  // player may choose freely the heading is a plain title, afterwards a button for the upgrade.
  explicit Ministry(Place place)
      : Screen(place, "cabinet_ministry_controller", room_cabinet), ministry_(state_.cabinet_ministry_index) {
    sc_create_cabinet_ministry();
    if (state_.tutorial >= kFreeChoiceStep) {
      const Face face{.tone = kTeal, .paint = [this](Canvas& canvas, Rect area) { paint_upgrade(canvas, area); }};
      create<Button>("cabinet_ministry_upgrade", kHeading, face, [this] { ask_upgrade(); }).silent();
    } else {
      create<Panel>("ministry_title", kHeading, [this](Canvas& canvas, Rect area) {
        draw_label(canvas, fmt::format("وزارت {}", ministry_title(ministry_)), area, kTitle);
      });
    }
  }

 private:
  void sc_create_cabinet_ministry() {
    const std::vector<Kind> kinds = kinds_of(ministry_);
    const std::size_t offered = offered_kinds(state_, ministry_).size();
    // Two tiles to a row, rounded up: five kinds need three rows, and one kind still gets the
    // least number of two.
    const int rows = std::max<int>(kFewestRows, (kinds.size() + 1) / 2);
    for (const Kind kind : kinds) {
      const Rect area = cell(kKinds, 2, rows, kind.number);
      // Relies on kinds being numbered from 0 within the ministry and unlocked in that order: with
      // three of five offered, numbers 3 and 4 are locked. The comparison is by value although one
      // side is signed and the other is not.
      if (std::cmp_greater_equal(kind.number, offered)) {
        create<Panel>("locked_slot", area, draw_locked_slot);
        continue;
      }
      const Face face{
          .label = std::string(sc_get_name_building(kind)), .icon = building_icon(kind), .layout = Face::Layout::tile};
      create<Button>("cabinet_ministry_building", area, face, [this, kind] {
        state_.cabinet_ministry_building = kind.number;
        game_.engine.go_to(room_cabinet_city);
      });
    }
  }

  void ask_upgrade() {
    // A ministry that cannot rise ignores the tap without a sound, which is why the button itself
    // is silent and the sound is played below.
    if (!ministry_can_rise(state_, ministry_)) return;
    game_.play(Sfx::tap);
    Message lines{
        fmt::format("وزارت {} - ارتقا به سطح {}", sc_get_name_ministry(ministry_), state_.ministry[ministry_] + 1),
        fmt::format("هزینه ارتقای وزارتخانه {} سرمایه", sc_triple(ministry_upgrade_price(state_, ministry_)))};
    // The finished text moves into the closure, so the board keeps naming the level and price from
    // the moment it was opened. The upgrade itself works from the state at the time of the answer.
    open_board<Board>(Question{.icon = ministry_icon(ministry_),
                               .lines = [lines = std::move(lines)] { return lines; },
                               .answers = {.ok_name = "cabinet_ministry_upgrade_ok",
                                           .cancel_name = "cabinet_ministry_upgrade_cancel",
                                           .ok = [this] { game_.conclude(upgrade_ministry(state_, ministry_)); }}});
  }

  void paint_upgrade(Canvas& canvas, Rect face) const {
    const std::string title = sc_operate_ministry_info(state_, ministry_);
    // The same test as in ask_upgrade, so the gold tag appears just when a tap would open the
    // board. Without the tag the title has the full width.
    if (!ministry_can_rise(state_, ministry_)) return draw_label(canvas, title, face.inset(14, 0), kOutlined.sized(20));
    draw_face(canvas, face.left_part(kUpgradeTagWidth + 14).inset(7, 7), {.tone = kGold, .label = "ارتقا", .size = 16});
    draw_label(canvas, title, face.right_part(face.w - kUpgradeTagWidth).inset(14, 0),
               kOutlined.sized(20).aligned(Align::right));
  }

  void draw(Canvas& canvas) const override { draw_scene(canvas, ministry_scene(ministry_), kScene); }

  // Copied from the state once, so the tiles, the heading and the upgrade keep to one ministry for
  // the life of the screen.
  int ministry_;
};

}  // namespace

void enter_cabinet_ministry(Place place) { place.create<Ministry>(); }

}  // namespace kavendor
