/*
 * Turns the country's enums and numbers into picture names and places. The lookups read constant
 * tables by position, so each table must keep the order of the enum or numbering that it follows.
 * For larger pictures, ministry_scene arranges a ministry's entry as a Scene, and region_art
 * scales a region's box to the map being drawn. The names are views of string literals, so they
 * stay valid for the whole run.
 */
#include "ui/icons.h"

#include "rules/catalogue.h"

namespace kavendor {
namespace {

// A ministry has from two to eight buildings here. The slots after its last one stay empty views.
// ministry_scene relies on the first two being filled for each ministry.
struct MinistryArt {
  std::string_view icon;
  std::string_view backdrop;
  // The number is the index itself, so it runs from 0 to 7. One ministry already fills all eight
  // slots, and a ninth building would need a longer array.
  std::array<std::string_view, 8> buildings;  // By building number.
};

// A row's place is the ministry's number. Ministry 0 with building number 2, for example, gives
// art/religious_school. A row or building inserted in the middle shifts the numbers of those after
// it, so they would get their neighbours' pictures.
constexpr ByMinistry<MinistryArt> kMinistryArt{{{
    {"icons/backpack", "art/backdrop_city", {"icons/school", "icons/teddy-bear", "art/religious_school"}},
    {"icons/satellite-antenna", "art/backdrop_mountain", {"icons/telephone", "icons/mobile-phone", "icons/wireless"}},
    {"icons/magnifying-glass-tilted-left", "art/backdrop_night", {"icons/bullseye", "icons/detective-default"}},
    {"icons/money-bag", "art/backdrop_bazaar", {"art/tax_office", "icons/bank", "art/treasury"}},
    {"icons/globe-with-meridians", "art/backdrop_palace", {"art/embassy", "icons/passport-control"}},
    {"icons/stethoscope",
     "art/backdrop_city",
     {"icons/hospital", "icons/adhesive-bandage", "icons/test-tube", "icons/health-worker-default"}},
    {"icons/construction-worker-default",
     "art/backdrop_city",
     {"icons/umbrella", "icons/office-building", "icons/briefcase", "icons/people-hugging", "icons/mending-heart"}},
    {"icons/sheaf-of-rice", "art/backdrop_meadow", {"icons/tractor", "icons/cow", "icons/red-apple", "icons/fish"}},
    {"icons/balance-scale",
     "art/backdrop_palace",
     {"icons/judge-default", "art/police_station", "art/prison", "icons/no-smoking"}},
    {"icons/shield",
     "art/backdrop_desert",
     {"art/barracks", "art/air_defence", "art/arms_factory", "icons/military-medal"}},
    {"icons/building-construction",
     "art/backdrop_mountain",
     {"icons/motorway", "icons/locomotive", "icons/airplane-departure", "art/port", "icons/houses",
      "icons/deciduous-tree"}},
    {"icons/gear", "art/backdrop_desert", {"icons/factory", "icons/hammer-and-wrench"}},
    {"icons/microscope", "art/backdrop_night", {"icons/graduation-cap", "icons/alembic", "icons/light-bulb"}},
    {"icons/performing-arts",
     "art/backdrop_palace",
     {"icons/television", "icons/film-projector", "icons/books", "icons/newspaper", "icons/microphone", "icons/mosque",
      "icons/headstone", "icons/framed-picture"}},
    {"icons/classical-building",
     "art/backdrop_city",
     {"icons/abacus", "icons/police-officer-default", "icons/recycling-symbol", "icons/ballot-box-with-ballot"}},
    {"icons/oil-drum", "art/backdrop_sea", {"art/refinery", "art/oil_rig", "art/gas_complex"}},
    {"icons/high-voltage", "art/backdrop_mountain", {"art/dam", "art/power_plant"}},
    {"icons/soccer-ball",
     "art/backdrop_meadow",
     {"icons/sports-medal", "icons/stadium", "icons/ping-pong", "icons/speech-balloon"}},
}}};

// One name for each resource from money to atom, in enum order. A resource added between these two
// needs its icon at the matching place, or the later ones show the wrong picture.
constexpr Indexed<std::string_view, Resource::money, Resource::atom> kResourceIcons{
    "icons/coin", "icons/bread", "icons/droplet", "icons/high-voltage", "icons/fire", "icons/oil-drum", "art/uranium"};

// A name is no key to a stat, since tables share pictures: icons/coin stands here for a stat and
// above for money.
constexpr ByStat<std::string_view> kStatIcons{"icons/house-with-garden",
                                              "icons/party-popper",
                                              "icons/dove",
                                              "icons/coin",
                                              "icons/ship",
                                              "icons/package",
                                              "icons/triangular-flag",
                                              "icons/laptop",
                                              "icons/chart-increasing",
                                              "icons/books",
                                              "icons/luggage",
                                              "icons/mosque",
                                              "icons/delivery-truck",
                                              "icons/vertical-traffic-light",
                                              "icons/automobile",
                                              "icons/leaf-fluttering-in-wind",
                                              "icons/stethoscope",
                                              "icons/red-heart",
                                              "icons/briefcase",
                                              "icons/military-helmet",
                                              "icons/police-car"};

constexpr ByLand<std::string_view> kLandIcons{"icons/desert", "icons/mountain", "icons/seedling",
                                              "icons/evergreen-tree", "icons/water-wave"};

// The boxes are the pictures' view boxes, on a map of this width. Their multiples of 8 keep neighbours flush at the
// usual scales.
constexpr float kMapWidth = 456;
// Neighbouring boxes overlap, so a box alone does not tell which region a point belongs to. The
// point (290, 100), for example, is inside the boxes of both region 0 and region 1.
constexpr ByRegion<RegionArt> kRegionArt{{{
    {"art/map_region_0", {152, 32, 152, 128}},
    {"art/map_region_1", {280, 16, 152, 144}},
    {"art/map_region_2", {16, 16, 152, 136}},
    {"art/map_region_3", {296, 136, 144, 128}},
    {"art/map_region_4", {152, 144, 160, 136}},
    {"art/map_region_5", {16, 128, 160, 128}},
    {"art/map_region_6", {280, 248, 168, 128}},
    {"art/map_region_7", {32, 240, 160, 120}},
    {"art/map_region_8", {168, 256, 144, 128}},
}}};

}  // namespace

std::string_view resource_icon(Resource resource) { return kResourceIcons[resource]; }
std::string_view stat_icon(Stat stat) { return kStatIcons[stat]; }
std::string_view land_icon(Land land) { return kLandIcons[land]; }
std::string_view ministry_icon(int ministry) { return kMinistryArt[ministry].icon; }
// The number must be from 0 to 7, as the array's own indexing checks nothing. A number past the
// ministry's last building but below 8 gives an empty name.
std::string_view building_icon(Kind kind) { return kMinistryArt[kind.ministry].buildings[kind.number]; }

// Only the map's width sets the scale, so the shapes keep their proportions and the map's height
// is ignored. On a map 228 wide the scale is 0.5, and region 0's box of {152, 32, 152, 128}
// becomes {76, 16, 76, 64}, moved by the map's corner.
RegionArt region_art(Region region, Rect map) {
  const auto [picture, box] = kRegionArt[region];
  const float scale = map.w / kMapWidth;
  return {picture, {map.x + box.x * scale, map.y + box.y * scale, box.w * scale, box.h * scale}};
}

// The order matters because draw_scene reads from the right: building 0 stands at the right, the
// ministry's own icon is the large one in the middle, and building 1 is at the left.
Scene ministry_scene(int ministry) {
  const MinistryArt& art = kMinistryArt[ministry];
  return {art.backdrop, {art.buildings[0], art.icon, art.buildings[1]}};
}

}  // namespace kavendor
