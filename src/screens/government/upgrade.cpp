// The skill screen, where the points earned at level-ups are spent.
#include <fmt/core.h>

#include "rules/skills.h"
#include "screens/government/screens.h"
#include "screens/government/upgrade_row.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kScene{12, 74, 456, 171};
constexpr Rect kPoints{12, 253, 456, 76};
constexpr Rect kRows{12, 337, 456, 379};

struct SkillArt {
  std::string_view icon;
  std::string_view effect;
};

// Looked up by Skill, so the entries must stay in the order of that type. The percentages are
// plain text and don't follow the rules by themselves.
constexpr BySkill<SkillArt> kArt{{{
    {"icons/recycling-symbol", "هر سطح 1 درصد مصرف کمتر در ساخت های تازه"},
    {"icons/building-construction", "هر سطح 1 درصد هزینه ساخت کمتر"},
    {"icons/package", "هر سطح 1 درصد ظرفیت بیشتر برای همه منابع"},
    {"icons/money-with-wings", "هر سطح 1 درصد سرمایه بیشتر در بسته های فروشگاه"},
}}};

void draw_count(Canvas& canvas, double count, Rect well) {
  canvas.fill(well, kWell, kRadius);
  draw_text(canvas, plain_digits(count), well.inset(4, 0), kOutlined.sized(24));
}

// The points panel reads its number on each paint, while a row keeps the level it was built with.
// A raised level therefore shows once the screen has been built again.
class Skills : public Screen {
 public:
  explicit Skills(Place place) : Screen(place, "upgrade_controller", room_home) {
    const auto paint_points = [this](Canvas& canvas, Rect tag) { draw_count(canvas, state_.xp_point, tag); };
    const Face points = upgrade_face(
        kDarkRow, {"icons/glowing-star", "امتیاز مهارت", "با رسیدن به هر سطح تازه یک امتیاز می گیرید", paint_points});
    create<Panel>("skill_points", kPoints, [points](Canvas& canvas, Rect area) { draw_face(canvas, area, points); });
    for (const Skill skill : kSkills) create_row(skill);
  }

 private:
  void create_row(Skill skill) {
    const auto paint_level = [level = skill_level(state_, skill)](Canvas& canvas, Rect tag) {
      // The count moves up by 6 to make room for the bar. In a tag 46 high it then ends at 40, and
      // the bar runs from 44 to 52, just past the tag's lower edge.
      draw_count(canvas, level, tag.moved(0, -6));
      draw_bar(canvas, tag.band(tag.h - 2, 8), level / kHighestSkill, kTrack);
    };
    const UpgradeRow row{kArt[skill].icon, std::string(skill_name(skill)), std::string(kArt[skill].effect),
                         paint_level};
    // Silent because `ask` plays the tap itself, and does so only when a board really opens.
    create<Button>("upgrade_board", cell(kRows, 1, kSkills.size(), index_of(skill)), upgrade_face(kLightRow, row),
                   [this, skill] { ask(skill); })
        .silent();
  }

  // Without a point to spend the tap does nothing at all, while a skill at its limit posts the
  // refusal. Both checks come before the board opens, which is why `confirm` can raise the skill
  // and conclude with no refusal.
  void ask(Skill skill) {
    if (!has_skill_point(state_)) return;
    if (const auto refusal = skill_limit(state_, skill)) return state_.post(*refusal);
    game_.play(Sfx::tap);
    const auto lines = [this, skill] {
      // Names the level to be reached: a skill at 4 asks about 5.
      return Message{std::string(skill_name(skill)),
                     fmt::format("ارتقا به سطح {}", plain_digits(skill_level(state_, skill) + 1))};
    };
    const auto confirm = [this, skill] {
      raise_skill(state_, skill);
      game_.conclude(std::nullopt, Sfx::skill);
    };
    open_board<Board>(Question{.icon = kArt[skill].icon,
                               .lines = lines,
                               .answers = {.ok_name = "upgrade_ok", .cancel_name = "upgrade_cancel", .ok = confirm}});
  }

  void draw(Canvas& canvas) const override {
    draw_scene(canvas, {"art/backdrop_palace", {"icons/books", "icons/graduation-cap", "icons/chart-increasing"}},
               kScene);
  }
};

}  // namespace

void enter_upgrade(Place place) { place.create<Skills>(); }

}  // namespace kavendor
