/*
 * Builds and draws the bar at the top, the button to the upgrade room and the tabs at the bottom.
 * Creating the `TopBar` is enough, for its constructor creates the other two. They do not call
 * each other: they read the game state anew at each draw, and the footer also writes the current
 * page to it before it changes rooms.
 */
#include "ui/frame.h"

#include "text/numbers.h"
#include "ui/button.h"
#include "ui/icons.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

constexpr int kFrameDepth = -10;

constexpr Rect kLevelBadge{10, 9, 42, 42};
constexpr Rect kExperienceBar{56, 17, 148, 26};
constexpr Rect kSkillButton{216, 7, 48, 46};
constexpr Rect kMoneyPanel{276, 12, 194, 36};
constexpr int kPercentFromLevel = 10;

constexpr float kTabWidth = 80;

struct FooterTab {
  RoomId room;
  int from_step;  // Of the tutorial.
  std::string_view icon;
  std::string_view label;
};

constexpr Indexed<FooterTab, Tab::store, Tab::map> kTabs{{{
    {room_injection, 0, "icons/shopping-cart", "فروشگاه"},
    {room_stats, 17, "icons/bar-chart", "آمار"},
    {room_home, 0, "icons/house", "خانه"},
    {room_cabinet, 0, "icons/classical-building", "کابینه"},
    {room_map, 14, "icons/world-map", "نقشه"},
}}};

// The current tab is twice as wide as the others.
Rect tab_area(Tab tab, Tab page) {
  // Tabs after the current one move one slot on to make room for its double width. With the third
  // tab current, the five start at 0, 80, 160, 320 and 400, and the last ends at 480.
  const int slot = index_of(tab) + (tab > page ? 1 : 0);
  return {slot * kTabWidth, kFooter.y, tab == page ? 2 * kTabWidth : kTabWidth, kFooter.h};
}

class Footer : public GameObject {
 public:
  explicit Footer(Place place) : GameObject(place, "ui_footer_board", kFooter) { set_depth(kFrameDepth); }

 private:
  bool open(Tab tab) const {
    // The map also counts as open while it is the current page, even before step 14.
    return state_.tutorial >= kTabs[tab].from_step || (tab == Tab::map && state_.page == tab);
  }

  void on_tap(Point point) override {
    // Heard for a touch on a closed tab too, though that leads nowhere.
    game_.play(Sfx::tap);
    for (const Tab tab : indices<Tab::store, Tab::map>()) {
      if (!tab_area(tab, state_.page).contains(point) || !open(tab)) continue;
      // Set before the room changes, because the footer takes its current tab from the page and
      // not from the room.
      state_.page = tab;
      return game_.engine.go_to(kTabs[tab].room);
    }
  }

  void draw(Canvas& canvas) const override {
    canvas.fill(kFooter, kDark, 0);
    for (const Tab tab : indices<Tab::store, Tab::map>()) {
      const Rect area = tab_area(tab, state_.page);
      const bool current = tab == state_.page;
      const Color ink = kWhite.faded(open(tab) ? 1 : 0.35F);
      if (current) canvas.fill(area.inset(4, 4), kTeal.face, kRadius);
      canvas.picture(kTabs[tab].icon, area.band(7, 40).square(current ? 40 : 32), {.tint = ink, .grey = !open(tab)});
      draw_label(canvas, kTabs[tab].label, area.band(46, 20), (current ? kStrong : kSmall).sized(14).in(ink));
    }
  }
};

// Pulses while there are points to spend.
class SkillButton : public GameObject {
 public:
  explicit SkillButton(Place place) : GameObject(place, "ui_upgrade", kSkillButton) { set_depth(kFrameDepth); }

 private:
  static constexpr std::array kPulse{1.F, 0.95F, 0.9F, 0.85F, 0.9F, 0.95F};

  // Moves on one beat per update and starts again after six, which keeps the index in range.
  // Without points it returns to beat 0, the full size; at its smallest the icon is 36 * 0.85 =
  // 30.6.
  void update() override { beat_ = state_.xp_point > 0 ? (beat_ + 1) % kPulse.size() : 0; }

  void on_tap(Point /*point*/) override {
    game_.play(Sfx::tap);
    game_.engine.go_to(room_upgrade);
  }

  void draw(Canvas& canvas) const override {
    canvas.fill(bounds(), state_.xp_point > 0 ? kTeal.face : kSlate.face, kRadius);
    canvas.picture("icons/glowing-star", bounds().square(36 * kPulse[beat_]), {});
  }

  std::size_t beat_ = 0;
};

class TopBar : public GameObject {
 public:
  explicit TopBar(Place place) : GameObject(place, "ui_controller") {
    set_depth(kFrameDepth);
    create<Footer>();
    // The upgrade room is where this button leads, so it is left out there.
    if (game_.engine.room() != room_upgrade) create<SkillButton>();
  }

 private:
  void draw(Canvas& canvas) const override {
    canvas.fill(kTopBar, kDark, 0);
    canvas.fill(kTopBar.band(kTopBar.h - 2, 2), kGold.face, 0);

    canvas.fill(kMoneyPanel, kWell, kMoneyPanel.h);
    canvas.picture(resource_icon(Resource::money), kMoneyPanel.right_part(36).square(38), {});
    draw_text(canvas, sc_triple(state_.money), kMoneyPanel.left_part(kMoneyPanel.w - 32).inset(9, 0),
              kOutlined.sized(20).aligned(Align::right));

    // `xp_next` is the divisor here and in the percentage below, so it must be above zero.
    draw_bar(canvas, kExperienceBar, state_.xp / state_.xp_next, kWell);
    // Multiplied first: 0.29 * 100 falls a hair short of 29.
    const std::string experience = state_.xp_level < kPercentFromLevel
                                       ? sc_triple(state_.xp) + " / " + sc_triple(state_.xp_next)
                                       : plain_digits(state_.xp * 100 / state_.xp_next) + " / 100";
    // Below level 10 the text shows both numbers; from then on it is a percentage, so 450 of 1500
    // reads 30 / 100.
    draw_text(canvas, experience, kExperienceBar.inset(8, 0), kOutlined.sized(14));

    canvas.fill(kLevelBadge, kGold.face, kLevelBadge.h);
    canvas.fill(kLevelBadge.inset(3, 3), kGold.edge, kLevelBadge.h);
    draw_text(canvas, plain_digits(state_.xp_level), kLevelBadge.inset(5, 0), kOutlined.sized(20));
  }
};

}  // namespace

void create_frame(Place place) { place.create<TopBar>(); }

}  // namespace kavendor
