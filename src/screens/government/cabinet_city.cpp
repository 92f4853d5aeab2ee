// The region to build in, each with the share of its land that is in use.
#include <fmt/core.h>

#include "rules/cabinet.h"
#include "rules/land.h"
#include "rules/names.h"
#include "screens/government/screens.h"
#include "text/numbers.h"
#include "ui/icons.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr float kBarWidth = 148;
constexpr float kMapWidth = 57;
constexpr float kMapHeight = 50;

// Paints one region's button: a small map at the right, the name beside it and the land in use at
// the left. The whole map is drawn with the given region tinted, which shows where it lies among
// the others.
void paint_region(Canvas& canvas, Rect face, Region region, double land) {
  const Rect map = Rect::around(face.right_part(kMapWidth + 20).centre(), kMapWidth, kMapHeight);
  canvas.picture(kMapSea, map, {});
  for (const Region other : kRegions) {
    const auto [picture, area] = region_art(other, map);
    canvas.picture(picture, area, {.tint = other == region ? kBarFill : kWhite});
  }
  draw_label(canvas, fmt::format("بخش {}", sc_get_name_city(region)), face.left_part(map.x - face.x).inset(10, 0),
             kStrong.aligned(Align::right));

  // The text gives used and total land, while the bar gets their ratio, so half of the region's
  // area in use fills half of the bar.
  const Rect use = face.left_part(kBarWidth).moved(14, 0);
  draw_text(canvas, plain_digits(land) + " / " + plain_digits(kRegionArea), use.band(8, 22),
            kSmall.sized(15).in(kBlack));
  draw_bar(canvas, use.band(33, 12), land / kRegionArea, kTrack);
}

class RegionChoice : public Screen {
 public:
  explicit RegionChoice(Place place) : Screen(place, "cabinet_city_controller", room_cabinet_ministry) {
    const std::vector<Region> regions = offered_regions(state_);
    // The loop runs over the slots, not over the offers. With three regions offered, slots 0 to 2
    // become buttons and the rest are locked; the index points into the offered list and is not a
    // region itself.
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
      const Rect area = cell(kUnderTitle, 1, kRegions.size(), i, 6);
      if (i < regions.size()) {
        create_button(area, regions[i]);
      } else {
        create<Panel>("locked_slot", area, draw_locked_slot);
      }
    }
  }

 private:
  void create_button(Rect area, Region region) {
    const double land = sc_operate_city_land(state_, region);
    // The painter runs after this function has returned, so it copies the region and the land
    // figure instead of referring to them.
    const Face face{.paint = [=](Canvas& canvas, Rect top) { paint_region(canvas, top, region, land); }};
    create<Button>("cabinet_city_index", area, face, [this, region] {
      // The region is stored before the room changes because the build screen reads it from the
      // state.
      state_.cabinet_ministry_city = region;
      game_.engine.go_to(room_cabinet_create);
    });
  }

  void draw(Canvas& canvas) const override {
    const Kind kind = state_.chosen_kind();
    draw_titled_icon(canvas, building_icon(kind), fmt::format("محل ساخت {}", sc_get_name_building(kind)), kTitleRow,
                     kTitle);
  }
};

}  // namespace

void enter_cabinet_city(Place place) { place.create<RegionChoice>(); }

}  // namespace kavendor
