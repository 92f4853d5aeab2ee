/*
 * Tests the store from the tap on a pack or an offer to the amounts in the saved file. A purchase
 * is paid for or covered by the credit in iap_reward, then applied to the country, and announced
 * by a message. Offers change between visits, so tests first look for the one they need with
 * find_offer() and then call take_offer(). apply_item() is called directly where a test needs to
 * bypass the screen.
 */
#include "rules/store.h"

#include "support/scenario.h"

namespace kavendor {
namespace {

// These lines must match the drawn text exactly, because find_offer() recognises an offer by
// nothing else.
constexpr std::string_view kStarter = "بسته پیشنهاد ویژه";
constexpr std::string_view kIncomes = "درآمد دو برابر";
constexpr std::string_view kPromotion = "هدیه رایگان";
constexpr std::string_view kCapacities = "ظرفیت دو برابر";
constexpr std::string_view kMarket = "سطح بازار دو برابر";

class Store : public Scenario {
 protected:
  // Comes back to the store until its offer has that line.
  bool find_offer(std::string_view line) {
    // The limit ends the search for an offer that is no longer made. A false result means that
    // forty visits in a row did not show it.
    for (int visit = 0; visit < 40; ++visit) {
      enter(room_injection);
      if (shows(line)) return true;
    }
    return false;
  }

