// The capital store: its items, its special offers and the free-purchase credit.
#pragma once

#include <optional>
#include <string_view>

#include "rules/achievements.h"
#include "rules/dice.h"
#include "state/game_state.h"

namespace kavendor {

enum class Item {
  kavendor_money_0,
  kavendor_money_1,
  kavendor_money_2,
  kavendor_money_3,
  kavendor_money_4,
  kavendor_money_5,
  kavendor_offer_0,
  kavendor_offer_1,
  kavendor_offer_3,
  kavendor_offer_4,
  kavendor_balance_revolution,
};

inline constexpr auto kPacks = indices<Item::kavendor_money_0, Item::kavendor_money_5>();
template <class T>
using ByPack = Indexed<T, Item::kavendor_money_0, Item::kavendor_money_5>;

// In tomans.
double item_price(Item item);
bool credit_covers(const GameState& state, Item item);

// What the items give.
double pack_grant(const GameState& state, Item pack);
double starter_amount(const GameState& state, Resource resource);
double doubled(double amount);

// Nothing is refused: an item that is not paid with the credit is a gift. Posts the item's message.
enum class Payment { credit, none };
void apply_item(GameState& state, Item item, Payment payment);

// While there is credit, its notice takes the place of any pending message.
void tell_of_credit(GameState& state);

enum class Offer { starter, incomes, promotion, capacities, market };

// The special offer of one visit; none when the draw falls on one that is used up.
std::optional<Offer> draw_special_offer(const GameState& state, const Dice& dice);

// The promotion is the one offer that is no item: it rewards having this game of the maker installed.
inline constexpr std::string_view kPromotedPackage = kOtherGames.front();
void claim_promotion(GameState& state);

// Whether the view of the region in `map_city_index` offers the balance revolution now. An offer that is declined is
// not made again until the next launch.
[[nodiscard]] bool offer_balance_revolution(GameState& state);

}  // namespace kavendor
