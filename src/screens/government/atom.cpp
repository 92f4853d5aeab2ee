// The atom screen: uranium's store, its enrichment and its trade, and the way to the projects.
#include "rules/atom.h"

#include <fmt/core.h>

#include "rules/production.h"
#include "screens/government/screens.h"
#include "screens/home/resources_panel.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/held_button.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

// The blocks are stacked 8 apart, from 74 down to 716: the scene ends at 245 and the panel starts
// at 253. A change to one height must move every block below it.
constexpr Rect kScene{12, 74, 456, 171};
constexpr Rect kPanel{12, 253, 456, 100};
constexpr Rect kEnrichment{12, 361, 456, 88};
constexpr Rect kBuyRow{12, 457, 456, 82};
constexpr Rect kSaleRow{12, 547, 456, 82};
constexpr Rect kProjectsButton{12, 637, 456, 79};

// Within the panel. The income fades in over the emblem.
constexpr Rect kEmblem{326, 263, 132, 80};
constexpr Rect kCaptions{270, 263, 50, 80};
constexpr Rect kAmounts{116, 263, 152, 80};
constexpr float kBarWidth = 74;

// Every row has its button at the left end.
constexpr float kButtonRoom = 108;
// The button is centred in the leftmost 108 units of the row. For the enrichment row, which starts
// at 12, the centre is at 66 and the button spans 22 to 110.
constexpr Rect button_in(Rect row) { return Rect::around(row.left_part(kButtonRoom).centre(), 88, 56); }
constexpr Rect beside_button(Rect row) { return row.right_part(row.w - kButtonRoom + kGap); }

// Shows the store of uranium against its capacity. A tap on the panel toggles the income over the
// emblem, and the storage button is a child laid over the left end.
class UraniumPanel : public GameObject {
 public:
  explicit UraniumPanel(Place place) : GameObject(place, "atom_resource", kPanel) {
    create<StorageButton>(button_in(kPanel), Resource::atom);
  }

 private:
  // The fade moves only when it is updated, so without this call a tap would flip its target and
  // the income would not fade in or out.
  void update() override { show_income_.update(); }

  void on_tap(Point /*point*/) override {
    show_income_.toggle();
    game_.play(Sfx::tap);
  }

  void draw(Canvas& canvas) const override {
    canvas.fill(kPanel, kDark, kRadius);
    canvas.picture(resource_icon(Resource::atom), kEmblem.band(0, 56).square(56), {});
    draw_label(canvas, "اورانیوم", kEmblem.band(56, 22), kStrong.sized(16).in(kPaleInk));
    // Drawn after the emblem and its name so that the income lies over them at the current
    // opacity.
    draw_income(canvas, state_, Resource::atom, kEmblem, show_income_.opacity());

    // Both figures are read on each drawing, so the text and the bar follow trades and production
    // without being told of a change.
    const double store = state_.store[Resource::atom];
    const double capacity = effective_capacity(state_, Resource::atom);
    const TextStyle caption = kSmall.in(kPaleInk).aligned(Align::right);
    draw_label(canvas, "موجودی", kCaptions.band(2, 32), caption);
    draw_label(canvas, "ظرفیت", kCaptions.band(34, 26), caption);
    draw_text(canvas, sc_triple(store), kAmounts.band(2, 32), kOutlined.sized(26));
    draw_text(canvas, sc_triple(capacity), kAmounts.band(34, 26), kOutlined);
    // The bar takes a fraction: a store of 250 with a capacity of 1,000 fills a quarter of it.
    draw_bar(canvas, Rect::around(kAmounts.band(64, 10).centre(), kBarWidth, 10), store / capacity, kWell);
  }

  Fade show_income_{false};
};

// Paints one trade row. The line keeps to the part beside the button, which is a separate object
// placed on the same row.
void draw_price(Canvas& canvas, Rect row, std::string_view line) {
  canvas.fill(row, kDark, kRadius);
  draw_label(canvas, line, beside_button(row).inset(12, 0), kOutlined.sized(17).aligned(Align::right));
}

class Atom : public Screen {
 public:
  explicit Atom(Place place) : Screen(place, "atom_controller", room_home) {
    create<UraniumPanel>();
    create<Button>("atom_upgrade", button_in(kEnrichment), Face{.tone = kGold, .label = "افزایش", .size = 16},
                   [this] { ask_enrichment(); });
    create<Button>("atom_projects", kProjectsButton,
                   Face{.tone = kGold, .label = "پروژه های هسته ای", .icon = "icons/atom-symbol", .size = 22},
                   going_to(room_atom_projects));
    // The two trade buttons call the rules with the live state, and each hands the outcome back to
    // the wrapper made by trading, together with the sound of its trade.
    create<HeldButton>("atom_buy", button_in(kBuyRow), Face{.tone = kTeal, .label = "خرید"},
                       trading(game_, Sfx::buy, [this] { return buy_uranium(state_); }));
    create<HeldButton>("atom_sale", button_in(kSaleRow), Face{.tone = kBrick, .label = "فروش"},
                       trading(game_, Sfx::sell, [this] { return sell_uranium(state_); }));
  }

 private:
  void ask_enrichment() {
    // The offer is worked out once, when the board is asked for, and kept in the closure. The
    // lines can then be produced again later with the same amount and cost.
    const auto lines = [offer = enrichment_offer(state_)] {
      return Message{fmt::format("افزایش غنی سازی به اندازه {} واحد در ساعت", sc_triple(offer.value)),
                     upgrade_cost_line(offer.cost)};
    };
    // The answer does not use the captured offer: buy_enrichment gets the state itself at the
    // moment of the tap, and its result goes to conclude.
    open_board<Board>(Question{.icon = "art/centrifuge",
                               .lines = lines,
                               .answers = {.ok_name = "atom_upgrade_ok",
                                           .cancel_name = "atom_upgrade_cancel",
                                           .ok = [this] { game_.conclude(buy_enrichment(state_)); }}});
  }

  void draw(Canvas& canvas) const override {
    draw_scene(canvas, {"art/backdrop_desert", {"art/centrifuge", "art/nuclear_plant", "art/uranium"}}, kScene);

    // Each call narrows the area for the next: the card gives its inside, beside_button leaves out
    // the button, and the icon returns what remains for the two lines of text.
    const Rect income = draw_leading_icon(canvas, "art/centrifuge", beside_button(draw_card(canvas, kEnrichment)), 60);
    draw_label(canvas, "غنی سازی اورانیوم در ساعت", income.band(12, 26), kBody.sized(16).aligned(Align::right));
    draw_text(canvas, sc_triple(state_.income[Resource::atom]), income.band(40, 34),
              kTitle.sized(26).in(kBlack).aligned(Align::right));

    // One call supplies both prices, so the two rows come from the same state within a drawing.
    const TradePrices prices = uranium_prices(state_);
    draw_price(canvas, kBuyRow, fmt::format("قیمت خرید 10 واحد اورانیوم {} سرمایه", sc_triple(prices.buy)));
    draw_price(canvas, kSaleRow, fmt::format("قیمت فروش 10 واحد اورانیوم {} سرمایه", sc_triple(prices.sale)));
  }
};

}  // namespace

void enter_atom(Place place) { place.create<Atom>(); }

}  // namespace kavendor
