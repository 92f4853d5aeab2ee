// The production upgrades of the five stocks.
#include <fmt/core.h>

#include "rules/production.h"
#include "screens/government/screens.h"
#include "screens/government/upgrade_row.h"
#include "screens/home/resources_panel.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

// The strip ends at y 116, the panel starts at 124 and the rows at 336. ResourcesPanel gets the
// first two, so the rows below must leave it the room between.
constexpr Rect kIncomeStrip{12, 72, 456, 44};
constexpr float kPanelTop = 124;
constexpr Rect kRows{12, 336, 456, 380};

class Finance : public Screen {
 public:
  // The row texts are formatted once, with the level and offer of this moment; they don't follow
  // the state while the screen stands.
  explicit Finance(Place place) : Screen(place, "finance_controller", room_home) {
    create<ResourcesPanel>(kPanelTop, kIncomeStrip);
    for (const Resource resource : kStocks) {
      const UpgradeRow row{resource_icon(resource), with_level(production_name(resource), state_.finance[resource]),
                           fmt::format("{} واحد بیشتر در ساعت", sc_triple(production_offer(state_, resource).value))};
      create<Button>("finance_upgrade", cell(kRows, 1, kStocks.size(), index_of(resource)), upgrade_face(kDarkRow, row),
                     [this, resource] { ask(resource); });
    }
  }

 private:
  // The lines are passed as a function, not as text, so each call works out the offer from the
  // state as it is then. The function captures this and must not outlive the screen.
  void ask(Resource resource) {
    const auto lines = [this, resource] {
      const ProductionOffer offer = production_offer(state_, resource);
      return Message{
          fmt::format("افزایش {} به اندازه {} واحد در ساعت", production_name(resource), sc_triple(offer.value)),
          upgrade_cost_line(offer.cost)};
    };
    open_board<Board>(Question{
        .icon = resource_icon(resource),
        .lines = lines,
        .answers = {.ok_name = "finance_upgrade_ok", .cancel_name = "finance_upgrade_cancel", .ok = [this, resource] {
                      // The purchase gets the resource but not the offer that was shown, and
                      // conclude receives whatever buy_production returns.
                      game_.conclude(buy_production(state_, resource));
                    }}});
  }
};

}  // namespace

void enter_finance(Place place) { place.create<Finance>(); }

}  // namespace kavendor
