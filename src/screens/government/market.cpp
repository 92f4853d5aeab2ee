// The market: the five stocks are bought and sold, each in the column under its store.
#include "rules/market.h"

#include <fmt/core.h>

#include "rules/tick.h"
#include "screens/government/screens.h"
#include "screens/home/resources_panel.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/held_button.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kAllowance{12, 72, 456, 44};
constexpr float kAllowanceBarWidth = 110;
constexpr Rect kIncomeStrip{12, 122, 456, 44};
constexpr float kPanelTop = 172;
// The card spans x 224 to 468. Minus takes 230 to 276, the well 280 to 412 and plus 416 to 462,
// which leaves 6 at each end and 4 between the parts, so moving one means moving the others.
constexpr Rect kSizeCard{224, 384, 244, 64};
constexpr Rect kPlus{416, 390, 46, 48};
constexpr Rect kSizeWell{280, 390, 132, 48};
constexpr Rect kMinus{230, 390, 46, 48};
constexpr Rect kUpgrade{12, 384, 204, 64};
constexpr Rect kBuyRow{12, 456, 456, 64};
constexpr Rect kSaleRow{12, 526, 456, 64};
constexpr Rect kPriceTable{12, 598, 456, 118};

constexpr Color kDarkRed = Color::hex(0x800000);
// draw_prices reads the face and the ink alone, so the middle colour stays empty. The ink is the
// edge colour of the trade buttons on the same side.
constexpr Tone kBuyPrices{Color::hex(0xdeeae2), {}, kTeal.edge};
constexpr Tone kSalePrices{Color::hex(0xf5e1d7), {}, kBrick.edge};

// The largest stretch of trading, in frames, that goes by between two of the saves made by
// keep_saving.
constexpr int kFramesBetweenSaves = 151;
constexpr int kFramesBeforeJump = 60;  // Of a held plus, which then goes straight to the largest size.

// Takes the resource's own index as its column, so it fits the five stocks with indices 0 to 4 and
// no other resource.
Rect column(Rect row, Resource resource) { return cell(row, 5, 1, index_of(resource), 6); }

// The disc keeps oil and gas clear against the button's colour.
Face trade_face(Tone tone, std::string_view label, Resource resource) {
  // Everything is captured by value because the painter runs long after this function has
  // returned. The label is still a view, so callers must pass text that outlives the button, as
  // the literals here do.
  const auto paint = [tone, label, resource](Canvas& canvas, Rect face) {
    const Rect disc = face.band(4, 32).square(32);
    // A corner radius as large as the square itself rounds it into a disc.
    canvas.fill(disc, kCard.face, disc.h);
    canvas.picture(resource_icon(resource), disc.square(24), {});
    draw_label(canvas, label, face.band(35, 22), kStrong.sized(16).in(tone.ink));
  };
  return {.tone = tone, .paint = paint};
}

// What a hidden plus or minus leaves behind.
void draw_empty_slot(Canvas& canvas, Rect slot, const Face& sign) {
  // Calls the sign's painter directly, without a button, so the face must come with one.
  canvas.fill(slot, kTrack, kRadius);
  sign.paint(canvas, slot);
}

// Trades go straight into the shared game state, and what is painted is read from it again each
// time. A trade therefore needs no rebuilding of the screen to show its new prices, allowance and
// size.
class Market : public Screen {
 public:
  explicit Market(Place place) : Screen(place, "market_controller", room_home) {
    // The level is read while painting, not when the button is made, so the label follows an
    // upgrade.
    const Face upgrade{.tone = kGold, .paint = [this](Canvas& canvas, Rect face) {
                         draw_label(canvas, fmt::format("ارتقای بازار سطح {}", sc_triple(state_.market_level)),
                                    face.inset(kGap, 0), kStrong);
                       }};
    create<Button>("market_upgrade", kUpgrade, upgrade, [this] { ask_upgrade(); });
    create_size_buttons();
    create<ResourcesPanel>(kPanelTop, kIncomeStrip);
    create_trade_buttons("market_buy", kBuyRow, kTeal, "خرید", Sfx::buy, buy_stock);
    create_trade_buttons("market_sale", kSaleRow, kBrick, "فروش", Sfx::sell, sell_stock);
    // Starts the chain of saves, which then keeps itself going.
    keep_saving();
  }

 private:
  void create_size_buttons() {
    create<HeldButton>("market_value_plus", kPlus, plus_face(), [this](int frame) {
      raise_trade_size(state_);
      // Up to frame 60 a held plus goes up by single steps. From frame 61 it also jumps to the
      // maximum, after which the button hides because the size can rise no further.
      if (frame > kFramesBeforeJump) maximise_trade_size(state_);
      game_.play(Sfx::tap);
    }).shown_if([this] { return trade_size_can_rise(state_); });
    // The frame is ignored, so a held minus has no jump and comes down by steps however long it is
    // held.
    create<HeldButton>("market_value_minus", kMinus, minus_face(), [this](int /*frame*/) {
      lower_trade_size(state_);
      game_.play(Sfx::tap);
    }).shown_if([this] { return trade_size_can_fall(state_); });
  }

