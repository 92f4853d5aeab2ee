// The screens of the government and the economy. Each function fills its room.
#pragma once

#include "ui/game_object.h"

namespace kavendor {

void enter_injection(Place place);
void enter_map(Place place);
void enter_map_city(Place place);
void enter_map_ministries(Place place);
void enter_map_buildings(Place place);
void enter_cabinet(Place place);
void enter_cabinet_ministry(Place place);
void enter_cabinet_city(Place place);
void enter_cabinet_create(Place place);
void enter_cabinet_report(Place place);
void enter_cabinet_report_raze(Place place);
void enter_events_report(Place place);

void enter_market(Place place);
void enter_upgrade(Place place);
void enter_finance(Place place);
void enter_atom(Place place);
void enter_atom_projects(Place place);

// The map takes most of a frame to rasterise, which is better spent at launch than on its first visit.
void rasterise_map_ahead(Canvas& canvas);

// The land type chosen on the build screen; none while another screen is open.
Land planned_land(const Engine& engine);

}  // namespace kavendor
