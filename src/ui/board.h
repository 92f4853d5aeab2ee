// Modal boards. A board is the first object of its own layer: see `GameObject::open_board`.
#pragma once

#include <functional>
#include <string_view>

#include "ui/button.h"

namespace kavendor {

inline constexpr Rect kBoardButton = Rect::around({240, 511}, 150, 54);

// The gilt frame of every board.
void draw_board(Canvas& canvas, Rect area);

// The usual board, with an icon on its brow and its lines. It grows upward for a long text.
void draw_message_board(Canvas& canvas, std::string_view icon, const Message& lines, float extra_below = 0);

// A board's two buttons: OK on the right, cancel on the left.
struct Answers {
  std::string_view ok_name;
  std::string_view cancel_name;
  Action ok;
  Action cancel;  // When empty, the screen is built anew.
  std::string ok_label = "تایید";
  std::string cancel_label = "انصراف";
};

// Cancel plays the back sound. OK, which is given back, plays none: as a rule its outcome does.
Button& add_answers(Place place, Answers answers, float y = kBoardButton.y);

// From player level 5, a purchase of levels can be made 1, 10 or 100 at a time.
struct StepToggle {
  std::string_view name;
  std::string_view of_what;
  double* step = nullptr;
};

struct Question {
  std::string_view icon;
  std::function<Message()> lines;
  Answers answers;
  StepToggle toggle;
};

// The one board for every confirmation.
class Board : public GameObject {
 public:
  Board(Place place, Question question, std::string_view name = "board");

  // Takes the board away without building the screen anew.
  void close() { layer().close(); }

 private:
  void draw(Canvas& canvas) const override;

  Question question_;
  bool has_toggle_;
};

// The second line of most purchases.
std::string upgrade_cost_line(double price);

// A page of the tutorial or of the advice: a scene, a title and a few lines, on a board of its own.
struct Page {
  Scene scene;
  std::string_view title;
  std::array<std::string_view, 4> lines;
};

inline constexpr Rect kPageBoard{20, 150, 440, 422};
inline constexpr Rect kPageButton = Rect::around({240, 528}, 170, 54);

void draw_page(Canvas& canvas, const Page& page);

}  // namespace kavendor
