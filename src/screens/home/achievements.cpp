// The achievements, six to a page. A page shows them as they stood when it was built.
#include "rules/achievements.h"

#include <fmt/core.h>

#include "screens/home/screens.h"
#include "text/numbers.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr int kPageCount = 3;
constexpr int kRowsOnPage = 6;
constexpr Rect kRows{12, 112, 456, 546};
constexpr float kRowGap = 6;
constexpr Rect kPageButtons{120, 666, 240, 52};
// At this share the digit of another page is painted at size 18 instead of 24.
constexpr float kOtherPageShare = 0.75;  // Of the current page button's size and opacity.

// Within a row.
constexpr float kBadgeWidth = 76;
constexpr float kStar = 18;
constexpr float kBarWidth = 148;
constexpr float kBarHeight = 24;

// The place of the progress bar, or of the button that stands in for it.
constexpr Rect slot(Rect row) { return {row.x + kGap, row.y + 32, kBarWidth, 44}; }

struct PageRoom {
  RoomId room;
  std::string_view controller;
};

// Indexed from 1, so page numbers are used as they are, with no shift.
constexpr Indexed<PageRoom, 1, kPageCount> kPages{{{
    {room_achievements, "achievements_controller"},
    {room_achievements2, "achievements2_controller"},
    {room_achievements3, "achievements3_controller"},
}}};
// 3 pages of 6 rows hold exactly 18 achievements. One more would have no row, and one fewer would
// leave a row without an achievement.
static_assert(kPageCount * kRowsOnPage == kAchievementCount);

// clang-format off
constexpr std::array kIcons{
    "icons/rocket",          "icons/building-construction", "icons/classical-building",
    "icons/package",         "icons/handshake",             "icons/megaphone",
    "icons/trophy",          "icons/world-map",             "icons/money-bag",
    "icons/shopping-cart",   "icons/label",                 "icons/money-with-wings",
    "icons/office-building", "icons/balance-scale",         "icons/factory",
    "icons/deciduous-tree",  "icons/shopping-bags",         "icons/video-game",
};
// clang-format on
static_assert(kIcons.size() == kAchievementCount);

Face task_face(std::string label, std::string_view icon) {
  return {.tone = kTeal, .label = std::move(label), .icon = icon, .size = 16};
}

Face social_face(SocialTask task) {
  if (task == SocialTask::profile) return task_face("پروفایل", "icons/identification-card");
  if (task == SocialTask::channel) return task_face("عضویت", "art/channel");
  return task_face("دنبال کردن", "art/photo_page");
}

// The standing is taken once, at construction, and painting and buttons both go by it. Whatever
// changes an achievement must therefore have the page built again before the row can show it.
class Row : public GameObject {
 public:
  Row(Place place, int index, Rect area)
      : GameObject(place, "achievements_board"),
        index_(index),
        area_(area),
        standing_(achievement_standing(state_, index)) {
    // Silent because the reward has a sound of its own, played by conclude, and only if the claim
    // went through.
    create<Button>("achievements_gift", slot(area), Face{.tone = kGold, .label = "دریافت جایزه"},
                   [this] {
                     if (claim_achievement(state_, index_)) game_.conclude(std::nullopt, Sfx::reward);
                   })
        .silent()
        .shown_if([this] { return standing_.claimable(); });

    // With no goal left, all tiers are done and the row needs no task. Stopping here also keeps a
    // finished tier from being used below as a task or as an index into kOtherGames.
    if (!standing_.goal) return;
    if (index == kSocialAchievement) {
      // The tier reached also says which task comes next, so the order of SocialTask is the order
      // in which the tasks are offered.
      const auto task = static_cast<SocialTask>(standing_.tier);
      create_task("achievements_social", social_face(task), [this, task] { do_social_task(task); });
    } else if (index == kGamesAchievement) {
      create_task("achievements_game", task_face("نصب بازی", "icons/game-die"),
                  [this] { game_.open_app_page(kOtherGames[standing_.tier]); });
    }
  }

 private:
  void create_task(std::string_view name, Face face, Action action) {
    // Lies in the same slot as the gift button. The two conditions are opposites, so one of the
    // two is always hidden and they never compete for a tap.
    create<Button>(name, slot(area_), std::move(face), std::move(action)).silent().shown_if([this] {
      return !standing_.claimable();
    });
  }

  // Whether the player then joins or follows cannot be known, so the tap counts.
  void do_social_task(SocialTask task) {
    // The profile task is not completed by the tap; it just leads to the room where the profile
    // is.
    if (task == SocialTask::profile) return game_.engine.go_to(room_profile);
    complete_social_task(state_, task);
    // Saved before the other app opens, because the system may end a game that has gone to the
    // background.
    game_.sc_save();
    if (task == SocialTask::channel) {
      game_.native.nx_telegram_profile(game_.settings.telegram_handle);
    } else {
      game_.native.nx_instagram_profile(game_.settings.instagram_handle);
    }
    // Builds the rows afresh, so that this one picks up the completed task and can offer its gift.
    game_.engine.restart_room();
  }

