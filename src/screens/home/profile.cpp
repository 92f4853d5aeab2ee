// The form on which the player says who they are.
#include "rules/profile.h"

#include "screens/home/profile_card.h"
#include "screens/home/screens.h"
#include "text/numbers.h"
#include "text/persian.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kNameRow{12, 114, 456, 66};
// A step of 74 is the row's 66 and a space of 8. The rows thus start at 114, 188 and 262, and
// after the taller birth row at 434, 508 and 582.
constexpr Rect kSexRow = kNameRow.moved(0, 74);
constexpr Rect kBirthRow{12, 262, 456, 164};
constexpr Rect kCityRow{12, 434, 456, 66};
constexpr Rect kPhoneRow = kCityRow.moved(0, 74);
constexpr Rect kEmailRow = kPhoneRow.moved(0, 74);
constexpr Rect kSubmit{12, 656, 456, 60};

constexpr float kFieldWidth = 292;  // With its margins.
constexpr float kIcon = 32;
// The dials lie within the field's width, so the label of the birth row keeps its place at the
// right.
constexpr Rect kDials = kBirthRow.left_part(kFieldWidth).inset(kGap, 0).band(kGap, 144);
constexpr float kArrowHeight = 44;
constexpr Indexed<std::string_view, DatePart::day, DatePart::year> kDateLabels{"روز", "ماه", "سال"};

constexpr TextStyle kValue = kStrong.sized(20);

// What tells one text row from another. The field is a pointer to a member, so the rows can be
// constants that know nothing of a particular state. The controls keep references to these rows,
// so a row must outlive the screen, as the constants below do.
struct TextRow {
  enum class Script { persian, as_typed };

  Rect area;
  std::string_view icon;
  std::string_view label;
  std::string_view question;
  std::string SavedState::*field;
  Script script;
  float size = kValue.size;
};

// clang-format off
constexpr TextRow kName{kNameRow, "icons/identification-card", "نام کامل", "نام و نام خانوادگی خود را وارد کنید",
                        &SavedState::profile_name, TextRow::Script::persian};
constexpr TextRow kCity{kCityRow, "icons/cityscape", "شهر", "شهر محل سکونت خود را وارد کنید",
                        &SavedState::profile_city, TextRow::Script::persian};
constexpr TextRow kPhone{kPhoneRow, "icons/mobile-phone", "تلفن همراه", "شماره تلفن همراه خود را وارد کنید",
                         &SavedState::profile_phone, TextRow::Script::as_typed};
// Size 16 instead of the usual 20 lets a longer address fit into the same field.
constexpr TextRow kEmail{kEmailRow, "icons/e-mail", "ایمیل", "آدرس ایمیل خود را وارد کنید",
                         &SavedState::profile_email, TextRow::Script::as_typed, 16};
// clang-format on

void draw_row_label(Canvas& canvas, std::string_view icon, std::string_view label, Rect face) {
  const Rect rest = draw_leading_icon(canvas, icon, face.right_part(face.w - kFieldWidth), kIcon);
  draw_label(canvas, label, rest, kStrong.aligned(Align::right));
}

// Gives back the room for the value, beside the icon that says what a tap does.
Rect draw_field(Canvas& canvas, std::string_view hint_icon, Rect face) {
  const Rect field = face.left_part(kFieldWidth).inset(kGap, kGap);
  canvas.fill(field, kHighlight, kRadius);
  canvas.picture(hint_icon, field.left_part(36).square(20), {});
  // The value starts 24 + 10 = 34 units into the field, clear of the icon, and ends 10 before its
  // right edge.
  return field.right_part(field.w - 24).inset(10, 0);
}

