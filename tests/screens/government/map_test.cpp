/*
 * Exercises the map and the rooms behind it: the regions, the move of the capital, the balance
 * revolution and the table of buildings. open_map() starts a country and opens the map, and the
 * tests then tap or drag and compare the drawn text with the state. Some change state() in
 * mid-game, so that the next tap or drawing has to use the new value. saved() shows what was
 * written to the file.
 */
#include "rules/regions.h"
#include "support/scenario.h"
#include "text/persian.h"
#include "ui/theme.h"

namespace kavendor {
namespace {

using testing::ElementsAre;

class Map : public Scenario {
 protected:
  void open_map(const SavedState& state = free_game()) {
    start(state);
    game->at({440, 760});
    // Reading the sounds empties the list, so a later check hears only what came after the map
    // opened.
    game->sounds();
  }

  void visit(Region region) { game->tap("map_city", index_of(region)); }

  bool offers_revolution() { return reachable("map_city_balance_revolution_ok") == 1; }

  std::optional<Point> place_of(std::string_view line) {
    for (const DrawnText& drawn : game->texts()) {
      // Numbers and words may be drawn in Persian form, so both spellings of the line are
      // accepted.
      if (drawn.text == line || drawn.text == sc_persian(line)) return drawn.area.centre();
    }
    return std::nullopt;
  }
};

TEST_F(Map, RegionsAreTappedByTheirShapesWithNoDeadBorderBetweenThem) {
  open_map();
  for (const Reachable& object : game->objects()) {
    if (object.name != "map_city") continue;
    // The middle of each bounding box must belong to that region's own shape, or the tap would
    // open a neighbour.
    game->at(object.bounds.centre());
    EXPECT_EQ(game->room(), "room_map_city");
    EXPECT_EQ(index_of(state().map_city_index), object.k);
    game->back();
  }
  EXPECT_EQ(reachable("map_city"), 9);

  int dead = 0;
  for (int y = 190; y < 370; ++y) {
    // Samples the middle of each pixel in a block of 220 by 180 inside the country. A single gap
    // between two shapes would make the count positive.
    for (int x = 130; x < 350; ++x) dead += game->game().engine.object_at({x + 0.5F, y + 0.5F}) == nullptr ? 1 : 0;
  }
  EXPECT_EQ(dead, 0);

  game->at({450, 440});  // Sea, though within the box of the south-east.
  EXPECT_EQ(game->room(), "room_map");
}

TEST_F(Map, TheTutorialArrowLeadsToTheCentreAndTheLateControlsWait) {
  GameState learning = free_game();
  learning.tutorial = 14;
  open_map(learning);
  read_page();
  EXPECT_EQ(reachable("map_capital"), 0);
  visit(Region::north);
  // The north is not where the tutorial leads, so no page opens there. The tap at (200, 250)
  // reaches the region that carries it on.
  EXPECT_EQ(reachable("ui_tutorial_ok"), 0);
  game->back();
  game->at({200, 250});
  read_page();
  EXPECT_EQ(state().tutorial, 16);
  EXPECT_EQ(reachable("map_city_buildings"), 0);
}

TEST_F(Map, ScoresLieLikeTheRegionsAndAreRedOnlyBelowTheJusticeLine) {
  GameState country = free_game();
  // With 21 statistics per region the scores run from 21 × 100 = 2,100 to 21 × 108 = 2,268, so
  // each number identifies its region by index.
  for (const Region region : kRegions) country.stats[region].items.fill(100 + index_of(region));
  open_map(country);
  state().city_justice = 2121;
  EXPECT_EQ(color_of("2,100"), kRed);
  // A score equal to the line is not below it, so 2,100 turns from red to white.
  state().city_justice = 2100;
  const std::array<const char*, 9> from_top_left{"2,142", "2,100", "2,121", "2,205", "2,184",
                                                 "2,163", "2,247", "2,268", "2,226"};
  for (const DrawnText& drawn : game->texts()) {
    const Point at = drawn.area.centre();
    if (at.y < 482 || at.y > 658 || !drawn.text.starts_with("2,")) continue;
    // Rows are 59 high from y = 482 and columns 160 wide. A score centred at (240, 570) falls in
    // row 1, column 1, entry 4: 2,184, the centre.
    EXPECT_EQ(drawn.text, from_top_left.at(static_cast<int>((at.y - 482) / 59) * 3 + static_cast<int>(at.x / 160)));
    EXPECT_EQ(drawn.color, kWhite);
  }
}

TEST_F(Map, PerfectRegionsOutOfCrisisAreCountedAndTheCountNeverFalls) {
  GameState country = free_game();
  for (const Region region : {Region::north, Region::east, Region::west}) country.stats[region].items.fill(300);
  // The west has perfect statistics but is flagged as in crisis, which leaves two to count.
  country.is_crisis[Region::west] = true;
  open_map(country);
  EXPECT_EQ(saved().stats_green_city, 2);
  // One region now qualifies, yet the saved count keeps its highest value of 2.
  state().is_crisis[Region::east] = true;
  enter(room_map);
  EXPECT_EQ(saved().stats_green_city, 2);
}

TEST_F(Map, TheCapitalMovesForTenHoursOfIncome) {
  open_map();
  game->tap("map_capital");
  EXPECT_TRUE(shows("هزینه تغییر پایتخت 5,000 سرمایه"));
  // Index 4 is the centre, already the capital. Selecting it costs nothing and leaves the choice
  // open, as the tap on 7 below relies on.
  game->tap("map_select_capital_city", 4);
  game->tap("map_select_capital_select");
  EXPECT_THAT(game->sounds(), ElementsAre("tap", "back"));

  game->tap("map_select_capital_city", 7);
  state().money = 4999;
  game->tap("map_select_capital_select");
  EXPECT_EQ(take_message().first, "سرمایه کافی برای تغییر محل پایتخت ندارید");
  EXPECT_EQ(state().capital, Region::centre);

  game->tap("map_capital");
  game->tap("map_select_capital_city", 7);
  // Tapping the present capital does not replace the earlier choice of 7, so the capital moves to
  // the south-west.
  game->tap("map_select_capital_city", 4);
  state().money = 5000;
  game->tap("map_select_capital_select");
  EXPECT_EQ(take_message().first, "محل پایتخت به بخش جنوب غربی تغییر کرد");
  EXPECT_EQ(saved().capital, Region::south_west);
  EXPECT_EQ(saved().money, 0);
  EXPECT_TRUE(shows("محل پایتخت: بخش جنوب غربی"));

  game->tap("map_capital");
  game->back();
  game->tap("exit_cancel");
  EXPECT_EQ(reachable("map_capital"), 1);
}

TEST_F(Map, TheRevolutionIsOfferedOnceALaunchAndAgainAfterItIsTaken) {
  GameState troubled = free_game();
  troubled.is_crisis[Region::centre] = troubled.is_crisis[Region::south] = true;
  troubled.iap_reward = 9000;
  open_map(troubled);
  visit(Region::north);
  EXPECT_FALSE(offers_revolution());
  game->back();
  visit(Region::centre);
  // Declining withdraws the offer for the rest of this launch, in the south as well, although that
  // region is also in crisis.
  game->tap("map_city_balance_revolution_cancel");
  EXPECT_FALSE(offers_revolution());
  EXPECT_EQ(color_of("خط بحران 106"), kRed);
  // 110 is above the crisis line of 106 but short of the perfect line, hence orange.
  EXPECT_EQ(color_of("110"), kOrange);
  game->back();
  visit(Region::south);
  EXPECT_FALSE(offers_revolution());

  launch();
  enter(room_map);
  // A revolution is priced at 9,000. The credit pays for the first and is then used up, while
  // iap_value counts both and reaches 18,000.
  for (const auto& [region, value] : {std::pair{Region::centre, 9000}, std::pair{Region::south, 18'000}}) {
    const double score = sc_operate_city_stats(state(), region);
    visit(region);
    game->tap("map_city_balance_revolution_ok");
    EXPECT_EQ(take_message().first, "انقلاب تعادل در بخش مورد نظر انجام شد");
    // The score is unchanged but spread evenly over the 21 statistics.
    EXPECT_THAT(saved().stats[region].items, testing::Each(score / 21));
    EXPECT_EQ(saved().iap_reward, 0);
    EXPECT_EQ(saved().iap_value, value);
    EXPECT_FALSE(offers_revolution());
    game->back();
  }
  EXPECT_EQ(saved().stats_green_city, 2);
}

TEST_F(Map, TheBuildingTableShowsEveryLevelEverBuiltAndWrapsRoundTheMinistries) {
  GameState built = free_game();
  BuiltAreas& schools = built.city[Region::east][Kind{1, 0}.key()];
  // The maximum is exclusive here: with 4, levels 1 to 3 are listed, even where nothing stands.
  schools.set_max_level(4);
  schools[2] = 1234;
  open_map(built);
  visit(Region::east);
  game->tap("map_city_buildings");
  game->tap("map_ministries_ministry", 0);
  game->drag({100, 500}, {300, 500}, 5);
  EXPECT_NEAR(place_of("1234").value().x, 200, 1);
  EXPECT_TRUE(shows("سطح 3"));
  EXPECT_FALSE(shows("سطح 4"));

  game->tap("map_buildings_left");
  // Ministry 1 is the first, so going left wraps to the last, which has no levels to list.
  EXPECT_TRUE(shows("وزارت ورزش و جوانان"));
  EXPECT_FALSE(shows("سطح 1"));
  game->tap("map_buildings_right");
  EXPECT_EQ(state().map_ministry_index, 1);
  for (const char* room : {"room_map_ministries", "room_map_city", "room_map"}) {
    game->back();
    EXPECT_EQ(game->room(), room);
  }
}

TEST_F(Map, DraggingCrossesNinetyNineLevelsAndDrawsOnlyThoseInView) {
  start(largest_game());
  enter(room_map_buildings);
  // Scrolling adds the pointer's distance from the press on each frame: 10 over 6 frames moves
  // level 1 by 60, from 280 to 340.
  game->drag({100, 200}, {110, 200}, 6);
  EXPECT_NEAR(place_of("سطح 1").value().x, 340, 1);
  // Long enough to run into the far end, where the table stops with level 99 at 60.
  game->drag({20, 500}, {460, 500}, 30);
  EXPECT_NEAR(place_of("سطح 99").value().x, 60, 1);
  EXPECT_FALSE(shows("سطح 92"));
  game->drag({460, 500}, {20, 500}, 30);
  EXPECT_NEAR(place_of("سطح 1").value().x, 280, 1);
  EXPECT_FALSE(shows("سطح 6"));
}

}  // namespace
}  // namespace kavendor
