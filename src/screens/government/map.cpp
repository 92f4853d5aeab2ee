// The country map: the regions tinted by their state, their scores, and the board that moves the capital.
#include <fmt/core.h>

#include "rules/capital.h"
#include "rules/names.h"
#include "rules/regions.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/board.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kMap{12, 74, 456, 400};
constexpr Rect kJustice{18, 424, 88, 44};
constexpr Rect kScores{12, 482, 456, 176};
constexpr Rect kCapitalLabel{12, 666, 456, 50};
constexpr int kCapitalStep = 20;  // Of the tutorial.

constexpr Rect kBoard{2, 88, 476, 572};
// As large as kMap and only placed lower. The captions are fixed points within a map of 456 by
// 400, so both maps must keep that size.
constexpr Rect kBoardMap{12, 98, 456, 400};
constexpr Rect kBoardLines{24, 506, 432, 76};
constexpr float kBoardButtonsTop = 588;

constexpr Indexed<Color, Condition::ordinary, Condition::perfect> kTints{kWhite, Color{255, 120, 115},
                                                                         Color{135, 235, 150}};
constexpr PictureStyle kChosenLook{.tint = {255, 225, 60}};
constexpr PictureStyle kCapitalLook{.tint = {200, 200, 200}, .grey = true};

// Where things are in the art, from the map's top left corner.
struct Site {
  Point caption;
  int score_cell;  // The scores lie as the regions do.
};

// One entry for each region, in the order of the regions. Within a row the cell numbers rise as x
// falls: cells 0, 1 and 2 belong to the captions at x 355, 227 and 94. Each number from 0 to 8
// occurs once; a repeated one would put two scores in the same well.
constexpr ByRegion<Site> kSites{{{
    {{227, 104}, 1},
    {{355, 95}, 0},
    {{94, 94}, 2},
    {{364, 206}, 3},
    {{229, 222}, 4},
    {{95, 199}, 5},
    {{362, 306}, 6},
    {{116, 294}, 8},
    {{238, 314}, 7},
}}};

// One region of a map, tapped by its shape.
class RegionPicture : public GameObject {
 public:
  // The look is a function and is asked at every draw, so a picture can change its tint without
  // being created again.
  RegionPicture(Place place, std::string_view name, Rect map, Region region, std::function<PictureStyle()> look,
                Action action)
      : GameObject(place, name, region_art(region, map).area),
        picture_(region_art(region, map).picture),
        look_(std::move(look)),
        action_(std::move(action)) {}

  // Narrows the tap from the bounding box to the shape of the picture, so an empty corner of the
  // box doesn't count as this region.
  bool covers(Point point) const override { return game_.canvas.picture_covers(picture_, bounds(), point); }

 private:
  void on_tap(Point /*point*/) override { action_(); }
  void draw(Canvas& canvas) const override { canvas.picture(picture_, bounds(), look_()); }

  std::string_view picture_;
  std::function<PictureStyle()> look_;
  Action action_;
};

// The regions' names; the capital's is on a pinned plate.
Painter captions(Region capital) {
  // The capital is copied in, so the plate stays where it was until the captions are created
  // again.
  return [capital](Canvas& canvas, Rect map) {
    for (const Region region : kRegions) {
      // The site is measured from the map's corner, so the map's position is added: {227, 104}
      // lands at {239, 178} on the screen's map and at {239, 202} on the board's.
      const Rect plate = Rect::around(kSites[region].caption, 88, 24).moved(map.x, map.y);
      if (region == capital) {
        canvas.fill(plate, kDark, plate.h);
        // The pin's band starts 27 above the plate and ends 3 inside it, so its point touches the
        // plate.
        canvas.picture("icons/round-pushpin", plate.band(-27, 30).square(30), {});
      }
      draw_label(canvas, sc_get_name_city(region), plate.inset(4, 0),
                 kStrong.sized(15).in(region == capital ? kWhite : kInk));
    }
  };
}

class CapitalBoard : public GameObject {
 public:
  explicit CapitalBoard(Place place)
      : GameObject(place, "map_select_capital"),
        select_capital_city_(state_.capital),
        select_(add_answers(place,
                            {.ok_name = "map_select_capital_select",
                             .cancel_name = "map_select_capital_cancel",
                             .ok = [this] { confirm(); }},
                            kBoardButtonsTop)) {
    // Idle only in looks: the button can still be pressed, and confirm deals with a press that
    // comes before a choice.
    select_.face().tone = kIdle;
    for (const Region region : kRegions) {
      create<RegionPicture>(
          "map_select_capital_city", kBoardMap, region, [this, region] { return look(region); },
          [this, region] { choose(region); });
    }
    create<Panel>("map_select_capital_captions", kBoardMap, captions(state_.capital));
  }

