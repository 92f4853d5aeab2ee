// What one ministry has built in a region: a row for each kind and a column for each level, dragged sideways.
#include <fmt/core.h>

#include <utility>

#include "rules/land.h"
#include "rules/names.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kHeader{12, 74, 456, 52};
constexpr float kArrowWidth = 56;
constexpr Rect kScene{12, 134, 456, 171};
constexpr Rect kTable{12, 313, 456, 376};
constexpr Rect kFootnote{12, 693, 456, 28};

// The kinds' icons stay beside the window, so that a row is still known when its name has scrolled away.
constexpr float kIconsWidth = 34;
// Spans x 12 to 434. The names and levels are clipped to it, and the icons take the 34 to its
// right.
constexpr Rect kWindow = kTable.left_part(kTable.w - kIconsWidth);
constexpr Rect kScrollTrack = kTable.band(363, 5).inset(14, 0);
constexpr float kShortestThumb = 36;
// With the heading this makes nine rows of 40, so the rows end at 360, just above the scroll track
// at 363.
constexpr int kRows = 8;
constexpr float kRowHeight = 40;
constexpr float kColumnWidth = 80;
constexpr float kNameWidth = 116;

// The middles of the name column and of a level 0, back from the scroll position.
constexpr float kNamesAt = 104;
constexpr float kLevelsAt = 120;
// The lowest scroll position. Here the names are centred at 376 and end at 434, the window's right
// edge, and level 1 is centred at 280. Higher levels stand further left, so a larger scroll value
// moves everything to the right.
constexpr float kUnscrolled = 480;

constexpr Color kDarkRed{128, 0, 0};
constexpr Color kStripe = Color::hex(0xeaf4ee);

// Row -1 is the heading.
constexpr Rect row_area(int row) { return kTable.band((row + 1) * kRowHeight, kRowHeight); }
// The x is the middle of the cell, which may lie partly or wholly outside the window.
constexpr Rect cell_at(float x, int row, float width) {
  return Rect::around({x, row_area(row).centre().y}, width, kRowHeight);
}

class BuildingTable : public Screen {
 public:
  // ministry_ must be initialised first, as names_ is looked up by it. All the data is read once,
  // which is why turn restarts the room instead of changing the members.
  explicit BuildingTable(Place place)
      : Screen(place, "map_buildings_controller", room_map_ministries, kScreen),
        ministry_(state_.map_ministry_index),
        names_(sc_operate_map_buildings(ministry_)),
        areas_(sc_operate_map_building_numbers(state_, state_.map_city_index)),
        max_level_global_(sc_operate_map_max_level(state_, state_.map_city_index).max_level_global) {
    create<Button>("map_buildings_left", kHeader.left_part(kArrowWidth), left_face(), [this] { turn(-1); });
    create<Button>("map_buildings_right", kHeader.right_part(kArrowWidth), right_face(), [this] { turn(1); });
  }

 private:
  void turn(int by) {
    constexpr int kCount = kMinistries.size();
    // Ministries count from 1, so the sum is done from 0 and shifted back. Adding kCount keeps the
    // left side of % from going negative: a step of -1 from ministry 1 gives kCount, and a step of
    // 1 from kCount gives 1.
    state_.map_ministry_index = (ministry_ - 1 + by + kCount) % kCount + 1;
    game_.engine.restart_room();
  }

  // At the limit the last level drawn, max_level_global_ - 1, is centred at 60 and spans 20 to
  // 100, just inside the window. For a maximum of 4 the sum is 420, so the limit stays at 480 and
  // nothing scrolls; for 5 it is 500.
  float scroll_limit() const { return std::max(kUnscrolled, 100 + kColumnWidth * max_level_global_); }

  // The finger's distance from where it landed is a speed, so one drag can cross all 99 levels.
  void on_tap(Point point) override { drag_start_ = point.x; }
  void on_hold(Point point) override {
    // drag_start_ stays put during the drag, so a finger held 10 to the right adds 10 at each
    // call, and one brought back to where it landed stops the movement.
    scroll_ = std::clamp(scroll_ + point.x - drag_start_, kUnscrolled, scroll_limit());
  }

