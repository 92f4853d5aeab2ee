// The six atom projects, whose levels cost money and uranium.
#include <fmt/core.h>

#include "rules/atom.h"
#include "screens/government/screens.h"
#include "screens/government/upgrade_row.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

struct ProjectArt {
  std::string_view icon;
  std::string_view effect;
};

// Entries are found by project, so their order must be that of Project. The percentages are fixed
// text, not computed from the rules, and have to be changed along with them.
constexpr ByProject<ProjectArt> kArt{{{
    {"art/desalination", "هر سطح 10 درصد تولید آب بیشتر"},
    {"art/nuclear_plant", "هر سطح 10 درصد تولید برق بیشتر"},
    {"icons/control-knobs", "هر سطح 5 درصد ظرفیت بیشتر برای همه منابع"},
    {"icons/pill", "سلامتی و بهداشت را بالای خط بحران نگه می دارد"},
    {"icons/satellite", "امنیت نظامی را بالای خط بحران نگه می دارد"},
    {"icons/dna", "هر سطح 10 درصد تولید غذا بیشتر"},
}}};

class AtomProjects : public Screen {
 public:
  explicit AtomProjects(Place place) : Screen(place, "atom_projects_controller", room_atom) {
    for (const Project project : kProjects) {
      // The level is read while the row is being made. A raised level therefore needs the screen
      // to be built again before its row can tell it.
      const UpgradeRow row{kArt[project].icon,
                           with_level(project_offer(state_, project).name, state_.atom_project[project]),
                           std::string(kArt[project].effect)};
      // The project is captured by value because the loop variable is gone by the time of a tap.
      create<Button>("atom_projects_upgrade", cell(kUnderTitle, 1, kProjects.size(), index_of(project)),
                     upgrade_face(kLightRow, row), [this, project] { ask(project); });
    }
  }

 private:
  void ask(Project project) {
    // The offer is fixed when the board is opened, so its purpose, cost and uranium stay the same
    // however often the lines are asked for.
    const auto lines = [offer = project_offer(state_, project)] {
      return Message{std::string(offer.purpose),
                     fmt::format("هزینه ارتقا {} سرمایه و {} اورانیوم", sc_triple(offer.cost), sc_triple(offer.value))};
    };
    // Only the project is passed on when the player agrees; buy_project works from the state as it
    // is then.
    open_board<Board>(Question{.icon = kArt[project].icon,
                               .lines = lines,
                               .answers = {.ok_name = "atom_projects_upgrade_ok",
                                           .cancel_name = "atom_projects_upgrade_cancel",
                                           .ok = [this, project] { game_.conclude(buy_project(state_, project)); }}});
  }

  void draw(Canvas& canvas) const override {
    draw_titled_icon(canvas, "icons/atom-symbol", "پروژه های هسته ای", kTitleRow, kTitle);
  }
};

}  // namespace

void enter_atom_projects(Place place) { place.create<AtomProjects>(); }

}  // namespace kavendor
