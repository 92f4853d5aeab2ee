/*
 * Enters the statistics room with known regional values and checks the averages, their colours and
 * the saved score.
 */
#include "support/scenario.h"
#include "ui/theme.h"

namespace kavendor {
namespace {

using Statistics = Scenario;

TEST_F(Statistics, ShowTheAveragesOfTheMomentOfEntryAgainstTheCountrysLine) {
  start();
  // With the capital counted twice, 900 in every region averages 1,000; welfare alone stays 900.
  for (ByStat<double>& region : state().stats.items) {
    // With nine regions and the capital counted twice, 900 becomes 10 times 900 / 9, or 1,000. In
    // the same way 90, 360 and 540 become 100, 400 and 600.
    region.items.fill(900);
    region[Stat::traffic] = 90;
    region[Stat::tour] = 360;
    region[Stat::faith] = 540;
  }
  enter(room_stats);
  EXPECT_EQ(state().current_room, "room_stats");
  EXPECT_EQ(saved().country_score, 19'000);

  // Changed after entry, so the figures drawn must not follow.
  state().stats[state().capital].items.fill(0);
  game->frames(2);
  EXPECT_TRUE(shows("19,000"));
  EXPECT_EQ(color_of("خط بحران 320"), kRed);
  EXPECT_EQ(color_of("خط رضایت 640"), kGreen);
  EXPECT_EQ(color_of("100"), kRed);
  EXPECT_EQ(color_of("400"), kOrange);
  EXPECT_EQ(color_of("600"), kGrey);
  EXPECT_EQ(color_of("900"), kGreen);

  game->back();
  EXPECT_EQ(reachable("exit_ok"), 1);
}

}  // namespace
}  // namespace kavendor
