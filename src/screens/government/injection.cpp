// The capital store: six money packs, and at most one special offer on each visit.
#include <span>

#include "rules/economy.h"
#include "screens/government/iap.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kPackArea{12, 114, 456, 394};
constexpr Rect kOfferArea{12, 516, 456, 200};
// Shares the centre of the offer area but is lower: 171 high around y 616, so it leaves 14.5 free
// above and below.
constexpr Rect kSceneInsteadOfOffer = Rect::around(kOfferArea.centre(), 456, 171);
constexpr float kPackDisc = 82;
constexpr float kOfferHeading = 76;
constexpr float kTagWidth = 116;
constexpr float kSmallestAmount = 11;
constexpr double kLargeCapacity = 1'000'000;

constexpr Tone kOfferTone{kDark, kGold.edge, kWhite};
constexpr Color kYellow{255, 255, 0};

// Looked up by pack, so the pictures must stand in the order of the packs.
constexpr ByPack<std::string_view> kPackIcons{"icons/coin",   "art/coins",  "icons/money-bag",
                                              "art/treasury", "icons/bank", "icons/crown"};

// The bands are measured from the top of the face: disc 8 to 90, well 96 to 144, price 149 to 184.
// The price only looks like a button; the whole card is the one that is tapped.
void paint_pack(Canvas& canvas, Rect face, Item pack, double grant) {
  const Rect disc = face.band(8, kPackDisc).square(kPackDisc);
  canvas.fill(disc, kHighlight, kPackDisc);
  canvas.picture(kPackIcons[pack], disc.square(58), {});

  const Rect well = face.band(96, 48).inset(6, 0);
  canvas.fill(well, kWell, kGap);
  draw_text(canvas, "+" + sc_triple(grant), well.band(3, 24).inset(4, 0), kOutlined.in(kYellow));
  draw_label(canvas, "سرمایه", well.band(25, 20), kOutlined.sized(14).in(kYellow));
  draw_face(canvas, face.band(149, 35).inset(6, 0), {.tone = kTeal, .label = price_label(pack), .size = 16});
}

// What an offer says above its well.
struct Pitch {
  std::string_view icon;
  std::string_view title;
  std::string_view line;
};

// The tag takes 116 from the left of the heading and the words get the rest less 6, which is 334
// of a heading 456 wide.
void paint_pitch(Canvas& canvas, Rect heading, const Pitch& pitch, const std::string& tag) {
  draw_face(canvas, heading.left_part(kTagWidth).moved(10, 0).inset(0, 16), {.tone = kGold, .label = tag, .size = 17});
  const Rect words = draw_leading_icon(canvas, pitch.icon, heading.right_part(heading.w - kTagWidth - 6), 52);
  draw_label(canvas, pitch.title, words.band(11, 30), kTitle.sized(20).in(kGold.face).aligned(Align::right));
  draw_label(canvas, pitch.line, words.band(42, 22), kSmall.in(kPaleInk).aligned(Align::right));
}

struct Amount {
  Resource resource;
  std::string text;
  float size = 17;
};

// One column each, unless that leaves a number too small to read: then they stand three to a row.
void paint_amounts(Canvas& canvas, Rect area, std::span<const Amount> amounts) {
  // The width is tested at the smallest size, not at the size an amount asks for, and one amount
  // that fails moves all of them to the grid. In an area 440 wide, five amounts get 88 each, less
  // 12, so each text may be 76 wide. The grid has six cells, so more amounts than that would not
  // fit. An empty list draws nothing, and the division by count is then never reached.
  constexpr float kApart = 4;
  const int count = static_cast<int>(amounts.size());
  const bool one_row = std::ranges::all_of(amounts, [&](const Amount& amount) {
    return canvas.text_width(amount.text, kOutlined.sized(kSmallestAmount)) <= area.w / count - 3 * kApart;
  });
  const float side = one_row ? 44 : 24;
  for (int i = 0; i < count; ++i) {
    const Rect well = one_row ? cell(area, count, 1, i, kApart) : cell(area, 3, 2, i, kApart);
    canvas.fill(well, kWell, kGap);
    // Picture and number are centred in the well as one block. With a side of 44 the block is 73
    // high and the number starts 9 below the picture; with 24 it is 48 high and the gap is 4.
    const Rect both = Rect::around(well.centre(), well.w - 2 * kApart, side * 1.25F + 18);
    canvas.picture(resource_icon(amounts[i].resource), both.band(0, side).square(side), {});
    draw_text(canvas, amounts[i].text, both.band(both.h - 20, 20), kOutlined.sized(amounts[i].size));
  }
}

