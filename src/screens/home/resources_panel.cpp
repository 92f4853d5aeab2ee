/*
 * Shows five columns, one per traded stock, each with an icon, the amount, the capacity, a fill
 * bar and an hourly income well, and puts the money income on a separate card. The constructor
 * places an upgrade button at the foot of each column and settles the text size, while `draw`
 * reads the amounts afresh from the state. A tap on the panel flips the fade that `draw` passes to
 * the income wells. An upgrade button opens a question board, and only its OK buys storage.
 */
#include "screens/home/resources_panel.h"

#include <fmt/core.h>

#include "rules/storage.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/icons.h"

namespace kavendor {
namespace {

constexpr float kBarWidth = 74;
constexpr float kButtonHeight = 44;
constexpr double kLongCapacity = 10'000'000;
constexpr double kFullWidthAmount = 1e14;  // From here on an amount has no room to spare.
constexpr double kLongIncome = 1'000'000;

}  // namespace

void draw_income(Canvas& canvas, const GameState& state, Resource resource, Rect area, float opacity) {
  if (opacity <= 0) return;
  const TextStyle caption = kSmall.sized(12).in(kPaleInk.faded(opacity));
  // An income of exactly 0 counts as good and is drawn in mint. The colour follows the stored
  // income, while the printed figure comes from `hourly_production`.
  const Color ink = state.income[resource] < 0 ? kRed : kMint;
  const TextStyle amount = kStrong.sized(state.income[resource] > kLongIncome ? 13 : 16).in(ink.faded(opacity));
  canvas.fill(area, kWell.faded(opacity), kGap);
  // In the 53-high area that the panel passes, the captions take about 2 to 17.7 and 34.3 to 50,
  // which leaves the middle third for the figure.
  draw_label(canvas, "درآمد", area.band(2, area.h / 3 - 2), caption);
  draw_text(canvas, sc_triple(hourly_production(state, resource)), area.inset(2, 0), amount);
  draw_label(canvas, "در ساعت", area.band(area.h * 2 / 3 - 1, area.h / 3 - 2), caption);
}

StorageButton::StorageButton(Place place, Rect bounds, Resource resource)
    : Button(place, "home_resource_upgrade", bounds, {.tone = kGold, .label = "ارتقا", .size = 16},
             [this, resource] { ask(resource); }) {}

void StorageButton::ask(Resource resource) {
  // The offer is worked out on each call instead of being captured, so the board's text can follow
  // the state. Both this and the OK action hold `this`, so the button must be alive whenever the
  // board calls them.
  const auto lines = [this, resource] {
    const StorageOffer offer = storage_offer(state_, resource);
    return Message{fmt::format("{} - ارتقا به سطح {}", offer.name, plain_digits(offer.level)),
                   upgrade_cost_line(offer.price)};
  };
  open_overlay<Board>(Question{.icon = resource_icon(resource),
                               .lines = lines,
                               .answers = {.ok_name = "home_resource_upgrade_ok",
                                           .cancel_name = "home_resource_upgrade_cancel",
                                           .ok = [this, resource] { game_.conclude(buy_storage(state_, resource)); }},
                               .toggle = {"home_resource_upgrade_number", "انبار", &state_.capacity_x}},
                      "home_resource_upgrade_controller");
}

ResourcesPanel::ResourcesPanel(Place place, float top, Rect income_strip)
    : GameObject(place, "home_resources", {kContent.x, top, kContent.w, kHeight}), income_strip_(income_strip) {
  for (const Resource resource : kStocks) {
    create<StorageButton>(column(resource).band(column(resource).h - kButtonHeight, kButtonHeight), resource);
    // One capacity above 10,000,000 is enough to shrink the text of all five columns. It is
    // measured once, here, and `draw` reuses the answer.
    if (effective_capacity(state_, resource) > kLongCapacity) long_amounts_ = true;
  }
}

Rect ResourcesPanel::column(Resource resource) const { return cell(bounds().inset(6, 6), 5, 1, index_of(resource), 4); }

void ResourcesPanel::on_tap(Point /*point*/) {
  // Only the direction changes here, and `update` moves the opacity by a tenth. A second tap at
  // 0.6 therefore turns the fade back from 0.6, without a jump.
  show_income_.toggle();
  game_.play(Sfx::tap);
}

void ResourcesPanel::draw(Canvas& canvas) const {
  const Rect line = draw_leading_icon(canvas, "icons/money-bag", draw_card(canvas, income_strip_), 30);
  draw_label(canvas, fmt::format("درآمد {} در ساعت", sc_triple(state_.income_money)), line,
             kStrong.aligned(Align::right));

  canvas.fill(bounds(), kDark, kRadius);
  const float size = long_amounts_ ? 13 : 16;
  for (const Resource resource : kStocks) {
    const Rect area = column(resource);
    const double capacity = effective_capacity(state_, resource);
    const Rect amounts = area.inset(capacity < kFullWidthAmount ? 3 : 0, 0);
    if (long_amounts_ && resource != kStocks.back()) canvas.fill({area.x - 2.5F, area.y + 38, 1, 36}, kFaintInk, 0);
    canvas.picture(resource_icon(resource), area.band(1, 34).square(34), {});
    draw_text(canvas, sc_triple(state_.store[resource]), amounts.band(37, 20), kOutlined.sized(size));
    draw_text(canvas, sc_triple(capacity), amounts.band(57, 18), kOutlined.sized(size - 1));
    // The bar takes a fraction: 20,000 in a store of 25,000 gives 0.8.
    draw_bar(canvas, Rect::around(area.band(78, 8).centre(), kBarWidth, 8), state_.store[resource] / capacity, kWell);
    // The well ends at 91 + 53 = 144. The inset column is 192 high, so its 44-high button starts
    // at 148, just below. A change to one of these numbers has to respect the others.
    draw_income(canvas, state_, resource, area.band(91, 53), show_income_.opacity());
  }
}

}  // namespace kavendor
