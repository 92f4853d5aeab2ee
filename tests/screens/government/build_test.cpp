/*
 * Plays the building screens by tapping named controls and then compares what is drawn with the
 * live and the saved state. A test starts a country, lets plan() pick a ministry, a building and a
 * region, adjusts land, area or level, and finishes with make or raze. Refusals arrive as
 * messages, which take_message() collects before the next taps.
 */
#include "support/scenario.h"

namespace kavendor {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Build : public Scenario {
 protected:
  // Ministries are numbered from 1 but their buttons from 0, hence the subtraction; building
  // numbers already start at 0. Entering the cabinet afresh lets a test call this from whichever
  // room it has reached.
  void plan(int ministry, int number, Region region) {
    enter(room_cabinet);
    game->tap("cabinet_ministry", ministry - 1);
    game->tap("cabinet_ministry_building", number);
    game->tap("cabinet_city_index", index_of(region));
  }

  void choose(Land land) { game->tap("cabinet_create_land_type", index_of(land)); }
};

TEST_F(Build, ARefusedBuildKeepsThePlanAndARefusedRazeStartsAfresh) {
  start();
  plan(1, 0, Region::east);
  game->tap("cabinet_create_meter_number");
  game->tap("cabinet_create_meter_plus");
  // No land type has been chosen, so make is refused. The 1,100 on the screen marks the enlarged
  // plan: it must survive this refusal, a cancelled raze and a visit to the impression page.
  game->tap("cabinet_create_make");
  EXPECT_EQ(take_message(), Message{"لطفا نوع زمین را مشخص کنید"});
  EXPECT_TRUE(shows("1,100"));

  game->tap("cabinet_create_raze");
  game->tap("cabinet_create_raze_cancel");
  game->tap("cabinet_create_impression");
  EXPECT_EQ(color_of("66"), Color(0, 128, 0));
  game->back();
  EXPECT_TRUE(shows("1,100"));

  game->tap("cabinet_create_raze");
  // Nothing of this building exists to raze. Unlike the refused make, this refusal resets the
  // plan, so 1,100 is gone. The money is compared loosely because income keeps arriving during the
  // taps.
  game->tap("cabinet_create_raze_ok");
  EXPECT_EQ(take_message(), Message{"متراژ کافی از این ساختمان در سطح 1 وجود ندارد"});
  EXPECT_FALSE(shows("1,100"));
  EXPECT_NEAR(state().money, 50'000, 1);
}

TEST_F(Build, AMinistryUpgradeOpensTheNextLevelWhichARazeTakesBack) {
  start();
  plan(11, 0, Region::west);
  choose(Land::forost);
  game->tap("cabinet_create_make");
  EXPECT_THAT(game->sounds(), Contains("build"));
  EXPECT_TRUE(shows("نوع زمین: جنگل، به مساحت 1 کیلومتر مربع"));

  plan(11, 0, Region::west);
  game->tap("cabinet_create_level_plus");
  EXPECT_EQ(take_message(), (Message{"برای ساخت جاده سطح 2", "باید وزارتخانه راه و شهرسازی سطح 2 داشته باشید"}));
  // The first step back leaves the plan and the second reaches the ministry's page, where its
  // upgrade is offered.
  game->back();
  game->back();
  game->tap("cabinet_ministry_upgrade");
  EXPECT_TRUE(shows("هزینه ارتقای وزارتخانه 10,000 سرمایه"));
  game->tap("cabinet_ministry_upgrade_ok");
  EXPECT_EQ(saved().ministry[11], 2);

  plan(11, 0, Region::west);
  // meter_all is absent at level 1. At level 2 it appears and the choice of land disappears; it
  // then takes in the area of 1 built above.
  EXPECT_EQ(reachable("cabinet_create_meter_all"), 0);
  game->tap("cabinet_create_level_plus");
  EXPECT_EQ(reachable("cabinet_create_land_type"), 0);
  game->tap("cabinet_create_meter_all");
  game->tap("cabinet_create_make");
  // Key 110 stands for ministry 11, building 0, and the last index is the level.
  EXPECT_EQ(saved().city[Region::west][110][2], 1);

  plan(11, 0, Region::west);
  game->tap("cabinet_create_level_plus");
  game->tap("cabinet_create_raze");
  game->tap("cabinet_create_raze_ok");
  EXPECT_TRUE(shows("جاده سطح 2 در بخش غربی کشور تخریب شد"));
  EXPECT_EQ(color_of("-29"), Color(255, 0, 0));
  EXPECT_DOUBLE_EQ(saved().stats[Region::west][Stat::traffic], 320);
  game->back();
  EXPECT_EQ(game->room(), "room_home");
}

TEST_F(Build, ACrisisRaisesTheCostAndIsToldOnTheReport) {
  GameState troubled = free_game();
  // A zero puts the region in crisis, which doubles the cost from 100 to 200 and leaves about
  // 49,800 of the 50,000.
  troubled.stats[Region::north][Stat::weather] = 0;
  start(troubled);
  plan(1, 0, Region::north);
  EXPECT_EQ(take_message().second, "هزینه ساخت ساختمان در آن 2 برابر می باشد");
  choose(Land::desert);
  game->tap("cabinet_create_make");
  EXPECT_THAT(state().message, HasSubstr("هوای پاکیزه"));
  EXPECT_NEAR(saved().money, 49'800, 1);
  EXPECT_TRUE(saved().is_crisis[Region::north]);
}

TEST_F(Build, TheTopMinistryLevelOffersNoUpgrade) {
  start(largest_game());
  enter(room_cabinet);
  game->tap("cabinet_ministry", 1);
  // The upgrade page still opens at level 100, but without its confirming button.
  game->tap("cabinet_ministry_upgrade");
  EXPECT_TRUE(shows("وزارت ارتباطات - سطح 100"));
  EXPECT_EQ(reachable("cabinet_ministry_upgrade_ok"), 0);
}

}  // namespace
}  // namespace kavendor
