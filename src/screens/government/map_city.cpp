// One region: its stats against its lines, and the offer of the balance revolution when it is in crisis.
#include <fmt/core.h>

#include "rules/names.h"
#include "rules/regions.h"
#include "screens/government/iap.h"
#include "screens/government/screens.h"
#include "ui/board.h"
#include "ui/screen.h"
#include "ui/stat_grid.h"

namespace kavendor {
namespace {

constexpr Rect kGrid{12, 114, 456, 534};
constexpr Rect kBand{12, 656, 456, 60};
constexpr Rect kScore = cell(kBand, 2, 1, 0);
constexpr Rect kBuildings = cell(kBand, 2, 1, 1);
constexpr int kBuildingsStep = 20;  // Of the tutorial.

constexpr Page kRevolutionPage{
    {"art/backdrop_city", {"icons/police-car-light", "icons/balance-scale", "icons/dove"}},
    "انقلاب تعادل",
    {"این بخش در بحران است", "با انقلاب تعادل، همه شاخص های آن", "برابر میانگین می شوند و بحران پایان می یابد"}};

class RevolutionOffer : public GameObject {
 public:
  // The dialog creates its own Iap, and the answer keeps a reference to it, so the answer must not
  // be called after the dialog is gone. kItem is a constant, so the lambda can use it without
  // capturing it.
  explicit RevolutionOffer(Place place) : GameObject(place, "map_city_balance_revolution") {
    constexpr Item kItem = Item::kavendor_balance_revolution;
    add_answers(place,
                {.ok_name = "map_city_balance_revolution_ok",
                 .cancel_name = "map_city_balance_revolution_cancel",
                 .ok = [&iap = create<Iap>()] { iap.take(kItem); },
                 .ok_label = price_label(kItem)},
                kPageButton.y);
  }

 private:
  void draw(Canvas& canvas) const override { draw_page(canvas, kRevolutionPage); }
};

class RegionView : public Screen {
 public:
  // The members are initialised in the order of their declaration: region_ has to be first because
  // the score and the grid are looked up by it. Both are fixed from then on, while draw reads the
  // crisis from the state each time.
  explicit RegionView(Place place)
      : Screen(place, "map_city_controller", room_map),
        region_(state_.map_city_index),
        score_(sc_operate_city_stats(state_, region_)),
        grid_(status_grid(state_.stats[region_], state_.crisis[region_])) {
    // From step 20 on the slot is a button to the ministries; before that a panel without an
    // action holds its place, so the score beside it does not shift.
    if (state_.tutorial >= kBuildingsStep) {
      const Face face{.tone = kGold, .label = "ساختمان ها", .icon = "icons/cityscape", .size = 20};
      create<Button>("map_city_buildings", kBuildings, face, going_to(room_map_ministries));
    } else {
      create<Panel>("locked_slot", kBuildings, draw_locked_slot);
    }
    // Not at once: a message that is pending comes first.
    if (offer_balance_revolution(state_)) after(1, [this] { open_board<RevolutionOffer>(); });
  }

 private:
  void draw(Canvas& canvas) const override {
    draw_crisis_lines(canvas, state_.crisis[region_], fmt::format("بخش {}", sc_get_name_city(region_)), kTitleRow);
    draw_stat_grid(canvas, grid_, kGrid);
    draw_score(canvas, score_, kScore);
  }

  // Keep this above the other members, whose initialisers use it.
  Region region_;
  double score_;
  StatGrid grid_;
};

}  // namespace

void enter_map_city(Place place) { place.create<RegionView>(); }

}  // namespace kavendor
