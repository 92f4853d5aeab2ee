/*
 * Turns a fixed table into the list of rooms that the engine runs. A row pairs a room with its
 * kind of entry and the function that fills its layer, and `build` puts the shared steps around
 * that function. The engine calls the stored builder anew on every entry and restart, so the steps
 * run each time.
 */
#include "app/rooms.h"

#include "app/global.h"
#include "app/load.h"
#include "online/login.h"
#include "screens/government/screens.h"
#include "screens/home/screens.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

// What happens on every entry and restart, beside the screen being built.
enum class Entry {
  start_up,  // No record is loaded yet.
  passage,   // On the way to the home screen.
  plain,
  // `build` tests for this value or a later one, so the order of the values counts.
  recorded,  // In `current_room`, for the tutorial.
  saved,     // Recorded, and the game saves.
};

struct Row {
  RoomId id;
  Entry entry;
  void (*enter)(Place);
};

// The engine goes by index: a game restart enters index 0, `room_start`, and the next room from
// there is index 1, `room_login`.
constexpr std::array kRooms{
    Row{room_start, Entry::start_up, enter_start},
    Row{room_login, Entry::passage, enter_login},
    Row{room_heartbeat, Entry::passage, enter_heartbeat},
    Row{room_menu, Entry::passage, enter_menu},

    Row{room_home, Entry::saved, enter_home},
    Row{room_credits, Entry::plain, enter_credits},
    Row{room_stats, Entry::saved, enter_stats},
    Row{room_profile, Entry::recorded, enter_profile},
    Row{room_achievements, Entry::recorded, enter_achievements},
    Row{room_achievements2, Entry::recorded, enter_achievements2},
    Row{room_achievements3, Entry::recorded, enter_achievements3},
    Row{room_leaderboard, Entry::plain, enter_leaderboard},

    Row{room_injection, Entry::saved, enter_injection},

    Row{room_map, Entry::saved, enter_map},
    Row{room_map_city, Entry::recorded, enter_map_city},
    Row{room_map_ministries, Entry::plain, enter_map_ministries},
    Row{room_map_buildings, Entry::plain, enter_map_buildings},

    Row{room_cabinet, Entry::saved, enter_cabinet},
    Row{room_cabinet_ministry, Entry::recorded, enter_cabinet_ministry},
    Row{room_cabinet_city, Entry::recorded, enter_cabinet_city},
    Row{room_cabinet_create, Entry::recorded, enter_cabinet_create},
    Row{room_cabinet_report, Entry::recorded, enter_cabinet_report},
    Row{room_cabinet_report_raze, Entry::plain, enter_cabinet_report_raze},

    Row{room_market, Entry::recorded, enter_market},
    Row{room_upgrade, Entry::recorded, enter_upgrade},
    Row{room_finance, Entry::plain, enter_finance},
    Row{room_atom, Entry::plain, enter_atom},
    Row{room_atom_projects, Entry::plain, enter_atom_projects},
    Row{room_events_report, Entry::plain, enter_events_report},
};

void build(const Row& row, Place place) {
  // Created first, so at equal depth it lies behind everything that follows.
  place.create<Panel>("page", kScreen, [](Canvas& canvas, Rect /*area*/) { canvas.tile("art/page_pattern", 40); });
  if (row.entry != Entry::start_up) {
    place.create<Global>(row.entry == Entry::passage ? Global::Overlays::wait : Global::Overlays::open);
  }
  // Set before `enter` runs, so that the screen is built with the new name in place.
  if (row.entry >= Entry::recorded) place.game.state.current_room = row.id.name;
  row.enter(place);
  // Comes last, so that whatever `enter` changes in the state precedes the save.
  if (row.entry == Entry::saved) place.game.sc_save();
}

}  // namespace

std::vector<Room> all_rooms(Game& game) {
  std::vector<Room> rooms;
  rooms.reserve(kRooms.size());
  // The builder refers to the static row and to `game`, which must therefore outlive the returned
  // rooms.
  for (const Row& row : kRooms) rooms.push_back({row.id, [&](Layer& layer) { build(row, {game, layer}); }});
  return rooms;
}

}  // namespace kavendor
