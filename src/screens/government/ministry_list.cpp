/*
 * Fills a fixed grid of ministry places: the first ones become buttons that report their ministry
 * through `chosen`, and the rest become locked panels.
 */
#include "screens/government/ministry_list.h"

#include "rules/names.h"
#include "ui/button.h"
#include "ui/icons.h"

namespace kavendor {

void create_ministry_list(Place place, std::string_view button_name, const std::vector<int>& ministries,
                          const std::function<void(int)>& chosen) {
  for (std::size_t i = 0; i < kMinistries.size(); ++i) {
    const Rect area = cell(kUnderTitle, 2, kMinistries.size() / 2, i, 6);
    if (i >= ministries.size()) {
      place.create<Panel>("locked_slot", area, draw_locked_slot);
      continue;
    }
    const int ministry = ministries[i];
    const Face face{.label = std::string(ministry_title(ministry)),
                    .icon = ministry_icon(ministry),
                    .layout = Face::Layout::row,
                    .size = 17};
    // `chosen` arrives by reference, so the button keeps its own copy, which stays valid after
    // this function returns.
    place.create<Button>(button_name, area, face, [chosen, ministry] { chosen(ministry); });
  }
}

}  // namespace kavendor
