/*
 * Draws the gilt boards and builds the confirmation board on them. A `Board` keeps its `Question`,
 * adds the two answer buttons and, from level 5, a button that steps the purchase amount. At each
 * draw it asks the question for its lines again, so they can follow a step that the toggle has
 * changed. `draw_page` uses the same frame at a fixed size.
 */
#include "ui/board.h"

#include <fmt/core.h>

#include "text/numbers.h"

namespace kavendor {
namespace {

constexpr Rect kCardArea{20, 268, 440, 290};
constexpr Rect kTextArea{40, 314, 400, 152};
constexpr float kTallestText = 340;
constexpr float kPitchOfTwoLines = 60;
constexpr float kMedallion = 72;
constexpr float kButtonsApart = 90;
constexpr Rect kToggle = Rect::around({240, 574}, 330, 48);
// The card ends at 268 + 290 = 558 and the toggle at 574 + 24 = 598, so 60 more leaves 20 below
// it.
constexpr float kToggleRoom = 60;
constexpr int kToggleLevel = 5;

constexpr Rect kPageScene{40, 170, 400, 150};
constexpr Rect kPageTitle{40, 328, 400, 40};
constexpr Rect kPageText{40, 368, 400, 124};

}  // namespace

void draw_board(Canvas& canvas, Rect area) {
  canvas.fill(area, kGold.face, 20);
  canvas.fill(area.inset(4, 4), kCard.face, 16);
}

void draw_message_board(Canvas& canvas, std::string_view icon, const Message& lines, float extra_below) {
  std::vector texts{lines.first};
  if (!lines.second.empty()) texts.push_back(lines.second);
  const TextStyle style = kBody.sized(20);
  Paragraph paragraph = fit_lines(canvas, texts, kTextArea.band(0, kTallestText), style);
  // Two texts that each stayed on one line are set at this pitch instead; 2 * 60 = 120 still fits
  // the area's 152.
  if (texts.size() == 2 && paragraph.lines.size() == 2) paragraph.pitch = kPitchOfTwoLines;

  // Height beyond the text area's 152 is added at the top: a paragraph 200 high moves the card's
  // upper edge up by 48 and leaves its lower edge in place.
  const float growth = std::max(0.F, paragraph.height() - kTextArea.h);
  const Rect card = kCardArea.band(-growth, kCardArea.h + growth + extra_below);
  draw_board(canvas, card);
  draw_paragraph(canvas, paragraph, kTextArea.band(-growth, kTextArea.h + growth), style);

  const Rect medallion = Rect::around({card.centre().x, card.y}, kMedallion, kMedallion);
  canvas.fill(medallion, kGold.face, kMedallion);
  canvas.fill(medallion.inset(4, 4), kCard.face, kMedallion);
  canvas.picture(icon, medallion.square(42), {});
}

Button& add_answers(Place place, Answers answers, float y) {
  const Rect middle{kBoardButton.x, y, kBoardButton.w, kBoardButton.h};
  // `place` is a parameter and ends with this call, so the action holds the engine itself by
  // reference.
  if (!answers.cancel) answers.cancel = [&engine = place.game.engine] { engine.restart_room(); };
  auto& ok = place.create<Button>(answers.ok_name, middle.moved(kButtonsApart, 0),
                                  Face{.tone = kTeal, .label = answers.ok_label, .size = 20}, answers.ok);
  place
      .create<Button>(answers.cancel_name, middle.moved(-kButtonsApart, 0),
                      Face{.tone = kBrick, .label = answers.cancel_label, .size = 20}, answers.cancel)
      .with_sound(Sfx::back);
  return ok.silent();
}

// `has_toggle_` reads the member `question_`, as the parameter has been moved from by then; the
// two must stay declared in this order.
Board::Board(Place place, Question question, std::string_view name)
    : GameObject(place, name),
      question_(std::move(question)),
      has_toggle_(question_.toggle.step != nullptr && state_.xp_level >= kToggleLevel) {
  add_answers(place, question_.answers);
  if (!has_toggle_) return;
  // The lambdas copy the toggle, but the number `step` points to must outlive the button. The
  // label is formatted at each draw and so follows a tap.
  const StepToggle toggle = question_.toggle;
  const auto paint = [toggle](Canvas& canvas, Rect face) {
    draw_label(canvas, fmt::format("ارتقای {} سطح {}", plain_digits(*toggle.step), toggle.of_what), face, kStrong);
  };
  create<Button>(toggle.name, kToggle, Face{.tone = kGold, .paint = paint},
                 [toggle] { *toggle.step = next_step(*toggle.step); });
}

void Board::draw(Canvas& canvas) const {
  draw_message_board(canvas, question_.icon, question_.lines(), has_toggle_ ? kToggleRoom : 0);
}

std::string upgrade_cost_line(double price) { return fmt::format("هزینه ارتقا {} سرمایه", sc_triple(price)); }

void draw_page(Canvas& canvas, const Page& page) {
  draw_board(canvas, kPageBoard);
  draw_scene(canvas, page.scene, kPageScene);
  draw_label(canvas, page.title, kPageTitle, kTitle.in(kTeal.edge));
  // Lines after the first empty one are not drawn.
  const std::vector<std::string> lines(page.lines.begin(), std::ranges::find(page.lines, ""));
  draw_lines(canvas, lines, kPageText, kBody);
}

}  // namespace kavendor