  void draw(Canvas& canvas) const override {
    const Rect header = kHeader.inset(kArrowWidth + kGap, 0);
    canvas.fill(header, kDark, kRadius);
    draw_label(canvas, fmt::format("وزارت {}", sc_get_name_ministry(ministry_)), header.inset(10, 0),
               kOutlined.sized(20));
    draw_scene(canvas, ministry_scene(ministry_), kScene);

    draw_ruled_card(canvas);
    // The card and the icons are drawn before this, as the clip would cut the icons off. It is
    // widened again before the scroll bar, which runs on below the icons, and the footnote.
    canvas.clip(kWindow);
    draw_names(canvas);
    // The maximum is one more than the highest level shown, so a value of 1 means that nothing is
    // built.
    for (int level = 1; level < max_level_global_; ++level) draw_level(canvas, level);
    canvas.clip(kScreen);
    draw_scroll_bar(canvas);

    // The message fills the heading up to x 312, and the word over the names starts at 318. With a
    // maximum of 1 the table can't scroll, so the two never meet.
    if (max_level_global_ == 1) {
      draw_label(canvas, "هنوز چیزی ساخته نشده است", row_area(-1).left_part(300), kBody.sized(16).in(kFaintInk));
    }
    draw_label(canvas,
               fmt::format("مساحت ساخته شده در بخش {}، به کیلومتر مربع", sc_get_name_city(state_.map_city_index)),
               kFootnote, kSmall);
  }

  void draw_ruled_card(Canvas& canvas) const {
    draw_card(canvas, kTable);
    canvas.fill(row_area(-1), kHighlight, kRadius);
    // Covers the rounded lower corners of the fill before it, so that the heading is round at the
    // top and square where the rows begin.
    canvas.fill(row_area(-1).band(kRadius, kRowHeight - kRadius), kHighlight, 0);
    for (int row = 1; row < kRows; row += 2) canvas.fill(row_area(row), kStripe, 0);
    for (int row = 0; std::cmp_less(row, names_.size()); ++row) {
      canvas.picture(building_icon({ministry_, row}), row_area(row).right_part(kIconsWidth).square(26), {});
    }
  }

  void draw_names(Canvas& canvas) const {
    const float x = scroll_ - kNamesAt;
    // True once the column's left edge has passed the window, from a scroll position of 596 on.
    if (x - kNameWidth / 2 >= kWindow.right()) return;
    const TextStyle style = kSmall.sized(15).in(kBlack).aligned(Align::right);
    draw_label(canvas, "ساختمان", cell_at(x, -1, kNameWidth), kStrong.sized(15).in(kBlack).aligned(Align::right));
    for (int row = 0; std::cmp_less(row, names_.size()); ++row) {
      draw_label(canvas, names_[row], cell_at(x, row, kNameWidth), style);
    }
  }

  void draw_level(Canvas& canvas, int level) const {
    const float x = scroll_ - kLevelsAt - kColumnWidth * level;
    // Skips a column that is wholly outside: its middle is then at least 251 from the window's,
    // half of 422 and 80 together.
    if (std::abs(x - kWindow.centre().x) >= (kWindow.w + kColumnWidth) / 2) return;
    draw_label(canvas, fmt::format("سطح {}", level), cell_at(x, -1, kColumnWidth), kStrong.sized(15).in(kBlack));
    for (int row = 0; std::cmp_less(row, areas_.size()); ++row) {
      // Each kind has its own number of levels. Where a row is shorter than the table the cell
      // stays blank, and the test keeps the index below in range.
      if (std::cmp_greater(level, areas_[row].size())) continue;
      draw_text(canvas, plain_digits(areas_[row][level - 1]), cell_at(x, row, kColumnWidth), kStrong.in(kDarkRed));
    }
  }

  void draw_scroll_bar(Canvas& canvas) const {
    const float range = scroll_limit() - kUnscrolled;
    // Everything fits, so no bar is needed, and the division by range below can't be by zero.
    if (range <= 0) return;
    // The thumb takes the share of the track that the window has of the whole width. With a
    // maximum of 10 the range is 420, so it is 428 * 422 / 842, about 214. It starts at the right
    // end and moves left as scroll_ grows.
    const float thumb = std::max(kShortestThumb, kScrollTrack.w * kWindow.w / (kWindow.w + range));
    const float travelled = (scroll_ - kUnscrolled) / range * (kScrollTrack.w - thumb);
    canvas.fill(kScrollTrack, kTrack, kScrollTrack.h);
    canvas.fill(kScrollTrack.right_part(thumb).moved(-travelled, 0), kTeal.face, kScrollTrack.h);
  }

  int ministry_;
  std::vector<std::string_view> names_;
  std::vector<std::vector<double>> areas_;
  int max_level_global_;
  float scroll_ = kUnscrolled;
  float drag_start_ = 0;
};

}  // namespace

void enter_map_buildings(Place place) { place.create<BuildingTable>(); }

}  // namespace kavendor
