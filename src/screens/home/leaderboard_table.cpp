/*
 * Draws the two parts of the leaderboard from the game state: the card with the top list and,
 * apart from it, the player's own row. draw_top_list settles how many places there are and how
 * high each is, and draw_place decides what each one shows. Headings, places and own row take
 * their columns from the same three functions, so a changed width moves them together. Nothing is
 * changed or remembered here. Name and php_score must reach as far as php_list_size, and at least
 * over the three podium places.
 */
#include "screens/home/leaderboard_table.h"

#include "text/numbers.h"
#include "ui/paint.h"

namespace kavendor {
namespace {

constexpr float kTitleHeight = 44;
constexpr float kHeadingsHeight = 22;
constexpr float kPodiumPitch = 56;
constexpr float kRowGap = 4;
constexpr float kRankWidth = 68;
constexpr float kScoreWidth = 176;
constexpr float kMedal = 38;
constexpr float kLargeText = 22;
constexpr float kSmallText = 17;

// The table has places for ten. A longer list moves its rows closer, as far as they stay legible.
constexpr std::size_t kPlaces = 10;
constexpr std::size_t kMostPlaces = 20;

constexpr Tone kTable{kDark, kWell, kWhite};
// The length of this array is also the size of the podium, in the heights as well as in the
// drawing.
constexpr std::array kMedals{kGold, Tone{Color::hex(0xd5dde0), Color::hex(0x8b9aa0)},
                             Tone{Color::hex(0xd9925a), Color::hex(0x9a5c2e)}};

Rect rank_column(Rect row) { return row.left_part(kRankWidth - kGap).inset(4, 0); }
// The name gets what the fixed columns leave: in a row 400 wide it runs from 68 to 224, and the
// score takes the last 176.
Rect name_column(Rect row) { return row.left_part(row.w - kRankWidth - kScoreWidth).moved(kRankWidth, 0); }
Rect score_column(Rect row) { return row.right_part(kScoreWidth).inset(12, 0); }

void draw_entry(Canvas& canvas, Rect row, float size, std::string_view rank, std::string_view name,
                std::string_view score) {
  const TextStyle style = kOutlined.sized(size);
  draw_text(canvas, rank, rank_column(row), style);
  draw_text(canvas, name, name_column(row), style.aligned(Align::left));
  draw_text(canvas, sc_triple(score), score_column(row), style.aligned(Align::right));
}

void draw_headings(Canvas& canvas, Rect row) {
  const TextStyle style = kSmall.in(kPaleInk);
  draw_label(canvas, "رتبه", rank_column(row), style);
  draw_label(canvas, "نام", name_column(row), style.aligned(Align::left));
  draw_label(canvas, "امتیاز", score_column(row), style.aligned(Align::right));
}

// The first three places are always shown; the others only as far as the last list reached.
void draw_place(Canvas& canvas, const GameState& state, std::size_t n, Rect row) {
  const bool podium = n < kMedals.size();
  // Beyond the current list the arrays may hold rows of an earlier, longer one, or nothing at all,
  // so such a place is drawn blank without reading them.
  if (!podium && n >= state.php_list_size) return canvas.fill(row, kWell, kGap);

  // Without the first test, a player with no name would be matched with places whose name is
  // empty.
  const bool own = !state.php_name.empty() && state.Name[n] == state.php_name;
  const Color other = podium ? kSlate.face : kWell;
  canvas.fill(row, own ? kTeal.face : other, podium ? kRadius : kGap);
  if (podium) {
    const Rect medal = rank_column(row).square(kMedal);
    canvas.fill(medal, kMedals[n].face, kMedal);
    canvas.fill(medal.inset(4, 4), kMedals[n].edge, kMedal);
  }
  // Lower rows also limit the text: a row 13 high gets size 12 instead of 17.
  const float size = podium ? kLargeText : std::min(kSmallText, std::floor(row.h) - 1);
  draw_entry(canvas, row, size, std::to_string(n + 1), state.Name[n], state.php_score[n]);
}

}  // namespace

void draw_top_list(Canvas& canvas, const GameState& state, Rect area) {
  const Rect inside = draw_card(canvas, area, kTable).inset(kGap, kRowGap);
  draw_titled_icon(canvas, "icons/crown", "برترین کشورداران", inside.band(0, kTitleHeight), kTitle.in(kGold.face));
  draw_headings(canvas, inside.band(kTitleHeight - kRowGap, kHeadingsHeight));

  // An empty list still shows 10 places, one of 14 shows 14, and one of 30 is cut to 20.
  const std::size_t places = std::clamp(state.php_list_size, kPlaces, kMostPlaces);
  const float gap = places > kPlaces ? 1 : kRowGap;
  float top = kTitleHeight + kHeadingsHeight;
  // Title, headings and podium take 44 + 22 + 3 * 56 = 234, and the other places share the rest in
  // whole units. Were inside 488 high, ten places would give 254 / 7, so 36 each, and twenty 254 /
  // 17, so 14 each.
  const float small_pitch = std::floor((inside.h - top - kMedals.size() * kPodiumPitch) / (places - kMedals.size()));
  for (std::size_t n = 0; n < places; ++n) {
    const bool podium = n < kMedals.size();
    draw_place(canvas, state, n, inside.band(top, podium ? kPodiumPitch - kRowGap : small_pitch - gap));
    top += podium ? kPodiumPitch : small_pitch;
  }
}

void draw_own_standing(Canvas& canvas, const GameState& state, Rect area) {
  const Rect row = draw_card(canvas, area, kTeal).inset(kGap, 0);
  // A name or a rank alone is enough to draw the row, with the other left blank. Only when both
  // are missing does a line say whether the player has no name yet or is waiting for an answer.
  if (state.my_name.empty() && state.my_rank.empty()) {
    const char* const line = state.php_name.empty() ? "هنوز نامی در رده بندی ندارید" : "در انتظار رتبه شما";
    return draw_label(canvas, line, row, kBody.in(kWhite));
  }
  // The negative inset makes the dark field 3 units wider than the rank column on both sides.
  canvas.fill(rank_column(row).inset(-3, kGap), kWell, kRadius);
  draw_entry(canvas, row, kLargeText, state.my_rank, state.my_name, state.my_score);
}

}  // namespace kavendor
