// The settings board: the switches, gift codes, the account and the maker's pages.
#include "screens/home/settings_board.h"

#include "online/account.h"
#include "rules/cloud_allowance.h"
#include "rules/gift_codes.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

constexpr Rect kBoard{20, 130, 440, 540};
constexpr Rect kHeading{40, 148, 400, 50};
constexpr Rect kClose = kHeading.right_part(50);
// The tray runs from y 210 to 658. The rows in it keep gaps of ten: 220 to 500, 510 to 554 and 564
// to 648. Moving one means moving its neighbours.
constexpr Rect kTray{32, 210, 416, 448};
constexpr Rect kUpperRows{42, 220, 396, 280};
constexpr Rect kAccountLine{42, 510, 396, 44};
constexpr Rect kLastRow{42, 564, 396, 84};

constexpr Rect upper_cell(int index) { return cell(kUpperRows, 2, 3, index); }

constexpr std::string_view kNotConnected = "دستگاه به اینترنت متصل نیست";

// A tile with a slider that follows `on`.
Face switch_face(std::string_view label, std::string_view icon, const bool& on) {
  // `on` is captured by reference, so each paint shows the flag as it is then, and a tap needs no
  // new face. The flag must outlive the face, as must the characters behind `label` and `icon`,
  // which are only views; the callers pass state fields and literals.
  return {.paint = [label, icon, &on](Canvas& canvas, Rect face) {
    const Rect rest = face.band(6, 42).inset(26, 0);
    canvas.picture(icon, rest.right_part(42), {.grey = !on});
    const Rect slider = Rect::around(rest.left_part(68).centre(), 68, 32);
    canvas.fill(slider, on ? kTeal.face : kIdle.face, slider.h);
    // The knob is a square as wide as the slider is high, 32, at the right end when on and at the
    // left when off. The inset of 4 makes it 24 across.
    canvas.fill((on ? slider.right_part(slider.h) : slider.left_part(slider.h)).inset(4, 4), kWhite, slider.h);
    draw_label(canvas, std::string(label) + (on ? " روشن" : " خاموش"), face.band(53, 24), kStrong.sized(16));
  }};
}

void draw_settings(Canvas& canvas, const std::string& user_id) {
  draw_board(canvas, kBoard);
  draw_titled_icon(canvas, "icons/gear", "تنظیمات", kHeading, kTitle);
  canvas.fill(kTray, kTrack, kRadius);
  if (user_id.empty()) return canvas.fill(Rect::around(kAccountLine.centre(), kAccountLine.w, 2), kCard.edge, 0);
  canvas.fill(kAccountLine, kWell, kRadius);
  draw_titled_icon(canvas, "icons/key", "شناسه کاربری " + user_id, kAccountLine, kStrong.sized(20).in(kWhite));
}

}  // namespace

void SettingsController::open() {
  // The board has to exist before the first `add`, which creates its buttons in the board's own
  // place. The paint function reads `user_id` from the state each time instead of keeping a copy.
  board_ = open_board<Panel>("settings_board", kBoard,
                             [this](Canvas& canvas, Rect /*area*/) { draw_settings(canvas, state_.user_id); });
  // Returns the button so that a caller can chain `silent()` onto it.
  const auto add = [this](std::string_view name, Rect area, Face face, Action action) -> Button& {
    return board_->place().create<Button>(name, area, std::move(face), std::move(action));
  };

  add("home_settings_close", kClose, close_face(), [this] { game_.engine.restart_room(); });
  add("home_settings_music", upper_cell(0), switch_face("موسیقی", "icons/musical-notes", state_.music), [this] {
    // The flag is flipped first, so that `sync_music` finds the new value.
    state_.music = !state_.music;
    game_.sync_music();
  });
  add("home_settings_sound", upper_cell(1), switch_face("صدا", "icons/bell", state_.sound), [this] {
    state_.sound = !state_.sound;
    game_.play(Sfx::tap);  // After the switch, so that it is heard only when turning on.
  }).silent();
  add("home_settings_credits", upper_cell(2), tile("سازندگان", "icons/scroll"),
      [this] { game_.engine.go_to(room_credits); });
  add("home_settings_gift", upper_cell(3), tile("کد هدیه", "icons/wrapped-gift"), [this] { ask_for_gift_code(); });
  // Silent because `confirm` plays the tap itself, and does so only once the checks in
  // `ask_to_save` have passed. The load button works the same way.
  add("home_settings_save", upper_cell(4), tile("ذخیره حساب", "art/cloud_save"), [this] { ask_to_save(); }).silent();
  add("home_settings_load", upper_cell(5), tile("بازیابی حساب", "art/cloud_load"), [this] { ask_to_load(); }).silent();
  add("home_settings_telegram", cell(kLastRow, 2, 1, 0), tile("کانال تلگرام", "art/channel"),
      [this] { game_.native.nx_telegram_profile(game_.settings.telegram_handle); });
  add("home_settings_instagram", cell(kLastRow, 2, 1, 1), tile("صفحه اینستاگرام", "art/photo_page"),
      [this] { game_.native.nx_instagram_profile(game_.settings.instagram_handle); });
}

