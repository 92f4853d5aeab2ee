/*
 * Lays out three cells, plus, figure and minus, whose closures share one reference to the state's
 * `tax`, so a tap shows at the next paint.
 */
#include "screens/home/tax.h"

#include "text/numbers.h"
#include "ui/button.h"

namespace kavendor {

void create_tax_widget(Place place, Rect area) {
  double& tax = place.game.state.tax;
  place.create<Panel>("home_tax", cell(area, 3, 1, 1), [&tax](Canvas& canvas, Rect well) {
    canvas.fill(well, kWell, kRadius);
    draw_text(canvas, plain_digits(tax), well, kOutlined);
  });
  place.create<Button>("home_tax_plus", cell(area, 3, 1, 0), plus_face(), [&tax] { ++tax; });
  place.create<Button>("home_tax_minus", cell(area, 3, 1, 2), minus_face(), [&tax] {
    // From the new-game value of 3, three taps reach 0 and a fourth changes nothing.
    if (tax > 0) --tax;
  });
}

}  // namespace kavendor
