// The applier of store items, for the store and for the balance revolution.
#pragma once

#include <optional>
#include <string>

#include "rules/store.h"
#include "ui/game_object.h"

namespace kavendor {

class Iap : public GameObject {
 public:
  explicit Iap(Place place) : GameObject(place, "iap") {}

  // An item that the credit covers is paid and applied at the next update; any other is granted at once. Either way
  // the game saves and the screen is built anew.
  void take(Item item);

 private:
  void update() override;
  void apply(Item item, Payment payment);

  std::optional<Item> iap_type_;
};

// An item's price, as its tag says it.
std::string price_label(Item item);

}  // namespace kavendor
