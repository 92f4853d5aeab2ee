/*
 * Draws the player's card: the portrait at the right, the country's score at the left and the name
 * in the room between them; a tap opens the profile form. Creating the card works out the
 * country's figures, while painting only reads the state. A changed name or portrait thus shows at
 * the next drawing, but the score is as last computed. The tone and portrait functions stand apart
 * from the class so that other screens can match the card.
 */
#include "screens/home/profile_card.h"

#include "rules/regions.h"
#include "text/persian.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

constexpr float kPortrait = 56;
constexpr float kScoreWidth = 190;
constexpr float kLongNameSize = 14;
constexpr float kLongNamePitch = 19;

// A name that would be small on one line takes two.
void draw_name(Canvas& canvas, const std::string& title, const std::string& name, Rect row, const TextStyle& style) {
  const TextStyle small = style.sized(kLongNameSize);
  // Measured on the shaped text, since that is what gets drawn, and at size 14, not the 20 asked
  // for on one line. Two lines are thus taken only when even 14 is too wide.
  const auto fits = [&](std::string_view line) { return canvas.text_width(shape_typed(line), small) <= row.w; };
  const std::string whole = title + " " + name;
  if (fits(whole)) {
    // Shaped apart, so that the title stands at the right of a Latin name too.
    return draw_text(canvas, shape_typed(name) + sc_persian(title), row, style.sized(20));
  }
  // The wrapping works on the unshaped text, so the first line is a prefix of whole and its length
  // marks where the rest begins. All of the rest goes on the second line.
  const std::string first = wrap_line(whole, fits).front();
  const Rect upper = row.band(-2, kLongNamePitch);
  draw_text(canvas, shape_typed(first), upper, small);
  draw_text(canvas, shape_typed(whole.substr(first.size())), upper.moved(0, kLongNamePitch), small, kReadableText);
}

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
  // Done once for each card, and before any drawing of the score.
  sc_operate_country_stats(state_);
}

void ProfileCard::paint(Canvas& canvas, Rect face) const {
  const Rect portrait = face.right_part(kPortrait + 20).square(kPortrait);
  canvas.fill(portrait, kCard.face, kPortrait);
  canvas.picture(portrait_icon(state_), portrait.square(42), {});

  const Rect score = face.left_part(kScoreWidth).inset(10, (face.h - 46) / 2);
  draw_score(canvas, state_.country_score, score);

  const TextStyle style = kStrong.in(country_tone(state_).ink).aligned(Align::right);
  // The height of 54 holds the greeting's 22 and the name's 30. The width is what score and
  // portrait leave, less a kGap at each side.
  const Rect lines{score.right() + kGap, face.centre().y - 27, portrait.x - score.right() - 2 * kGap, 54};
  if (state_.profile_name.empty()) return draw_label(canvas, "خود را معرفی کنید", lines, style.sized(16));
  draw_text(canvas, "Kavendor:", lines.band(0, 22), style.sized(14));
  draw_name(canvas, state_.profile_sex ? "خانم" : "آقای", state_.profile_name, lines.band(22, 30), style);
}

}  // namespace kavendor