// Calls amount_of for each resource at once and keeps only the results, so the function may
// capture by reference, as those in create_offer do. The painter owns its copy of the amounts and
// shows them as they were when the offer was made.
Painter amounts_of(std::span<const Resource> resources, const std::function<Amount(Resource)>& amount_of) {
  std::vector<Amount> amounts;
  for (const Resource r : resources) amounts.push_back(amount_of(r));
  return [amounts](Canvas& canvas, Rect area) { paint_amounts(canvas, area, amounts); };
}

Painter market_levels(double level) {
  return [level](Canvas& canvas, Rect area) {
    const auto paint_level = [&](Rect well, double value, Color color) {
      canvas.fill(well, kWell, kGap);
      canvas.picture("icons/balance-scale", well.band(12, 48).square(48), {});
      draw_label(canvas, "سطح " + sc_triple(value), well.band(66, 32).inset(6, 0), kTitle.in(color));
    };
    // The two wells leave 44 between them: the sign of 28 and 8 on either side. The present level
    // stands on the left and the doubled one on the right.
    const float width = area.w / 2 - 22;
    paint_level(area.left_part(width), level, kWhite);
    canvas.picture("art/sign_right", area.square(28), {});
    paint_level(area.right_part(width), doubled(level), kMint);
  };
}

void paint_promotion_gift(Canvas& canvas, Rect area) {
  canvas.fill(area, kWell, kGap);
  const Rect words = draw_leading_icon(canvas, "icons/balance-scale", area.inset(40, 0), 72);
  draw_label(canvas, "هدیه رایگان", words.band(18, 30), kBody.in(kPaleInk));
  draw_label(canvas, "10 سطح بیشتر برای بازار", words.band(50, 40), kTitle.in(kMint));
}

class Store : public Screen {
 public:
  // The offer is drawn by dice once for each Store, and then stays for as long as the screen does.
  // A purchase restarts the room, so it also leads to a new draw.
  explicit Store(Place place)
      : Screen(place, "injection_controller", kBackAsksToExit),
        iap_(create<Iap>()),
        offer_(draw_special_offer(state_, game_.dice())) {
    tell_of_credit(state_);
    for (const Item pack : kPacks) {
      // Worked out once and copied into the painter, so drawing a card does not read the state.
      const double grant = pack_grant(state_, pack);
      const Face face{.paint = [=](Canvas& canvas, Rect top) { paint_pack(canvas, top, pack, grant); }};
      create<Button>("injection_buy", cell(kPackArea, 3, 2, index_of(pack)), face, taking(pack)).silent();
    }
    if (offer_) create_offer(*offer_);
  }

 private:
  // The action holds this and reaches the Iap through it, so it must not be called once the screen
  // is gone.
  Action taking(Item item) const {
    return [this, item] { iap_.take(item); };
  }