void SettingsController::on_key(Key key) {
  // Until `open` has filled `board_`, the back key does nothing here. Afterwards it leaves as the
  // close button does, by restarting the room.
  if (key != Key::back || !board_) return;
  game_.play(Sfx::back);
  game_.engine.restart_room();
}

void SettingsController::ask_for_gift_code() {
  prompt("کد هدیه را به زبان انگلیسی وارد کنید", "", [this](const std::string& typed) {
    // The code is redeemed against the live state at once. Only a paid one is followed by
    // `sc_save`, and that comes before the restart. A refused code skips it and gets the back
    // sound, but its message is shown in the same way.
    const Redemption redemption = redeem_gift_code(state_, typed);
    if (redemption.paid) game_.sc_save();
    game_.play(redemption.paid ? Sfx::gift : Sfx::back);
    game_.restart_with(redemption.message);
  });
}

void SettingsController::ask_to_save() {
  // The checks run from the allowance to the connection, so a player who fails both is told about
  // the waiting time. Either refusal ends here, before the question is asked.
  if (!cloud_save_allowed(state_)) return game_.restart_with({"از آخرین ذخیره، باید 12 ساعت گذشته باشد"});
  if (!game_.device.is_connected()) return game_.restart_with({std::string(kNotConnected)});
  state_.upload_type = true;
  confirm({.icon = "art/cloud_save",
           .lines = [] { return Message{"آیا می خواهید حساب کاربری خود را ذخیره کنید؟"}; },
           .answers = {.ok_name = "home_settings_save_ok", .cancel_name = "home_settings_save_cancel", .ok = [this] {
                         start_cloud_save(game_);
                       }}});
}

void SettingsController::ask_to_load() {
  // Loading needs only a connection; unlike saving, it has no waiting time to check.
  if (!game_.device.is_connected()) return game_.restart_with({std::string(kNotConnected)});
  confirm({.icon = "art/cloud_load",
           .lines =
               [] {
                 return Message{"آیا می خواهید حساب کاربری خود را بازیابی کنید؟",
                                "حساب کاربری ذخیره شده در این دستگاه، بازیابی می شود"};
               },
           .answers = {.ok_name = "home_settings_load_ok", .cancel_name = "home_settings_load_cancel", .ok = [this] {
                         start_cloud_load(game_);
                       }}});
}

// A transfer's outcome comes too late to answer the tap, so here OK has a sound of its own.
void SettingsController::confirm(Question question) {
  game_.play(Sfx::tap);
  // The capture copies the caller's OK action before the assignment replaces it. The new action
  // owns that copy, so it stays valid after `question` has been moved into the board.
  question.answers.ok = [this, start = question.answers.ok] {
    game_.play(Sfx::tap);
    start();
  };
  open_board<Board>(std::move(question));
}

}  // namespace kavendor
