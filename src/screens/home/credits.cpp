// Who and what made the game. A tap anywhere leads home.
#include "screens/home/screens.h"
#include "ui/board.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

constexpr Rect kSheet{20, 60, 440, 680};
constexpr Rect kScene{40, 80, 400, 150};
constexpr Rect kName{40, 240, 400, 52};
constexpr Rect kMotto{40, 290, 400, 30};
constexpr Rect kEntries{40, 336, 400, 336};
constexpr Rect kHint{40, 686, 400, 36};

struct Credit {
  std::string_view icon;
  std::string_view role;
  std::string_view who;
};

// draw shares the height of kEntries among however many entries stand here, in this order. The
// text inside a row does not shrink with it: its lower line ends 66 units down, and a fifth entry
// would leave each row at most 336 / 5 = 67.
constexpr std::array kCredits{
    Credit{"icons/artist-palette", "طراحی، برنامه نویسی و موسیقی", "The Kavendor team"},
    Credit{"icons/fountain-pen", "قلم وزیرمتن", "Vazirmatn - SIL Open Font License"},
    Credit{"icons/framed-picture", "نمادها", "Fluent Emoji - MIT License"},
    Credit{"icons/gear", "کتابخانه های آزاد", "SDL, libcurl, OpenSSL, RapidJSON, fmt"},
};

// The bounds are kScreen, not the sheet, which is why a tap beside the sheet counts too.
class Credits : public GameObject {
 public:
  explicit Credits(Place place) : GameObject(place, "home_credits", kScreen) {}

 private:
  void leave() {
    game_.play(Sfx::tap);
    game_.engine.go_to(room_home);
  }

  void on_tap(Point /*point*/) override { leave(); }

  // Keys other than back do nothing here.
  void on_key(Key key) override {
    if (key == Key::back) leave();
  }

  void draw(Canvas& canvas) const override {
    draw_board(canvas, kSheet);
    draw_scene(canvas, {"art/backdrop_city", {"art/dam", "art/emblem", "icons/factory"}}, kScene);
    draw_label(canvas, "کاوندور", kName, kTitle.sized(36).in(kTeal.edge));
    draw_label(canvas, "بازی اداره کشور", kMotto, kBody);
    for (int i = 0; const Credit& credit : kCredits) {
      const Rect row = cell(kEntries, 1, kCredits.size(), i++);
      canvas.fill(row, kHighlight, kRadius);
      // The icon takes its part of the row first, and the two lines of text share what is left
      // beside it.
      const Rect text = draw_leading_icon(canvas, credit.icon, row, 44);
      draw_label(canvas, credit.role, text.band(10, 30), kStrong.aligned(Align::right));
      // The names are in Latin letters and go through draw_text, while the Persian wording goes
      // through draw_label.
      draw_text(canvas, credit.who, text.band(42, 24), kSmall.sized(16).aligned(Align::right));
    }
    draw_label(canvas, "برای بازگشت، روی صفحه بزنید", kHint, kSmall.in(kFaintInk));
  }
};

}  // namespace

void enter_credits(Place place) { place.create<Credits>(); }

}  // namespace kavendor
