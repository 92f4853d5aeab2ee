#include "screens/home/profile_card.h"

#include "rules/regions.h"
#include "text/persian.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

constexpr float kPortrait = 56;
constexpr float kScoreWidth = 190;

}  // namespace

Tone country_tone(const GameState& state) { return state.golden_account ? kGold : kTeal; }

std::string_view portrait_icon(const GameState& state) {
  return state.profile_sex ? "icons/woman-with-headscarf-default" : "icons/man-default";
}

ProfileCard::ProfileCard(Place place, Rect bounds)
    : Button(
          place, "home_profile", bounds,
          {.tone = country_tone(place.game.state), .paint = [this](Canvas& canvas, Rect face) { paint(canvas, face); }},
          [this] { game_.engine.go_to(room_profile); }) {
  sc_operate_country_stats(state_);
}

void ProfileCard::paint(Canvas& canvas, Rect face) const {
  const Rect portrait = face.right_part(kPortrait + 20).square(kPortrait);
  canvas.fill(portrait, kCard.face, kPortrait);
  canvas.picture(portrait_icon(state_), portrait.square(42), {});

  const Rect score = face.left_part(kScoreWidth).inset(10, (face.h - 46) / 2);
  draw_score(canvas, state_.country_score, score);

  const TextStyle style = kStrong.in(country_tone(state_).ink).aligned(Align::right);
  const Rect lines{score.right() + kGap, face.centre().y - 27, portrait.x - score.right() - 2 * kGap, 54};
  if (state_.profile_name.empty()) return draw_label(canvas, "خود را معرفی کنید", lines, style.sized(16));
  draw_text(canvas, "Kavendor:", lines.band(0, 22), style.sized(14));
  // Shaped apart, so that the title stands at the right of a Latin name too.
  const std::string title = sc_persian(state_.profile_sex ? "خانم" : "آقای");
  draw_text(canvas, shape_typed(state_.profile_name) + title, lines.band(22, 30), style.sized(20));
}

}  // namespace kavendor
