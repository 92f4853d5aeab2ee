/*
 * Plays the whole tutorial through taps, in the order that its pages ask for. Each read() checks
 * the step and its title before the page is closed, and the actions between lead to the next page,
 * so no line can be moved or left out without failing those after it.
 */
#include "ui/tutorial.h"
#include "support/scenario.h"

namespace kavendor {
namespace {

class Tutorial : public Scenario {
 protected:
  // A failed ASSERT leaves only this helper, not the test, so later steps may fail as a
  // consequence.
  void read(int step) {
    ASSERT_EQ(state().tutorial, step);
    game->frames(2);
    EXPECT_TRUE(shows(tutorial_page(step).title)) << step;
    read_page();
  }

  // Taps just under the arrow's point, as a player would.
  void follow_arrow() {
    ASSERT_NE(game->game().engine.find<TutorialArrow>(), nullptr) << state().tutorial;
    // The arrow's tip lies just above its control, so 20 units further down lands on it.
    const Point tip = tutorial_arrow(state()).value();
    game->at({tip.x, tip.y + 20});
  }

  void take_the_only(std::string_view name) {
    // Exactly one may be reachable: the tutorial must leave the player no other choice of this
    // kind.
    ASSERT_EQ(reachable(name), 1) << name;
    game->tap(name);
  }

  void choose(Land land) { game->tap("cabinet_create_land_type", index_of(land)); }
};

TEST_F(Tutorial, IsPlayedToItsEndByDoingWhatEachPageSays) {
  launch();
  for (const int step : {0, 1, 2}) read(step);
  follow_arrow();
  read(3);
  take_the_only("cabinet_ministry");
  read(4);
  take_the_only("cabinet_ministry_building");
  read(5);
  take_the_only("cabinet_city_index");
  read(6);
  choose(Land::sea);
  EXPECT_EQ(reachable("cabinet_create_meter_plus"), 0);
  read(7);
  game->tap("cabinet_create_make");
  read(8);
  follow_arrow();

  read(9);
  read(10);
  follow_arrow();
  read(11);
  take_the_only("cabinet_ministry");
  take_the_only("cabinet_ministry_building");
  read(12);
  take_the_only("cabinet_city_index");
  choose(Land::desert);
  game->tap("cabinet_create_make");
  read(13);
  EXPECT_NEAR(saved().money, 38'000, 10);
  EXPECT_NEAR(saved().store[Resource::oil], 11'850, 10);
  EXPECT_EQ(saved().stats[Region::centre][Stat::traffic], 108);
  EXPECT_EQ(state().stats, saved().stats) << "a rebuilt report must not apply its change again";
  EXPECT_NEAR(state().crisis[Region::centre], 107.8, 0.05);

  follow_arrow();
  read(14);
  follow_arrow();
  read(15);
  follow_arrow();
  for (const char* name : {"cabinet_ministry", "cabinet_ministry_building", "cabinet_city_index"}) take_the_only(name);
  choose(Land::desert);
  game->tap("cabinet_create_make");
  // The second desert build adds 20 to the 108 seen after page 13.
  EXPECT_EQ(state().stats[Region::centre][Stat::traffic], 128);
  follow_arrow();
  follow_arrow();

  read(16);
  follow_arrow();
  read(17);
  follow_arrow();
  read(18);
  follow_arrow();
  game->tap("profile_lable");
  game->answer("سارا");
  game->tap("profile_submit");
  read(19);
  read(20);
  // Pages run from 0 to 20, so 21 means that the last has been read.
  EXPECT_EQ(saved().tutorial, 21);
  EXPECT_LT(state().stats_time_minute, 10);
}

}  // namespace
}  // namespace kavendor