  void draw(Canvas& canvas) const override {
    const Rect face = draw_card(canvas, area_);
    draw_badge(canvas, face.right_part(kBadgeWidth));
    // The extra kGap makes up for the inset on the right, so the text ends exactly where the badge
    // begins.
    const Rect text = face.left_part(face.w - kBadgeWidth + kGap).inset(kGap, 0);
    draw_label(canvas, standing_.caption, text.band(4, 28), kStrong.sized(16).aligned(Align::right));

    // What is left to the right of the slot, so the words never run under the bar or the button.
    const Rect line = text.right_part(text.w - kBarWidth - kGap).band(38, 32);
    if (standing_.goal) return draw_goal(canvas, *standing_.goal, line);
    canvas.picture("icons/sports-medal", face.left_part(face.h).square(52), {});
    canvas.picture("icons/check-mark-button", line.right_part(26).square(26), {});
    draw_label(canvas, "کامل شد", line.left_part(line.w - 34), kStrong.sized(16).in(kGreen).aligned(Align::right));
  }

  void draw_badge(Canvas& canvas, Rect area) const {
    canvas.picture(kIcons[index_], area.band(7, 44).square(44), {});
    const Rect stars = Rect::around(area.band(55, kStar).centre(), kTiers * kStar, kStar);
    for (int i = 0; i < kTiers; ++i) {
      const PictureStyle unearned{.tint = kWhite.faded(0.55F), .grey = true};
      // Stars are earned from the left: at tier 2 the first two are bright and those after them
      // grey.
      canvas.picture("icons/star", cell(stars, kTiers, 1, i, 0), i < standing_.tier ? PictureStyle{} : unearned);
    }
  }

  void draw_goal(Canvas& canvas, const Goal& goal, Rect line) const {
    draw_label(canvas, fmt::format("جایزه {} پول و {} تجربه", sc_triple(goal.money), sc_triple(goal.xp)), line,
               kSmall.in(kTeal.edge).aligned(Align::right));
    // In these cases a button lies in the slot, so a bar would be hidden behind it.
    if (standing_.claimable() || index_ == kSocialAchievement || index_ == kGamesAchievement) return;
    const Rect bar = Rect::around(slot(area_).centre(), kBarWidth, kBarHeight);
    draw_bar(canvas, bar, standing_.progress / goal.target, kWell);
    draw_text(canvas, sc_triple(standing_.progress) + " / " + sc_triple(goal.target), bar.inset(5, 0),
              kOutlined.sized(14));
  }

  int index_;
  Rect area_;
  Standing standing_;
};

// That of another page is smaller and fainter, but no harder to tap.
class PageButton : public Button {
 public:
  // The action refers to this object before it is fully built, which is fine because it runs on a
  // tap and not during construction.
  PageButton(Place place, int page, bool current)
      : Button(place, "achievements_button", cell(kPageButtons, kPageCount, 1, page - 1), {}, [this] { turn(); }),
        page_(page),
        share_(current ? 1 : kOtherPageShare) {}

 private:
  void turn() {
    // Noted before the room changes, so the state holds the page the player is going to.
    state_.last_achievement_page = page_;
    game_.engine.go_to(kPages[page_].room);
  }

  void draw(Canvas& canvas) const override {
    // Scales the painting alone; the bounds keep their full size for taps.
    const Rect area = bounds().scaled(share_);
    canvas.fill(area, kTeal.face.faded(share_), kRadius);
    draw_text(canvas, std::to_string(page_), area, kTitle.sized(24 * share_).in(kTeal.ink));
  }

  int page_;
  float share_;
};

class Achievements : public Screen {
 public:
  Achievements(Place place, int page) : Screen(place, kPages[page].controller, room_home) {
    for (const int other : indices<1, kPageCount>()) create<PageButton>(other, other == page);
    for (int i = 0; i < kRowsOnPage; ++i) {
      // Numbers run on from page to page, counted from 0: page 2 starts at 6 and page 3 ends at
      // 17.
      const int index = (page - 1) * kRowsOnPage + i;
      // Must come before the row is made, since the row reads its standing in its constructor and
      // would otherwise miss a game installed since the last look.
      if (index == kGamesAchievement) look_for_games();
      create<Row>(index, cell(kRows, 1, kRowsOnPage, i, kRowGap));
    }
  }

 private:
  void look_for_games() {
    const auto installed = [this](std::string_view package) { return game_.device.is_installed(package); };
    // Saves only when the search reports something new, so that merely opening the page writes
    // nothing.
    if (find_other_games(state_, installed)) game_.sc_save();
  }

  void draw(Canvas& canvas) const override { draw_label(canvas, "دستاوردها", kTitleRow, kTitle); }
};

}  // namespace

void enter_achievements(Place place) { place.create<Achievements>(1); }
void enter_achievements2(Place place) { place.create<Achievements>(2); }
void enter_achievements3(Place place) { place.create<Achievements>(3); }

}  // namespace kavendor
