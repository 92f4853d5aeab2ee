/*
 * Paints the parts of a building plan and lets the player pick its land. The land buttons write
 * their choice into a Plan owned by the caller, and each compares that same Plan with its own land
 * to know whether it is chosen. The cost and upkeep panels keep nothing and paint the Quote they
 * are given. PredictionBoard instead works out its title and grid once, when it opens, and later
 * changes to the plan don't reach it.
 */
#include "screens/government/plan_panels.h"

#include <fmt/core.h>

#include "rules/catalogue.h"
#include "rules/land.h"
#include "rules/names.h"
#include "text/numbers.h"
#include "ui/button.h"
#include "ui/icons.h"

namespace kavendor {
namespace {

constexpr float kCaptionHeight = 30;
constexpr float kLandBarWidth = 74;
constexpr int kSeaStaysChosenStep = 8;

constexpr Rect kPredictionTitle{12, 66, 456, 80};
constexpr Rect kPredictionGrid{12, 156, 456, 560};
constexpr Rect kPredictionHint{12, 736, 456, 40};

// A card with its caption. Gives back the room under the caption.
Rect draw_captioned_card(Canvas& canvas, Rect area, std::string_view caption) {
  const Rect face = draw_card(canvas, area);
  draw_label(canvas, caption, face.band(2, kCaptionHeight).inset(14, 0), kStrong.sized(16).aligned(Align::right));
  return face.band(kCaptionHeight, face.h - kCaptionHeight).inset(4, 0);
}

// Draws the icon of one of six columns, and gives back the place of its amount.
Rect draw_column(Canvas& canvas, Rect body, Resource resource) {
  // The +1 puts a resource of index 0 in the second column and leaves the first to the one of
  // index -1. The market's five columns have no such shift.
  const Rect column = cell(body.inset(2, 0), kMeans.size(), 1, index_of(resource) + 1, 2);
  canvas.picture(resource_icon(resource), column.band(0, 32).square(30), {});
  return column.band(35, 28);
}

// Whether the land is allowed and how much of it is used are worked out once, at construction. The
// plan is held by reference, so it must outlive the button.
class LandButton : public GameObject {
 public:
  LandButton(Place place, Rect bounds, Land land, Plan& plan)
      : GameObject(place, "cabinet_create_land_type", bounds),
        land_(land),
        plan_(plan),
        allowed_(sc_operate_building_land_limits(state_.chosen_kind())[land]),
        use_(sc_operate_city_land_create(state_, land, state_.cabinet_ministry_city)) {}

  // From level 2 on, the note painted by create_land_panel takes the place of the buttons.
  bool visible() const override { return plan_.level == 1; }

 private:
  void on_tap(Point /*point*/) override {
    if (!allowed_) return;
    plan_.land = land_;
    game_.play(Sfx::tap);
  }

  void update() override {
    // The page before this step had the sea chosen, and its OK rebuilt the screen.
    if (state_.tutorial == kSeaStaysChosenStep && land_ == Land::sea) plan_.land = land_;
    // One step per update, towards 3 when chosen and towards 0 when not, so the icon takes three
    // updates to change fully and can turn back midway.
    growth_ = std::clamp(growth_ + (plan_.land == land_ ? 1 : -1), 0, 3);
  }

  void draw(Canvas& canvas) const override {
    const Rect area = bounds();
    if (plan_.land == land_) {
      // The smaller fill on top leaves a teal border 2 wide, and its radius is 2 less so that the
      // border keeps its width round the corners.
      canvas.fill(area, kTeal.face, kRadius);
      canvas.fill(area.inset(2, 2), kHighlight, kRadius - 2);
    }
    // Runs from 0.85 to 1, which makes the icon 37.4 to 44 wide. For allowed land the same number
    // is also its opacity.
    const float size = 0.85F + 0.05F * growth_;
    canvas.picture(land_icon(land_), area.band(5, 44).square(44 * size),
                   {.tint = kWhite.faded(allowed_ ? size : 0.3F), .grey = !allowed_});
    draw_label(canvas, sc_get_name_land(land_), area.band(49, 22), kStrong.sized(14).in(allowed_ ? kInk : kIdle.edge));
    if (!allowed_) return;
    const Rect bar = Rect::around(area.band(74, 20).centre(), kLandBarWidth, 20);
    draw_bar(canvas, bar, use_.used / use_.land_capacity, kWell);
    draw_text(canvas, plain_digits(use_.used) + " / " + plain_digits(use_.land_capacity), bar.inset(2, 0),
              kOutlined.sized(12));
  }