  // The promotion is the one offer that has no store item and goes round Iap; the others pass
  // through sell. There is no default branch, which lets a compiler warn when a new offer has no
  // case here.
  void create_offer(Offer offer) {
    switch (offer) {
      case Offer::starter:
        return sell(Item::kavendor_offer_0,
                    {"icons/wrapped-gift", "بسته پیشنهاد ویژه", "سرمایه و همه منابع، فقط یک بار"},
                    amounts_of(kMeans, [&](Resource r) {
                      return Amount{r, "+" + sc_triple(starter_amount(state_, r))};
                    }));
      case Offer::incomes:
        return sell(Item::kavendor_offer_1,
                    {"icons/rocket", "درآمد دو برابر", "درآمد ساعتی تازه، بدون اثر پروژه های هسته ای"},
                    amounts_of(kMeans, [&](Resource r) {
                      return Amount{r, sc_triple(doubled(state_.hourly(r)))};
                    }));
      case Offer::promotion: return promote();
      case Offer::capacities:
        return sell(Item::kavendor_offer_3,
                    {"icons/package", "ظرفیت دو برابر", "ظرفیت تازه، بدون اثر پروژه های هسته ای"},
                    amounts_of(kStocks, [&](Resource r) {
                      // The stored capacity is doubled first and the skill is applied to the
                      // result, so the figure is the one that counts with the skill in it. A
                      // result of exactly 1,000,000 keeps size 17; anything above gets 14, to make
                      // room for the longer number.
                      const double capacity = with_capacity_skill(state_, doubled(state_.capacity[r]));
                      return Amount{r, sc_triple(capacity), capacity > kLargeCapacity ? 14.F : 17.F};
                    }));
      case Offer::market:
        return sell(Item::kavendor_offer_4,
                    {"icons/chart-increasing", "سطح بازار دو برابر", "معامله های بزرگ تر و بیشتر در بازار"},
                    market_levels(state_.market_level));
    }
  }

  // Price and action come from the same item, so the tag can't show the price of one and sell
  // another.
  void sell(Item item, const Pitch& pitch, const Painter& goods) {
    create_offer_button(pitch, price_label(item), goods, taking(item));
  }

  // Whether the app is installed is asked only while the screen is built; after an installation
  // the gift can be claimed once the screen is built again. The claim changes the state directly
  // and nothing is paid.
  void promote() {
    if (game_.device.is_installed(kPromotedPackage)) {
      create_offer_button({"icons/video-game", "هدیه شما آماده است", "بازی Brelmont را نصب کرده اید"}, "دریافت هدیه",
                          paint_promotion_gift, [this] {
                            claim_promotion(state_);
                            game_.conclude(std::nullopt);
                          });
    } else {
      create_offer_button({"icons/video-game", "نصب کنید، هدیه بگیرید", "بازی Brelmont از سازنده کاوندور"}, "نصب بازی",
                          paint_promotion_gift, [this] { game_.open_app_page(kPromotedPackage); });
    }
  }

  void create_offer_button(const Pitch& pitch, const std::string& tag, const Painter& goods, const Action& action) {
    // Copies everything it needs, because the pitch, the tag and the goods are often temporaries
    // that end with the call. A Pitch holds only views, so its texts must outlive the button:
    // literals do, a string built on the spot would not.
    const auto paint = [=](Canvas& canvas, Rect face) {
      paint_pitch(canvas, face.band(0, kOfferHeading), pitch, tag);
      // The goods get what is left under the heading: from 76 down, short of the bottom by kGap
      // and narrower by kGap on each side.
      goods(canvas, face.band(kOfferHeading, face.h - kOfferHeading - kGap).inset(kGap, 0));
    };
    create<Button>("injection_buy_offer", kOfferArea, Face{.tone = kOfferTone, .paint = paint}, action).silent();
  }

  void draw(Canvas& canvas) const override {
    draw_label(canvas, "تزریق سرمایه", kTitleRow, kTitle);
    // The offer's button covers this area, so the scene is drawn only on a visit without an offer.
    if (offer_) return;
    draw_scene(canvas, {"art/backdrop_bazaar", {"icons/money-bag", "art/treasury", "icons/shopping-cart"}},
               kSceneInsteadOfOffer);
  }

  // Declared before offer_, and so created before the offer is drawn.
  Iap& iap_;
  std::optional<Offer> offer_;
};

}  // namespace

void enter_injection(Place place) { place.create<Store>(); }

}  // namespace kavendor