// The form has no copy of its own: each control reads and writes the state directly, so an edit
// holds even if the player leaves without submitting. Within this class the submit button and the
// date arrows save the game; the text rows and the sex only change the state.
class Profile : public Screen {
 public:
  explicit Profile(Place place) : Screen(place, "profile_controller", room_home) {
    create_text_row(kName);
    create_sex_row();
    create_birth_row();
    for (const TextRow* row : {&kCity, &kPhone, &kEmail}) create_text_row(*row);
    create<Button>("profile_submit", kSubmit, Face{.tone = kTeal, .label = "ثبت اطلاعات", .size = 22}, [this] {
      game_.sc_save();
      game_.engine.go_to(room_home);
    }).with_sound(Sfx::submit);
  }

 private:
  void create_row(Rect area, Painter paint, Action action) {
    create<Button>("profile_lable", area, Face{.paint = std::move(paint)}, std::move(action));
  }

  void create_text_row(const TextRow& row) {
    // Both lambdas below hold this reference into the state. A new text therefore shows at the
    // next drawing, with no call to refresh the row.
    std::string& value = state_.*row.field;
    const auto paint = [&row, &value](Canvas& canvas, Rect face) {
      draw_row_label(canvas, row.icon, row.label, face);
      const Rect place = draw_field(canvas, "icons/pencil", face);
      if (value.empty()) return;
      // Shaping is for the drawing alone. The field keeps the text as typed, and that is what the
      // prompt is given at the next tap.
      draw_text(canvas, row.script == TextRow::Script::persian ? shape_typed(value) : value, place,
                kValue.sized(row.size).aligned(Align::right));
    };
    create_row(row.area, paint, [this, &row, &value] {
      prompt(std::string(row.question), value, [&value](const std::string& typed) { value = typed; });
    });
  }

  // True stands for a woman. A tap flips the value, and with it both the word and the portrait
  // beside the label.
  void create_sex_row() {
    const auto paint = [this](Canvas& canvas, Rect face) {
      draw_row_label(canvas, portrait_icon(state_), "جنسیت", face);
      draw_label(canvas, state_.profile_sex ? "زن" : "مرد",
                 draw_field(canvas, "icons/counterclockwise-arrows-button", face), kValue.aligned(Align::right));
    };
    create_row(kSexRow, paint, [this] { state_.profile_sex = !state_.profile_sex; });
  }

  // The row itself only draws the background and label, and its action is empty. The arrows and
  // dates are separate controls, created after it.
  void create_birth_row() {
    create_row(
        kBirthRow, [](Canvas& canvas, Rect face) { draw_row_label(canvas, "icons/birthday-cake", "تاریخ تولد", face); },
        [] {});
    // The parts fill the three cells in the order of DatePart. In each dial the arrows take 2 * 44
    // of the 144 units, and the date gets the 56 between them, less a kEdge above and below.
    for (const DatePart part : indices<DatePart::day, DatePart::year>()) {
      const Rect dial = cell(kDials, 3, 1, index_of(part));
      create_arrow("profile_up", dial.band(0, kArrowHeight), up_face(), part, 1);
      create_arrow("profile_down", dial.band(dial.h - kArrowHeight, kArrowHeight), down_face(), part, -1);
      create<Panel>("profile_date", dial.inset(0, kArrowHeight + kEdge), [this, part](Canvas& canvas, Rect field) {
        canvas.fill(field, kHighlight, kRadius);
        draw_label(canvas, kDateLabels[part], field.band(1, 16), kSmall.sized(12).in(kTeal.edge));
        draw_text(canvas, plain_digits(birth_date(state_, part)), field.band(17, 28), kValue);
      });
    }
  }

  // Here by is 1 or -1. How a part behaves at its ends is left to turn_birth_date, and each step
  // is saved at once.
  void create_arrow(std::string_view name, Rect area, Face face, DatePart part, int by) {
    create<Button>(name, area, std::move(face), [this, part, by] {
      turn_birth_date(state_, part, by);
      game_.sc_save();
    });
  }

  // Checked at each update, so that no control has to report its edit.
  void update() override { check_profile_complete(state_); }

  void draw(Canvas& canvas) const override { draw_label(canvas, "پروفایل", kTitleRow, kTitle); }
};

}  // namespace

void enter_profile(Place place) { place.create<Profile>(); }

}  // namespace kavendor
