/*
 * Covers trading in two layers: the MarketRules tests call buy_stock() and sell_stock() directly,
 * and the Market tests work the buttons, including holds, refusals and upgrades. A trade moves the
 * price index first and is settled at the new one. trader() gives each test a country without
 * income, so balances can be matched to the last unit.
 */
#include "rules/market.h"

#include "support/scenario.h"

namespace kavendor {
namespace {

using enum Resource;
using testing::Contains;

// Nothing comes in, so that amounts can be compared exactly.
GameState trader(double level = 1) {
  GameState state = free_game();
  for (const Resource r : kMeans) state.hourly(r) = 0;
  state.market_level = level;
  return state;
}

class Market : public Scenario {
 protected:
  void open(const SavedState& state) {
    start(state);
    game->tap("home_market");
  }
};

TEST(MarketRules, ATradeIsSettledAtTheMovedIndexAndThenHeldWithinItsBounds) {
  struct Case {
    // Buying and selling share one signature, so a single table can hold either function.
    decltype(&buy_stock) trade;
    bool golden;
    double index, gain, index_after;
  };
  // Prices are per 100 units and a buyer pays a tenth more, rounded down. From 100 the index moves
  // to 101, the price is 111, and 1,000 units cost 1,110. From 200 it is settled at 201, or 2,210,
  // and then brought back to 200. Selling from 50 pays 490 at index 49 before returning to 50, and
  // a golden account is lifted to 150.
  for (const Case c : {Case{buy_stock, false, 100, -1110, 101}, Case{buy_stock, false, 200, -2210, 200},
                       Case{sell_stock, false, 100, 990, 99}, Case{sell_stock, false, 50, 490, 50},
                       Case{sell_stock, true, 100, 990, 150}}) {
    GameState state = trader(10);
    state.market_value = 1000;
    state.golden_account = c.golden;
    state.market[gas] = c.index;
    EXPECT_EQ(c.trade(state, gas), std::nullopt);
    EXPECT_EQ(state.money - 50'000, c.gain);
    EXPECT_EQ(state.market[gas], c.index_after) << c.gain;
  }
}

TEST(MarketRules, ABuyMayOverdrawAndIsPaidInFullForANearlyFullStore) {
  GameState state = trader();
  // 110 covers the price at index 100, but the charge is made at 101, so the balance ends at -1.
  state.money = 110;
  state.upgrade_capacity = 10;
  // There is room for one unit under the limit of 27,500. The other 99 are lost, though paid for
  // and counted in stats_buy.
  state.store[oil] = 27'499;
  EXPECT_EQ(buy_stock(state, oil), std::nullopt);
  EXPECT_EQ(state.money, -1);
  EXPECT_EQ(state.store[oil], 27'500);
  EXPECT_EQ(state.stats_buy, 100);
}

TEST_F(Market, TradesMoveThePriceTableAndReachTheFileWithTheScreensOwnSave) {
  open(trader());
  EXPECT_EQ(state().current_room, "room_market");
  EXPECT_TRUE(shows("سقف خرید وفروش 10/14"));
  game->tap("market_buy", 1);
  game->tap("market_sale", 4);
  EXPECT_THAT(game->sounds(), testing::IsSupersetOf({"buy", "sell"}));
  // Water at index 101 shows 111 and 101; oil at 99 shows 108 and 99.
  for (const char* price : {"111", "101", "108", "99"}) EXPECT_TRUE(shows(price)) << price;
  EXPECT_TRUE(shows("سقف خرید وفروش 8/14"));

  game->frames(138);  // With the three taps, 150.
  // The trades are still missing from the file after 150 frames; the next frame writes them.
  EXPECT_EQ(saved().money, 50'000);
  game->frames(1);
  EXPECT_EQ(saved().money, 50'000 - 111 + 99);
  EXPECT_EQ(saved().store[water], 20'100);
  EXPECT_EQ(saved().store[oil], 19'900);

  game->tap("market_sale", 4);
  game->frames(147);
  EXPECT_EQ(saved().stats_sell, 200);
}

TEST_F(Market, AHoldRepeatsFromItsEleventhFrameAndOnlyOverTheButton) {
  open(trader());
  game->hold("market_buy", 0, 10);
  EXPECT_EQ(state().stats_buy, 100);
  game->hold("market_buy", 0, 13);
  // The second hold adds four trades: one on the press and one each on frames 11, 12 and 13.
  EXPECT_EQ(state().stats_buy, 500);

  const std::vector<Reachable> objects = game->objects();
  const Point button = std::ranges::find(objects, "market_sale", &Reachable::name)->point;
  // Moving off the button stops the repeats, leaving the single sale made by the press.
  game->drag(button, {240, 700}, 30);
  EXPECT_EQ(state().stats_sell, 100);

  // One frame up is too short to end a press, so the second continues the first. Two frames up
  // make the third a new one, which gives two more sales.
  for (const int frames_up : {1, 2, 2}) {
    game->step({.press = button, .held = button});
    game->frames(frames_up);
  }
  EXPECT_EQ(state().stats_sell, 300) << "the second press only continues the first";
}

TEST_F(Market, ARefusalSpendsOneTradeAndEndsTheHold) {
  GameState poor = trader();
  poor.money = 109;
  poor.store[food] = 25'000;
  poor.store[electro] = 99;
  // Three refusals use up the allowance, and the fourth attempt is refused for that reason. If a
  // refusal did not end the hold, 20 frames would spend more than one trade and a later message
  // would differ.
  poor.market_limit = 3;
  open(poor);
  game->hold("market_buy", 0, 20);
  EXPECT_EQ(take_message().first, "ظرفیت انبارهای غذا پر است");
  game->hold("market_buy", 3, 20);
  EXPECT_EQ(take_message().first, "پول کافی برای خرید گاز ندارید");
  game->hold("market_sale", 2, 20);
  EXPECT_EQ(take_message().first, "مقدار برق شما برای فروش کافی نیست");
  game->tap("market_sale", 0);
  EXPECT_EQ(take_message().first, "برای خرید و فروش بیشتر باید بازار را ارتقا دهید");
  EXPECT_GE(state().market_limit, 0);
  EXPECT_EQ(state().money, 109);
  EXPECT_EQ(state().store, poor.store);
  EXPECT_EQ(state().market, poor.market);
}

TEST_F(Market, TheTradeSizeStepsWhileHeldAndJumpsAfterTwoSeconds) {
  open(trader(1e9));
  EXPECT_EQ(reachable("market_value_minus"), 0);
  // Each frame adds 100, so 60 frames give 100 + 6,000. Frame 61 jumps to the end of the range,
  // which at this level is 1e11.
  game->hold("market_value_plus", 0, 60);
  EXPECT_TRUE(shows("6,100"));
  game->hold("market_value_minus", 0, 70);
  EXPECT_EQ(state().market_value, 100);
  game->hold("market_value_plus", 0, 61);
  EXPECT_EQ(state().market_value, 1e11);
  EXPECT_EQ(reachable("market_value_plus"), 0);
}

TEST_F(Market, LevelsAreBoughtByTheChosenStep) {
  GameState rich = trader();
  // Exactly the price of ten levels at once: 5,000 × (1 + 2 + ... + 10) = 275,000.
  rich.money = 275'000;
  rich.xp_level = 5;
  open(rich);
  game->tap("market_upgrade");
  EXPECT_TRUE(shows("هزینه ارتقا 5,000 سرمایه"));
  game->tap("market_number");
  EXPECT_TRUE(shows("ارتقای بازار به سطح 11"));
  game->tap("market_upgrade_ok");
  EXPECT_THAT(game->sounds(), Contains("upgrade"));
  EXPECT_EQ(saved().money, 0);
  EXPECT_EQ(saved().market_value, 1100);
  // The stored allowance may exceed the ceiling of 54, but the screen shows no more than 54.
  EXPECT_NEAR(saved().market_limit, 10 + 65 + 100, 0.1);
  EXPECT_TRUE(shows("سقف خرید وفروش 54/54"));

  game->tap("market_upgrade");
  game->tap("market_upgrade_ok");
  EXPECT_EQ(take_message().first, "سرمایه شما برای ارتقای بازار کم است");
  EXPECT_TRUE(shows("ارتقای بازار سطح 11"));
  game->tap("market_upgrade");
  game->back();
  EXPECT_EQ(game->room(), "room_home");
}

}  // namespace
}  // namespace kavendor
