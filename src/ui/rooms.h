// The names by which screens reach one another. What stands in each room is in app/rooms.cpp.
#pragma once

#include "engine/engine.h"

namespace kavendor {

// The text of a name matters as well as the constant: the tutorial compares it with the state's
// current_room. Two rooms with the same text would count as one there.
inline constexpr RoomId room_start{"room_start"};
inline constexpr RoomId room_login{"room_login"};
inline constexpr RoomId room_heartbeat{"room_heartbeat"};
inline constexpr RoomId room_menu{"room_menu"};
// The tutorial comes back here for several of its steps, so this name alone does not tell which
// page is due.
inline constexpr RoomId room_home{"room_home"};
inline constexpr RoomId room_credits{"room_credits"};
inline constexpr RoomId room_stats{"room_stats"};
inline constexpr RoomId room_profile{"room_profile"};
inline constexpr RoomId room_achievements{"room_achievements"};
inline constexpr RoomId room_achievements2{"room_achievements2"};
inline constexpr RoomId room_achievements3{"room_achievements3"};
inline constexpr RoomId room_leaderboard{"room_leaderboard"};
inline constexpr RoomId room_cabinet{"room_cabinet"};
// The tutorial's pages go from the cabinet through this room, the city, the creation and the
// report, in that order.
inline constexpr RoomId room_cabinet_ministry{"room_cabinet_ministry"};
inline constexpr RoomId room_cabinet_city{"room_cabinet_city"};
inline constexpr RoomId room_cabinet_create{"room_cabinet_create"};
inline constexpr RoomId room_cabinet_report{"room_cabinet_report"};
inline constexpr RoomId room_cabinet_report_raze{"room_cabinet_report_raze"};
inline constexpr RoomId room_map{"room_map"};
// One room serves every region. Which one it shows is in the state's map_city_index, which the
// tutorial checks besides the name.
inline constexpr RoomId room_map_city{"room_map_city"};
inline constexpr RoomId room_map_ministries{"room_map_ministries"};
inline constexpr RoomId room_map_buildings{"room_map_buildings"};
inline constexpr RoomId room_market{"room_market"};
inline constexpr RoomId room_upgrade{"room_upgrade"};
inline constexpr RoomId room_finance{"room_finance"};
inline constexpr RoomId room_atom{"room_atom"};
inline constexpr RoomId room_atom_projects{"room_atom_projects"};
inline constexpr RoomId room_injection{"room_injection"};
inline constexpr RoomId room_events_report{"room_events_report"};

}  // namespace kavendor