  std::string take_offer() {
    game->tap("injection_buy_offer");
    return take_message().first;
  }
};

TEST_F(Store, PacksGrantHoursOfIncomeWithTheSkillOnTop) {
  GameState player = free_game();
  player.income_money = 1000;
  player.upgrade_injection = 10;
  // A threshold this high keeps the experience from being turned into levels, so the gain can be
  // read directly from xp.
  player.xp_next = 1e9;
  start(player);
  game->at({40, 760});
  EXPECT_TRUE(shows("+11,000"));
  struct Case {
    int pack;
    double grant, price;
  };
  // Pack 0 is ten hours of income plus the skill's 10%: 10 × 1,000 × 1.1 = 11,000. Pack 1 is 22
  // hours, or 24,200.
  for (const Case c : {Case{0, 11'000, 1000}, Case{1, 24'200, 2000}, Case{2, 66'000, 5000}, Case{3, 143'000, 10'000},
                       Case{4, 308'000, 20'000}, Case{5, 792'000, 50'000}}) {
    const GameState before = state();
    game->tap("injection_buy", c.pack);
    EXPECT_EQ(take_message().first, "تزریق سرمایه با موفقیت انجام شد");
    const SavedState after = saved();
    // Income arrives between the two readings, so money needs a tolerance that the counters below
    // do not.
    EXPECT_NEAR(after.money - before.money, c.grant, 0.1);
    EXPECT_EQ(after.stats_injection - before.stats_injection, c.grant);
    EXPECT_EQ(after.xp - before.xp, c.grant / 100);
    EXPECT_EQ(after.iap_value - before.iap_value, c.price);
  }
}

TEST_F(Store, TheCreditPaysWhatItCoversAndItsNoticeReplacesTheItemsMessage) {
  GameState player = free_game();
  player.iap_reward = 3000;
  start(player);
  enter(room_injection);
  EXPECT_EQ(take_message().first, "شما می توانید 3,000 تومان، خرید رایگان کنید");
  // The credit of 3,000 covers the price of 2,000 once and leaves 1,000. That is too little for
  // the second purchase, so it stays whole and the same notice returns.
  for (int time = 0; time < 2; ++time) {  // Paid, then granted.
    game->tap("injection_buy", 1);
    EXPECT_EQ(take_message().first, "شما می توانید 1,000 تومان، خرید رایگان کنید");
  }
  // This price uses up the last 1,000. With no credit left to announce, the pack's own message is
  // shown.
  game->tap("injection_buy", 0);
  EXPECT_EQ(take_message().first, "تزریق سرمایه با موفقیت انجام شد");
  EXPECT_EQ(saved().iap_reward, 0);
  EXPECT_EQ(saved().iap_value, 5000);
  // At 500 an hour: two packs of 22 hours and one of ten, 11,000 + 11,000 + 5,000.
  EXPECT_EQ(saved().stats_injection, 27'000);
}

TEST_F(Store, TheStarterOfferOverfillsTheStoresAndIsTakenOnce) {
  GameState player = free_game();
  player.income_money = 1000;
  start(player);
  ASSERT_TRUE(find_offer(kStarter));
  EXPECT_TRUE(shows("+20,000"));
  EXPECT_EQ(take_offer(), "خرید بسته پیشنهاد ویژه با موفقیت انجام شد");
  EXPECT_NEAR(saved().money, 70'000, 1);
  // Twenty hours at 500 bring oil from 20,000 to 30,000, past the ordinary limit of 25,000.
  EXPECT_NEAR(saved().store[Resource::oil], 30'000, 1);
  EXPECT_EQ(saved().stats_injection, 20'000);
  EXPECT_FALSE(find_offer(kStarter));

  const SavedState before = state();
  // Applying the item again without the screen must change nothing, so the rule itself refuses a
  // repeat, not just the list of offers.
  apply_item(state(), Item::kavendor_offer_0, Payment::credit);
  EXPECT_TRUE(before == state());
}

TEST_F(Store, TheDoublingOffersLeaveUraniumAndTheTradeAllowanceAlone) {
  GameState player = free_game();
  player.xp_level = 3;
  player.xp_next = 1e9;
  player.upgrade_capacity = 10;
  player.income[Resource::atom] = 1;
  player.market_level = 7;
  start(player);
  ASSERT_TRUE(find_offer(kIncomes));
  EXPECT_EQ(take_offer(), "درآمدهای شما دو برابر شد");
  ASSERT_TRUE(find_offer(kCapacities));
  // The screen includes the 10% skill, 50,000 × 1.1, while the file keeps the bare 50,000.
  EXPECT_TRUE(shows("55,000"));
  EXPECT_EQ(take_offer(), "ظرفیت منابع، دو برابر شد");
  ASSERT_TRUE(find_offer(kMarket));
  EXPECT_TRUE(shows("سطح 14"));
  EXPECT_EQ(take_offer(), "سطح بازار، دو برابر شد");

  const SavedState after = saved();
  EXPECT_EQ(after.income_money, 1000);
  // The last entry is uranium, whose income stays at 1 and whose capacity stays at 10.
  EXPECT_THAT(after.income.items, testing::ElementsAre(1000, 1000, 1000, 1000, 1000, 1));
  EXPECT_THAT(after.capacity.items, testing::ElementsAre(50'000, 50'000, 50'000, 50'000, 50'000, 10));
  EXPECT_EQ(after.market_value, 1400);
  // The doubled level brings no new trades: the allowance is still about the 10 it started with.
  EXPECT_LT(after.market_limit, 11);
  EXPECT_EQ(after.xp, 15'000);
  EXPECT_EQ(after.iap_value, 18'000);
  EXPECT_EQ(after.stats_offer, 3);
}

TEST_F(Store, ThePromotionLeadsToTheOtherGameAndRewardsItOnce) {
  start();
  ASSERT_TRUE(find_offer(kPromotion));
  // The offer was prepared before the installation, so its button still opens the download page.
  // The reward is given on a later visit.
  game->device().installed.insert("com.Ostravel.Brelmont");  // Too late for this visit.
  game->tap("injection_buy_offer");
  EXPECT_THAT(game->device().opened, testing::ElementsAre(options.settings.store + "/app/com.Ostravel.Brelmont/?l=fa"));

  ASSERT_TRUE(find_offer(kPromotion));
  EXPECT_EQ(take_offer(), "سطح بازار، 10 واحد افزایش یافت");
  EXPECT_EQ(saved().market_level, 11);
  // Ten levels are added, but the chosen trade size stays at 100, unlike with the doubling offer.
  EXPECT_EQ(saved().market_value, 100);
  EXPECT_EQ(saved().iap_value, 0);
  EXPECT_FALSE(find_offer(kPromotion));
}

// A double overflows after 1,024 doublings.
TEST_F(Store, AGameThatDoubledEverythingElevenHundredTimesStillDrawsSavesAndLoads) {
  start();
  for (int time = 0; time < 1100; ++time) {
    for (const Item item :
         {Item::kavendor_offer_1, Item::kavendor_offer_3, Item::kavendor_offer_4, Item::kavendor_money_5}) {
      // Payment::none applies the effect without a purchase, and the frame after each round makes
      // the game run with the grown amounts.
      apply_item(state(), item, Payment::none);
    }
    game->frames(1);
  }
  take_message();
  for (const std::string_view offer : {kStarter, kIncomes, kCapacities, kMarket}) {
    ASSERT_TRUE(find_offer(offer));
    take_offer();
  }
  // Growth stops at kLargestAmount instead of reaching infinity, and one more purchase of each
  // offer leaves it there.
  for (const double amount : {state().income_money, state().capacity[Resource::gas], state().market_value}) {
    EXPECT_EQ(amount, kLargestAmount);
  }

  launch(3600);
  take_message();
  // 1,100 direct applications plus the one bought through the screen, read back after a new
  // launch.
  EXPECT_EQ(state().special_offer_1, 1101);
  EXPECT_EQ(state().market_level, kLargestAmount);
  for (const RoomId room : {room_home, room_injection, room_map}) {
    enter(room);
    for (const DrawnText& drawn : game->texts()) {
      // The largest numbers make the longest texts, so this shows that they still fit the width of
      // the screen.
      EXPECT_TRUE(drawn.area.x >= 0 && drawn.area.right() <= kScreen.w) << room.name << ": " << drawn.text;
    }
  }
}

}  // namespace
}  // namespace kavendor
