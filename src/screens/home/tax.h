#pragma once

#include "ui/game_object.h"

namespace kavendor {

// The saved `tax` between a plus and a minus. No rule reads the value, and no screen shows the widget.
void create_tax_widget(Place place, Rect area);

}  // namespace kavendor
