// The country's 21 averages against its crisis line, as they were when the screen was entered.
#include "rules/regions.h"
#include "screens/home/profile_card.h"
#include "screens/home/screens.h"
#include "ui/screen.h"
#include "ui/stat_grid.h"

namespace kavendor {
namespace {

constexpr Rect kGrid{12, 114, 456, 518};
constexpr Rect kCountryCard{12, 640, 456, 76};
// The score takes the left 250 of the card, and the emblem and label share what is left of its
// width.
constexpr float kScoreWidth = 250;

class Statistics : public Screen {
 public:
  explicit Statistics(Place place)
      : Screen(place, "stats_controller", kBackAsksToExit),
        country_(sc_operate_country_stats(state_)),
        crisis_(crisis_line(country_.sum)),
        grid_(status_grid(country_.average, crisis_)) {}

 private:
  void draw(Canvas& canvas) const override {
    draw_crisis_lines(canvas, crisis_, "آمار کشور", kTitleRow);
    draw_stat_grid(canvas, grid_, kGrid);

    // The tone is asked of the state at every draw, whereas the sum beside it was stored by the
    // constructor.
    const Tone tone = country_tone(state_);
    const Rect face = draw_card(canvas, kCountryCard, tone);
    const Rect label = draw_leading_icon(canvas, "art/emblem", face.right_part(face.w - kScoreWidth), 56);
    draw_label(canvas, "امتیاز کشور", label, kTitle.in(tone.ink).aligned(Align::right));
    draw_score(canvas, country_.sum, face.left_part(kScoreWidth).inset(10, 13));
  }

  // The order of these three members matters. C++ initialises them as declared: `crisis_` needs
  // the sum in `country_`, and `grid_` needs both. Another order would read a member before it is
  // built.
  CountryStats country_;
  double crisis_;
  StatGrid grid_;
};

}  // namespace

void enter_stats(Place place) { place.create<Statistics>(); }

}  // namespace kavendor
