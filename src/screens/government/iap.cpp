/*
 * Grants store items through apply, which changes the state, then saves, then restarts the room;
 * take parks a credit-covered item in iap_type_, and update empties that slot before applying the
 * item, so one take is applied once.
 */
#include "screens/government/iap.h"

#include <utility>

#include "text/numbers.h"

namespace kavendor {

void Iap::take(Item item) {
  if (iap_type_ || !credit_covers(state_, item)) return apply(item, Payment::none);
  iap_type_ = item;
}

void Iap::update() {
  if (const std::optional<Item> item = std::exchange(iap_type_, std::nullopt)) apply(*item, Payment::credit);
}

void Iap::apply(Item item, Payment payment) {
  apply_item(state_, item, payment);
  game_.sc_save();
  game_.engine.restart_room();
}

std::string price_label(Item item) { return sc_triple(item_price(item)) + " تومان"; }

}  // namespace kavendor