  // Buying and selling differ in the function passed as `trade`, which changes the state or
  // returns a refusal. The buttons of a row share one name and are told apart by the resource they
  // capture.
  void create_trade_buttons(std::string_view name, Rect row, Tone tone, std::string_view label, Sfx sound,
                            std::optional<Refusal> (*trade)(GameState&, Resource)) {
    for (const Resource resource : kStocks) {
      create<HeldButton>(name, column(row, resource), trade_face(tone, label, resource),
                         trading(game_, sound, [this, trade, resource] { return trade(state_, resource); }));
    }
  }

  // Trades come too fast to be saved one by one.
  void keep_saving() {
    // The callback arms the next wait itself, after saving, so one chain runs for as long as the
    // screen does. Calling keep_saving a second time would start a second chain beside it.
    after(kFramesBetweenSaves, [this] {
      game_.sc_save();
      keep_saving();
    });
  }

  void ask_upgrade() {
    // Handed over as a function, so the offer is worked out from the current state when the board
    // asks for its text.
    const auto lines = [this] {
      const MarketOffer offer = market_offer(state_);
      return Message{fmt::format("ارتقای بازار به سطح {}", plain_digits(offer.level)), upgrade_cost_line(offer.price)};
    };
    // The upgrade happens in the ok answer, whose result goes to conclude. The toggle holds a
    // pointer to market_x, so the state must stay in place while the board is open.
    open_board<Board>(Question{.icon = "icons/balance-scale",
                               .lines = lines,
                               .answers = {.ok_name = "market_upgrade_ok",
                                           .cancel_name = "market_upgrade_cancel",
                                           .ok = [this] { game_.conclude(upgrade_market(state_)); }},
                               .toggle = {"market_number", "بازار", &state_.market_x}});
  }

  void draw_allowance(Canvas& canvas) const {
    // Kept as a double so that the share below is a fraction: 6 trades left of 8 fill the bar to
    // 0.75.
    const double ceiling = market_limit_ceiling(state_);
    const Rect rest = draw_leading_icon(canvas, "icons/balance-scale", draw_card(canvas, kAllowance), 30);
    draw_label(canvas, fmt::format("سقف خرید وفروش {}/{}", plain_digits(state_.market_limit), plain_digits(ceiling)),
               rest.right_part(rest.w - kAllowanceBarWidth - kGap), kStrong.in(kDarkRed).aligned(Align::right));
    draw_bar(canvas, rest.left_part(kAllowanceBarWidth).inset(2, 14), state_.market_limit / ceiling, kTrack);
  }

  void draw_size(Canvas& canvas) const {
    draw_card(canvas, kSizeCard);
    // Both slots are painted every time, as part of the screen. A visible button covers its slot,
    // and a hidden one uncovers it.
    draw_empty_slot(canvas, kPlus, plus_face());
    draw_empty_slot(canvas, kMinus, minus_face());
    canvas.fill(kSizeWell, kWell, kRadius);
    draw_label(canvas, "مقدار هر معامله", kSizeWell.band(2, 18), kSmall.sized(12).in(kPaleInk));
    draw_text(canvas, sc_triple(state_.market_value), kSizeWell.band(20, 26).inset(6, 0), kStrong.sized(20).in(kWhite));
  }

  // `side` points at the member of TradePrices to show, which lets one function paint both the
  // buying and the selling row.
  void draw_prices(Canvas& canvas, Rect row, std::string_view caption, Tone tone, double TradePrices::*side) const {
    draw_label(canvas, caption, row.band(0, 22), kStrong.sized(14).in(tone.ink));
    for (const Resource resource : kStocks) {
      const Rect slot = column(row.band(23, 28), resource);
      canvas.fill(slot, tone.face, kGap);
      draw_text(canvas, sc_triple(market_prices(state_, resource).*side), slot.inset(2, 0), kStrong.in(kBlack));
    }
  }

  void draw(Canvas& canvas) const override {
    draw_allowance(canvas);
    draw_size(canvas);
    const Rect table = draw_card(canvas, kPriceTable).inset(6, 4);
    // The table is cut into two rows of one column. Caption and amounts reach down to 51 within a
    // row, so a lower card would make the two rows collide.
    draw_prices(canvas, cell(table, 1, 2, 0, 0), "قیمت خرید", kBuyPrices, &TradePrices::buy);
    draw_prices(canvas, cell(table, 1, 2, 1, 0), "قیمت فروش", kSalePrices, &TradePrices::sale);
  }
};

}  // namespace

void enter_market(Place place) { place.create<Market>(); }

}  // namespace kavendor
