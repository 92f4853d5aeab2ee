// Skills, production and the atom programme.
#include "support/scenario.h"

namespace kavendor {
namespace {

using enum Resource;

// A test edits country first and then calls open, which starts the game with it and taps one
// button of the home room. After that country still serves as the record of the starting values,
// while state and saved tell what the game made of them.
class Upgrades : public Scenario {
 protected:
  // No money comes in, so that it can be compared exactly.
  Upgrades() {
    country.income_money = 0;
    // Level 10 is what the atom room asks for; below it the button only gives a message.
    country.xp_level = 10;
  }

  void open(std::string_view button) {
    start(country);
    game->tap(button);
  }

  GameState country = free_game();
};

TEST_F(Upgrades, EachSkillPointRaisesOneSkillUpToFifty) {
  // Four points are spent one by one: one on row 2, then one each on rows 0, 1 and 3, which leaves
  // the 0 checked below.
  country.xp_point = 4;
  country.upgrade_upkeep = 10;
  country.upgrade_create = 20;
  country.upgrade_capacity = 49;
  open("ui_upgrade");
  game->tap("upgrade_board", 2);
  EXPECT_TRUE(shows("مدیریت منابع"));
  EXPECT_TRUE(shows("ارتقا به سطح 50"));
  game->tap("upgrade_ok");
  EXPECT_THAT(game->sounds(), testing::Contains("skill"));
  EXPECT_EQ(saved().stats_all_capacity, 37'500);
  // At 50 the tap itself brings the message, with no prompt to confirm, and costs no point: three
  // are still there for the other rows.
  game->tap("upgrade_board", 2);
  EXPECT_EQ(take_message().first, "بیشتر از سطح 50 نمی توان ارتقا داد");

  for (const int row : {0, 1, 3}) {
    game->tap("upgrade_board", row);
    game->tap("upgrade_ok");
  }
  const SavedState s = saved();
  EXPECT_THAT((std::array{s.upgrade_upkeep, s.upgrade_create, s.upgrade_capacity, s.upgrade_injection, s.xp_point}),
              testing::ElementsAre(11, 21, 50, 1, 0));

  // Reading the sounds also empties the list, so the check below hears nothing but the two taps
  // made without points.
  game->sounds();
  game->tap("upgrade_board", 2);
  game->tap("upgrade_board", 0);
  EXPECT_THAT(game->sounds(), testing::IsEmpty());
  EXPECT_EQ(reachable("upgrade_board"), 4) << "without points nothing opens";
}

TEST_F(Upgrades, ProductionLevelsAddIncomeAtARisingPrice) {
  // This pays for exactly two levels of food: 1,000 for the first and 4,000 for the second.
  country.money = 5000;
  country.finance = {0, 3, 3, 3, 3};
  open("home_finance");
  game->tap("finance_upgrade", 0);
  game->tap("finance_upgrade_ok");
  EXPECT_TRUE(shows("تولیدات غذا - سطح 1"));
  game->tap("finance_upgrade", 0);
  EXPECT_TRUE(shows("افزایش تولیدات غذا به اندازه 200 واحد در ساعت"));
  EXPECT_TRUE(shows("هزینه ارتقا 4,000 سرمایه"));
  game->tap("finance_upgrade_ok");
  EXPECT_EQ(saved().money, 0);
  // The first level adds 100 an hour and the second 200, so the income gains 300 in all.
  EXPECT_EQ(saved().income[food], country.income[food] + 300);
  // Counts the two levels bought in play and not the twelve that the other rows started with.
  EXPECT_EQ(saved().stats_all_finance, 2);

  game->tap("finance_upgrade", 4);
  game->tap("finance_upgrade_ok");
  EXPECT_EQ(take_message().first, "سرمایه کافی برای ارتقای این بخش را ندارید");
  EXPECT_EQ(state().finance[oil], 3);
}

TEST_F(Upgrades, EnrichmentTriplesTheIncomeWhichThePanelShowsOnATap) {
  country.money = 300'000'000;
  open("home_atom");
  // The steps are 1, 3 and 9, which add up to 1, 4 and 13. The money is gone after three of them,
  // so the fourth round changes nothing and leaves the message read below.
  for (const double income : {1, 4, 13, 13}) {
    game->tap("atom_upgrade");
    game->tap("atom_upgrade_ok");
    EXPECT_EQ(saved().income[atom], income);
  }
  EXPECT_EQ(take_message().first, "سرمایه کافی برای ارتقای این بخش را ندارید");
  EXPECT_EQ(state().money, 0);
  EXPECT_FALSE(shows("درآمد"));
  game->tap("atom_resource");
  EXPECT_TRUE(shows("درآمد"));
}

TEST_F(Upgrades, UraniumIsBoughtAtTwiceItsPriceUpToItsStore) {
  // The terms are the first lot, the second lot and the larger store, so the money ends at exactly
  // 0.
  country.money = 200'000 + 201'000 + 200'000'000;
  country.store[atom] = 5;
  open("home_atom");
  // Holding the button repeats the purchase. The first lot of ten is cut to the five that fit, at
  // the full 200,000, and the next one is refused because the store is full.
  game->hold("atom_buy", 0, 20);
  EXPECT_EQ(take_message().first, "ظرفیت کافی برای خرید اورانیوم ندارید");
  EXPECT_EQ(state().store[atom], 10);
  EXPECT_TRUE(shows("قیمت خرید 10 واحد اورانیوم 201,000 سرمایه"));

  game->tap("home_resource_upgrade");
  game->tap("home_resource_upgrade_ok");
  game->hold("atom_buy", 0, 20);
  EXPECT_EQ(take_message().first, "پول کافی برای خرید اورانیوم ندارید") << "though the store is full too";
  EXPECT_EQ(state().store[atom], 20);
  EXPECT_EQ(state().money, 0);
}

TEST_F(Upgrades, UraniumSalesBringThePriceDownToItsFloor) {
  country.money = 0;
  // Each sale of ten lowers the price by 500, but not below 10,000. Three sales take the store
  // from 39 to 9, too few for a fourth.
  country.atom_price = 10'500;
  country.capacity[atom] = 40;
  country.store[atom] = 39;
  open("home_atom");
  game->hold("atom_sale", 0, 20);
  EXPECT_EQ(take_message().first, "اورانیوم کافی برای فروش ندارید");
  EXPECT_EQ(state().money, 10'500 + 10'000 + 10'000);
  EXPECT_EQ(state().store[atom], 9);
  EXPECT_TRUE(shows("قیمت فروش 10 واحد اورانیوم 10,000 سرمایه"));
}

TEST_F(Upgrades, AProjectTakesBothMoneyAndUraniumOrNeither) {
  country.money = 5'000'000;
  country.store[atom] = 10;
  country.atom_project[Project::food] = 9;
  open("home_atom");
  game->tap("atom_projects");
  game->tap("atom_projects_upgrade", 1);
  game->tap("atom_projects_upgrade_ok");
  EXPECT_EQ(saved().atom_project[Project::electro], 1);
  EXPECT_EQ(saved().store[atom], 0);
  EXPECT_TRUE(shows("تولید برق اتمی - سطح 1"));

  // The first level took 1,000,000 and all ten uranium. There is money for another try, but
  // without uranium it must not be touched.
  game->tap("atom_projects_upgrade", 1);
  game->tap("atom_projects_upgrade_ok");
  EXPECT_EQ(take_message().first, "اورانیوم کافی برای ارتقای این بخش را ندارید");
  game->tap("atom_projects_upgrade", 5);
  EXPECT_TRUE(shows("هزینه ارتقا 100,000,000 سرمایه و 100 اورانیوم"));
  // Both the money and the uranium are short here, and the message names the money.
  game->tap("atom_projects_upgrade_ok");
  EXPECT_EQ(take_message().first, "سرمایه کافی برای ارتقای این بخش را ندارید");
  EXPECT_EQ(state().money, 4'000'000);
  game->back();
  EXPECT_EQ(game->room(), "room_atom");
}

}  // namespace
}  // namespace kavendor