 private:
  PictureStyle look(Region region) const {
    // This test must come first. At the start the capital is also the chosen region and gets the
    // chosen tint; it turns grey once another region is picked.
    if (region == select_capital_city_) return kChosenLook;
    return region == state_.capital ? kCapitalLook : PictureStyle{};
  }

  // A tap on the capital is ignored, without a sound. So once another region is picked the choice
  // can move but never return to the capital, and the teal button stays true.
  void choose(Region region) {
    if (region == state_.capital) return;
    game_.play(Sfx::tap);
    select_capital_city_ = region;
    select_.face().tone = kTeal;
  }

  void confirm() {
    // Nothing was chosen, so only a sound is played: no move is made and nothing is concluded.
    if (select_capital_city_ == state_.capital) return game_.play(Sfx::back);
    game_.conclude(move_capital(state_, select_capital_city_));
  }

  void draw(Canvas& canvas) const override {
    draw_board(canvas, kBoard);
    canvas.picture(kMapSea, kBoardMap, {});
    draw_label(canvas, "محل مورد نظر برای پایتخت را انتخاب کنید", kBoardLines.band(0, 38), kStrong.sized(20));
    draw_label(canvas, fmt::format("هزینه تغییر پایتخت {} سرمایه", sc_triple(select_capital_price(state_))),
               kBoardLines.band(38, 38), kBody);
  }

  Region select_capital_city_;
  Button& select_;
};

class CountryMap : public Screen {
 public:
  explicit CountryMap(Place place) : Screen(place, "map_controller", kBackAsksToExit) {
    count_green_regions(state_);
    for (const Region region : kRegions) {
      // Found once and copied into the look, unlike on the capital board, where the look is worked
      // out at each draw. The scores are filled in the same loop and are just as fixed.
      const PictureStyle look{.tint = kTints[region_condition(state_, region)]};
      create<RegionPicture>(
          "map_city", kMap, region, [look] { return look; }, [this, region] { visit(region); });
      scores_[region] = sc_operate_city_stats(state_, region);
    }
    create<Panel>("map_captions", kMap, captions(state_.capital));
    create_capital_label();
  }

 private:
  void create_capital_label() {
    // Below step 20 a plain panel takes the place of the button, so there is nothing to tap; step
    // 20 itself already opens it.
    if (state_.tutorial < kCapitalStep) {
      create<Panel>("locked_slot", kCapitalLabel, draw_locked_slot);
      return;
    }
    const Face face{.tone = {kCard.face, kCard.edge, kBlack},
                    .label = fmt::format("محل پایتخت: بخش {}", sc_get_name_city(state_.capital)),
                    .icon = "icons/round-pushpin",
                    .layout = Face::Layout::row,
                    .paint = [](Canvas& canvas, Rect top) {
                      draw_face(canvas, top.left_part(96).inset(6, 6), {.tone = kGold, .label = "تغییر", .size = 16});
                    }};
    create<Button>("map_capital", kCapitalLabel, face, [this] { open_board<CapitalBoard>(); });
  }

  void visit(Region region) {
    game_.play(Sfx::tap);
    // Set before the room changes, because the region's screens read the index from the state as
    // they are built.
    state_.map_city_index = region;
    game_.engine.go_to(room_map_city);
  }

  void draw(Canvas& canvas) const override {
    canvas.picture(kMapSea, kMap, {});
    draw_label(canvas, "خط عدالت", kJustice.band(0, 22), kStrong.sized(15).in(kGreen));
    draw_text(canvas, sc_triple(state_.city_justice), kJustice.band(22, 22), kStrong.in(kGreen));

    canvas.fill(kScores, kDark, kRadius);
    for (const Region region : kRegions) {
      const Rect well = cell(kScores.inset(6, 6), 3, 3, kSites[region].score_cell, 4);
      // A score equal to the justice line is white; only one below it is red.
      const Color color = scores_[region] < state_.city_justice ? kRed : kWhite;
      canvas.fill(well, kWell, kGap);
      draw_label(canvas, sc_get_name_city(region), well.band(4, 18), kSmall.sized(13).in(kPaleInk));
      draw_text(canvas, sc_triple(scores_[region]), well.band(22, 28).inset(6, 0), kTitle.sized(20).in(color));
    }
  }

  ByRegion<double> scores_;
};

}  // namespace

void enter_map(Place place) { place.create<CountryMap>(); }

// Asks for the sea and the regions at the very areas CountryMap gives them, without tints,
// captions or scores. If the map is resized, both follow kMap.
void rasterise_map_ahead(Canvas& canvas) {
  canvas.take_still([&] {
    canvas.picture(kMapSea, kMap, {});
    for (const Region region : kRegions) {
      const auto [picture, area] = region_art(region, kMap);
      canvas.picture(picture, area, {});
    }
  });
}

}  // namespace kavendor