  Land land_;
  Plan& plan_;
  bool allowed_;
  LandUse use_;
  int growth_ = 0;
};

}  // namespace

void create_land_panel(Place place, Rect area, Plan& plan) {
  // The painter refers to the caller's plan and reads the level on each paint, so the note comes
  // and goes with the level without rebuilding the panel.
  place.create<Panel>("cabinet_create_land", area, [&plan](Canvas& canvas, Rect card) {
    const Rect body = draw_captioned_card(canvas, card, "نوع زمین");
    if (plan.level == 1) return;
    draw_label(canvas, "این سطح روی متراژ سطح قبل ساخته می شود و زمین تازه نمی خواهد", body.band(4, 36).inset(8, 0),
               kSmall.sized(15));
  });
  const Rect row = area.band(kCaptionHeight + 2, 100).inset(6, 0);
  for (const Land land : kLands) place.create<LandButton>(cell(row, kLands.size(), 1, index_of(land), 4), land, plan);
}

void draw_cost_panel(Canvas& canvas, Rect area, const GameState& state, const Quote& quote) {
  const Rect body = draw_captioned_card(canvas, area, "هزینه ساخت");
  for (const Resource r : kMeans) {
    const Rect amount = draw_column(canvas, body, r);
    canvas.fill(amount, kWell, kGap);
    // A cost equal to the holding is still affordable and stays white; red starts above it.
    draw_text(canvas, sc_triple(quote.cost[r]), amount.inset(2, 0),
              kOutlined.sized(16).in(quote.cost[r] > state.holding(r) ? kRed : kWhite));
  }
}

void draw_upkeep_panel(Canvas& canvas, Rect area, const Quote& quote) {
  const Rect body = draw_captioned_card(canvas, area, "تغییر درآمد در ساعت");
  for (const Resource r : kMeans) {
    const Rect amount = draw_column(canvas, body, r);
    const double upkeep = quote.upkeep[r];
    // Rounding down comes before the sign is dropped, so fractions count against the player: -2.5
    // shows as -3, and 2.5 as +2. The sign and colour below come from the unrounded value, so 0.4
    // shows as +0.
    const std::string digits = sc_triple(std::abs(std::floor(upkeep)));
    if (upkeep == 0) {
      canvas.fill(amount.square(amount.h), kWell, kGap);
      draw_text(canvas, digits, amount, kOutlined.sized(16));
    } else {
      draw_text(canvas, (upkeep > 0 ? "+" : "-") + digits, amount, kStrong.sized(16).in(upkeep > 0 ? kGreen : kRed));
    }
  }
}

// The plan is read here and not kept. The bounds are the whole screen, so that a tap anywhere
// reaches on_tap.
PredictionBoard::PredictionBoard(Place place, const Plan& plan)
    : GameObject(place, "cabinet_create_impression_result", kScreen),
      title_{fmt::format("ساخت {} سطح {}", sc_get_name_building(state_.chosen_kind()), plan.level),
             fmt::format("در بخش {}", sc_get_name_city(state_.cabinet_ministry_city))},
      grid_(change_grid(stat_changes(state_, Work::build, plan.level, plan.meter))) {
  // The colours are the kind's own, so they show even for an area of 0.
  const StatGrid base = change_grid(sc_operate_building_scores(state_.chosen_kind()));
  // Just the colours are taken from the base grid; the amounts remain those of this plan.
  for (const Stat stat : kStats) grid_[stat].color = base[stat].color;
}

void PredictionBoard::on_tap(Point /*point*/) {
  game_.play(Sfx::back);
  layer().close();
}

void PredictionBoard::draw(Canvas& canvas) const {
  canvas.fill(kPredictionTitle, kDark, kRadius);
  draw_lines(canvas, title_, kPredictionTitle.inset(kGap, 0), kTitle.in(kWhite));
  draw_stat_grid(canvas, grid_, kPredictionGrid);
  canvas.fill(kPredictionHint, kDark, kRadius);
  draw_label(canvas, "برای بازگشت، روی صفحه بزنید", kPredictionHint, kSmall.in(kPaleInk));
}

}  // namespace kavendor
