/*
 * Applies store items to the game state and decides which special offers a visit may show.
 * apply_item looks up the item's row of price, experience and message, has give change the state,
 * then books experience, spending and credit and posts the message. The packs and the starter
 * scale with the hourly money income, so they keep pace with the country. Flags in the state keep
 * the starter and the promotion from being granted twice.
 */
#include "rules/store.h"

#include <fmt/core.h>

#include <utility>

#include "rules/economy.h"
#include "rules/regions.h"
#include "text/numbers.h"

namespace kavendor {
namespace {

struct ItemRow {
  double price;
  double xp_per_level;
  std::string_view message;
};

constexpr std::string_view kInjected = "تزریق سرمایه با موفقیت انجام شد";

// Rows are found by position, so they must stay in the order of Item. The packs have no experience
// per level here because give_pack derives theirs from the grant.
constexpr Indexed<ItemRow, Item::kavendor_money_0, Item::kavendor_balance_revolution> kItems{{{
    {1'000, 0, kInjected},
    {2'000, 0, kInjected},
    {5'000, 0, kInjected},
    {10'000, 0, kInjected},
    {20'000, 0, kInjected},
    {50'000, 0, kInjected},
    {4'000, 1'000, "خرید بسته پیشنهاد ویژه با موفقیت انجام شد"},
    {8'000, 2'000, "درآمدهای شما دو برابر شد"},
    {7'000, 2'000, "ظرفیت منابع، دو برابر شد"},
    {3'000, 1'000, "سطح بازار، دو برابر شد"},
    {9'000, 0, "انقلاب تعادل در بخش مورد نظر انجام شد"},
}}};

constexpr ByPack<double> kPackHours{10, 22, 60, 130, 280, 720};

void add(double& amount, double more) { amount = capped(amount + more); }

void give_pack(GameState& state, Item pack) {
  const double grant = pack_grant(state, pack);
  add(state.money, grant);
  add(state.stats_injection, grant);
  sc_do_xp(state, grant / 100);
}

void give_starter(GameState& state) {
  state.special_offer_0 = true;
  // Each amount derives from money income: at 1,000 an hour, money gains 20,000 and another
  // resource 10,000. Only the money part counts as injection.
  for (const Resource r : kMeans) add(state.holding(r), starter_amount(state, r));
  add(state.stats_injection, starter_amount(state, Resource::money));
}

void give(GameState& state, Item item) {
  switch (item) {
    case Item::kavendor_offer_0: return give_starter(state);
    case Item::kavendor_offer_1:
      for (const Resource r : kMeans) state.hourly(r) = doubled(state.hourly(r));
      ++state.special_offer_1;
      ++state.stats_offer;
      return;
    case Item::kavendor_offer_3:
      for (const Resource r : kStocks) state.capacity[r] = doubled(state.capacity[r]);
      ++state.special_offer_3;
      ++state.stats_offer;
      return;
    case Item::kavendor_offer_4:
      state.market_level = doubled(state.market_level);
      // The value is recomputed from the new level, so this must follow the doubling: level 50
      // becomes 100 and the value 10,000.
      state.market_value = capped(100 * state.market_level);
      ++state.special_offer_4;
      ++state.stats_offer;
      return;
    case Item::kavendor_balance_revolution: return sc_balance_revolution(state);
    default: return give_pack(state, item);
  }
}

}  // namespace

double item_price(Item item) { return kItems[item].price; }

bool credit_covers(const GameState& state, Item item) { return state.iap_reward >= item_price(item); }

double pack_grant(const GameState& state, Item pack) {
  // With an income of 1,000, the first pack is worth 10 hours, or 10,000; an injection upgrade of
  // 20 percent makes it 12,000.
  const double base = state.income_money * kPackHours[pack];
  return capped(std::floor(base + base * state.upgrade_injection / 100));
}

double starter_amount(const GameState& state, Resource resource) {
  return capped(state.income_money * (resource == Resource::money ? 20 : 10));
}

double doubled(double amount) { return capped(2 * amount); }

void apply_item(GameState& state, Item item, Payment payment) {
  // A second starter returns before anything is booked, so it costs no credit and posts nothing.
  if (item == Item::kavendor_offer_0 && state.special_offer_0) return;
  const ItemRow& row = kItems[item];
  give(state, item);
  sc_do_xp(state, state.xp_level * row.xp_per_level);
  state.iap_value += row.price;
  if (payment == Payment::credit) state.iap_reward -= row.price;
  state.post({std::string(row.message)});
}

void tell_of_credit(GameState& state) {
  if (state.iap_reward <= 0) return;
  state.post({fmt::format("شما می توانید {} تومان، خرید رایگان کنید", sc_triple(state.iap_reward))});
}

std::optional<Offer> draw_special_offer(const GameState& state, const Dice& dice) {
  dice.reseed();
  const auto offer = static_cast<Offer>(dice.whole(index_of(Offer::starter), index_of(Offer::market)));
  if (offer == Offer::starter && state.special_offer_0) return std::nullopt;
  if (offer == Offer::promotion && state.special_offer_2) return std::nullopt;
  return offer;
}

void claim_promotion(GameState& state) {
  if (std::exchange(state.special_offer_2, true)) return;
  state.market_level += 10;
  state.post({"سطح بازار، 10 واحد افزایش یافت"});
}

bool offer_balance_revolution(GameState& state) {
  // The crisis is tested first, so a visit to a calm region does not use up the one offer.
  return state.is_crisis[state.map_city_index] && !std::exchange(state.balance_revolution_offer, true);
}

}  // namespace kavendor
