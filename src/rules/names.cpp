/*
 * Turns ministry numbers, building kinds, regions, lands and stats into Persian text. The fixed
 * tables are indexed directly by number or enumerator, so the order of their rows carries meaning;
 * building names come from the catalogue instead. Callers must pass an index that the table holds.
 */
#include "rules/names.h"

#include <fmt/core.h>

#include "rules/catalogue.h"

namespace kavendor {
namespace {

// A row with one string uses it for both, because `title` defaults to `name`; a second string
// gives the shorter title.
struct MinistryName {
  std::string_view name;
  std::string_view title = name;
};

// clang-format off
constexpr ByMinistry<MinistryName> kMinistryNames{{{
    {"آموزش و پرورش"},
    {"ارتباطات و فناوری اطلاعات", "ارتباطات"},
    {"اطلاعات"},
    {"امور اقتصاد و دارایی"},
    {"امور خارجه"},
    {"بهداشت و درمان"},
    {"کار و رفاه اجتماعی"},
    {"جهاد کشاورزی"},
    {"دادگستری"},
    {"دفاع و پشتیبانی نیروهای مسلح", "دفاع"},
    {"راه و شهرسازی"},
    {"صنعت، معدن و تجارت"},
    {"علوم، تحقیقات و فناوری", "علوم"},
    {"فرهنگ و ارشاد"},
    {"کشور"},
    {"نفت"},
    {"نیرو"},
    {"ورزش و جوانان"},
}}};

// The order must match the `Region` enumerators. A dropped row would leave the last entry empty,
// which the assertion after the tables catches, but two swapped rows would still compile.
constexpr ByRegion<std::string_view> kRegionNames{
    "شمالی",
    "شمال شرقی",
    "شمال غربی",
    "شرقی",
    "مرکزی",
    "غربی",
    "جنوب شرقی",
    "جنوب غربی",
    "جنوبی",
};

// `Land::none` has no row here; `sc_get_name_land` answers for it before looking in the table.
constexpr ByLand<std::string_view> kLandNames{
    "کویر",
    "کوهستان",
    "حاصلخیز",
    "جنگل",
    "دریا",
};

constexpr ByStat<std::string_view> kStatLabels{
    "رفاه اجتماعی",  // social welfare
    "نشاط جامعه",  // public cheer
    "آزادی",  // liberty
    "ارزش پول - تورم",  // value of money / inflation
    "صادرات",  // exports
    "واردات",  // imports
    "استقلال",  // independence
    "تکنولوژی",  // technology
    "اقتصاد",  // economy
    "فرهنگ",  // culture
    "گردشگری",  // tourism
    "دین و مذهب",  // religion
    "حمل و نقل",  // transport
    "ترافیک",  // traffic
    "امنیت رانندگی",  // road safety
    "هوای پاکیزه",  // clean air
    "سلامتی و بهداشت",  // health and hygiene
    "نظام خانواده",  // family
    "کار و اشتغال",  // work and employment
    "امنیت نظامی",  // military security
    "امنیت انتظامی",  // police security
};
// clang-format on
static_assert(!kMinistryNames[18].name.empty() && !kRegionNames[Region::south].empty() &&
              !kLandNames[Land::sea].empty() && !kStatLabels[Stat::security].empty());

}  // namespace

// Ministries are numbered from 1 to 18, in the order of the table.
std::string_view sc_get_name_ministry(int ministry) { return kMinistryNames[ministry].name; }

std::string_view ministry_title(int ministry) { return kMinistryNames[ministry].title; }

// Uses the title, not the full name: for ministry 10 the text says "دفاع" alone.
std::string sc_operate_ministry_info(const GameState& state, int ministry) {
  return fmt::format("وزارت {} - سطح {}", ministry_title(ministry), state.ministry[ministry]);
}

std::string_view sc_get_name_building(Kind kind) { return building(kind).name; }

// Keeps the order of `kinds_of`, so a position in the result stands for the same kind there.
std::vector<std::string_view> sc_operate_map_buildings(int ministry) {
  std::vector<std::string_view> building_name;
  for (const Kind kind : kinds_of(ministry)) building_name.push_back(sc_get_name_building(kind));
  return building_name;
}

std::string_view sc_get_name_city(Region region) { return kRegionNames[region]; }

std::string_view sc_get_name_land(Land land) { return land == Land::none ? "" : kLandNames[land]; }

std::string_view stat_label(Stat stat) { return kStatLabels[stat]; }

}  // namespace kavendor
