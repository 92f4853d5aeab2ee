/*
 * Keeps a queue of dialogs and lets only the front one take input and be drawn. The calls that
 * open a dialog append it with a callback. step feeds one frame of input to the front dialog and,
 * when it is answered, close pops it and then runs the callback. draw paints the same front dialog
 * with the toast on top. Taps and drawing take their button places from the same two functions,
 * and the counters move in step alone, so draw may run any number of times between frames.
 */
#include "platform/window_dialogs.h"

#include <algorithm>

#include "engine/engine.h"
#include "text/paragraph.h"
#include "text/persian.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

// The places depend on one another: the medallion is centred on the card's top edge, so it reaches
// down to y 296 and the text starts at 300. Paired buttons sit 90 to each side of the lone one,
// which leaves 30 between two buttons 150 wide.
constexpr Rect kCard{20, 260, 440, 296};
constexpr Rect kText{44, 300, 392, 172};
constexpr Rect kMedallion = Rect::around({240, kCard.y}, 72, 72);
constexpr Rect kQuestion{44, 284, 392, 86};
constexpr Rect kField{44, 386, 392, 58};
constexpr Rect kLoneButton = Rect::around({240, 511}, 150, 54);
constexpr Rect kConfirm = kLoneButton.moved(90, 0);
constexpr Rect kCancel = kLoneButton.moved(-90, 0);
constexpr Rect kVideo{40, 290, 400, 150};
constexpr Rect kToast{120, 664, 240, 44};
constexpr float kRadius = 12;

constexpr int kVideoFrames = 5 * kFramesPerSecond;
// Counted in code points, not bytes. Only typing is held to it; a longer preset is kept.
constexpr std::size_t kLongestEntry = 200;
constexpr float kSmallestEntry = 16;

// A button whose partner has no label takes the middle of the card.
Rect confirm_button(const Dialog& dialog) { return dialog.cancel_label.empty() ? kLoneButton : kConfirm; }
Rect cancel_button(const Dialog& dialog) { return dialog.confirm_label.empty() ? kLoneButton : kCancel; }

// Works on code points, because a Persian letter takes several bytes in UTF-8 and a backspace must
// remove all of them. Typing is applied before the keys, so a backspace in the same frame deletes
// the newest character.
void edit(std::string& entry, const Input& input) {
  std::u32string text = code_points(entry);
  for (const char32_t typed : code_points(input.typed)) {
    // Control characters are dropped, and so is whatever is typed once the entry is full.
    if (typed >= U' ' && typed != U'\x7F' && text.size() < kLongestEntry) text += typed;
  }
  for (const Key key : input.keys) {
    if (key == Key::backspace && !text.empty()) text.pop_back();
  }
  entry = to_utf8(text);
}

struct FittedEntry {
  std::string shown;
  TextStyle style;
};

// A long entry shrinks while it can still be read. Then its beginning gives way, since it is typed at its end.
FittedEntry fit_entry(Canvas& canvas, std::string_view entry, bool latin, float width) {
  // Persian is shaped before it is measured, since the shaped text is what gets drawn.
  FittedEntry fitted{latin ? std::string(entry) : shape_typed(entry), {.size = 22, .color = kWhite}};
  const auto fits = [&] { return canvas.text_width(fitted.shown, fitted.style) <= width; };
  while (fitted.style.size > kSmallestEntry && !fits()) --fitted.style.size;
  if (fits()) return fitted;

  // The cut is made in the text as typed and the remaining end is shaped afterwards. The ellipsis
  // stands where the lost beginning was: on the left for Latin, on the right for Persian.
  const std::u32string whole = code_points(entry);
  const auto fits_from = [&](std::size_t first) {
    const std::string end = to_utf8(std::u32string_view(whole).substr(first));
    fitted.shown = latin ? "…" + end : shape_typed(end) + "…";
    return fits();
  };
  // Binary search for the earliest start that fits: low is a start that does not fit, high one
  // that does or the empty end. With 40 characters of which the last 25 fit, the tries are 20, 10,
  // 15, 12, 13 and 14, and high ends at 15.
  std::size_t low = 0;
  std::size_t high = whole.size();
  while (low + 1 < high) {
    const std::size_t middle = (low + high) / 2;
    (fits_from(middle) ? high : low) = middle;
  }
  // The last try may have been one that did not fit, such as 14 above, so the text is built again
  // for high.
  fits_from(high);
  return fitted;
}

// An empty label draws nothing, which lets draw_dialog ask for both buttons whatever the dialog
// has. The edge colour shows as a strip 4 high under the face.
void draw_button(Canvas& canvas, Rect area, const std::string& label, DialogLook::Key key) {
  if (label.empty()) return;
  const Rect face = area.band(0, area.h - 4);
  canvas.fill(area, key.edge, kRadius);
  canvas.fill(face, key.face, kRadius);
  draw_text(canvas, sc_persian(label), face.inset(8, 0), {.size = 20, .color = kWhite, .weight = Weight::bold});
}

}  // namespace

// The callback runs on cancel too, with the preset. It keeps its own copy, because the one in the
// dialog's entry is edited.
void WindowDialogs::prompt(std::string question, std::string preset, std::function<void(const std::string&)> answered) {
  queue_.push_back({.kind = Dialog::Kind::prompt,
                    .modal = true,
                    .text = std::move(question),
                    .confirm_label = "تایید",
                    .cancel_label = "انصراف",
                    .entry = preset,
                    .closed = [preset, answered = std::move(answered)](bool confirmed, const std::string& entry) {
                      answered(confirmed ? entry : preset);
                    }});
}

// Without a cancel label there is one button, but the back key closes the box as well, and the
// callback runs either way.
void WindowDialogs::blocking_box(std::string text, std::function<void()> closed) {
  queue_.push_back({.kind = Dialog::Kind::box,
                    .modal = true,
                    .text = std::move(text),
                    .confirm_label = "باشه",
                    .closed = [closed = std::move(closed)](bool, const std::string&) { closed(); }});
}

void WindowDialogs::box(std::string text) {
  show_once({.kind = Dialog::Kind::box, .modal = false, .text = std::move(text), .confirm_label = "باشه"});
}

// If a dialog with the same text is already queued, this one is dropped together with its
// callback.
void WindowDialogs::question(std::string text, std::string yes, std::string no, std::function<void(bool)> answered) {
  show_once({.kind = Dialog::Kind::question,
             .modal = false,
             .text = std::move(text),
             .confirm_label = std::move(yes),
             .cancel_label = std::move(no),
             .closed = [answered = std::move(answered)](bool confirmed, const std::string&) { answered(confirmed); }});
}

// The text is not drawn, since draw_dialog turns to draw_video first. The callback gets true when
// the countdown runs out and false when the player closes the video early.
void WindowDialogs::video(std::function<void(bool)> ended) {
  queue_.push_back({.kind = Dialog::Kind::video,
                    .modal = true,
                    .text = "video",
                    .cancel_label = "بستن",
                    .frames_left = kVideoFrames,
                    .closed = [ended = std::move(ended)](bool watched, const std::string&) { ended(watched); }});
}

// Compares the text alone, against the whole queue and whatever the kind, so a box raised again
// and again appears once.
void WindowDialogs::show_once(Dialog dialog) {
  if (std::ranges::find(queue_, dialog.text, &Dialog::text) == queue_.end()) queue_.push_back(std::move(dialog));
}

void WindowDialogs::toast(std::string text, int frames) {
  toast_ = std::move(text);
  toast_frames_ = frames;
}

// Looks at the whole queue: a modal dialog counts even while it waits behind one that is not.
bool WindowDialogs::holds_frames() const { return std::ranges::any_of(queue_, &Dialog::modal); }

void WindowDialogs::step(const Input& input) {
  // The caret stays lit as a prompt opens and while the player types.
  const bool resting = !queue_.empty() && input.typed.empty() && input.keys.empty();
  caret_frames_ = resting ? caret_frames_ + 1 : 0;
  // Counted before the early return, so that a toast also runs out when no dialog is on show.
  toast_frames_ = std::max(0, toast_frames_ - 1);
  Dialog* const dialog = current();
  if (dialog == nullptr) return;
  // Comes before the test for Enter, so that text typed in the same frame is part of the answer.
  if (dialog->kind == Dialog::Kind::prompt) edit(dialog->entry, input);

  const auto hit = [&](Key key) { return std::ranges::find(input.keys, key) != input.keys.end(); };
  const auto tapped = [&](Rect button) { return input.press && button.contains(*input.press); };
  // A video is confirmed by its countdown alone, and Enter does nothing to it. The count falls
  // only while the video is at the front.
  const bool confirmed = dialog->kind == Dialog::Kind::video ? --dialog->frames_left <= 0
                                                             : hit(Key::enter) || tapped(confirm_button(*dialog));
  // A confirmation wins over a cancel in the same frame. The label is checked because a box
  // without a cancel button would otherwise close on a tap at the empty place beside its own.
  if (confirmed || hit(Key::back) || (!dialog->cancel_label.empty() && tapped(cancel_button(*dialog))))
    close(confirmed);
}

// Needs a dialog in the queue.
void WindowDialogs::close(bool confirmed) {
  // The dialog leaves the queue before its callback runs, so the callback can queue another, which
  // goes behind those already waiting.
  const Dialog dialog = std::move(queue_.front());
  queue_.pop_front();
  if (dialog.closed) dialog.closed(confirmed, dialog.entry);
}

void WindowDialogs::draw(Canvas& canvas) const {
  if (!queue_.empty()) draw_dialog(canvas, queue_.front());
  if (toast_frames_ > 0) {
    canvas.fill(kToast.inset(-2, -2), look_.border, kToast.h);
    canvas.fill(kToast, look_.well, kToast.h);
    draw_text(canvas, sc_persian(toast_), kToast.inset(16, 0), {.color = kWhite});
  }
}

void WindowDialogs::draw_dialog(Canvas& canvas, const Dialog& dialog) const {
  canvas.fill(kScreen, kVeil, 0);
  canvas.fill(kCard, look_.border, 20);
  canvas.fill(kCard.inset(4, 4), look_.card, 16);
  draw_button(canvas, confirm_button(dialog), dialog.confirm_label, look_.confirm);
  draw_button(canvas, cancel_button(dialog), dialog.cancel_label, look_.cancel);
  if (dialog.kind == Dialog::Kind::video) return draw_video(canvas, dialog.frames_left);
  if (dialog.kind == Dialog::Kind::prompt) {
    draw_field(canvas, dialog.entry);
  } else {
    canvas.fill(kMedallion, look_.border, kMedallion.h);
    canvas.fill(kMedallion.inset(4, 4), look_.card, kMedallion.h);
    canvas.picture(dialog.kind == Dialog::Kind::box ? "icons/bell" : "icons/red-question-mark", kMedallion.square(40),
                   {});
  }

  const Rect place = dialog.kind == Dialog::Kind::prompt ? kQuestion : kText;
  const TextStyle style{.size = 20, .color = look_.ink};
  // Measured through the canvas at the size asked for, so the line breaks agree with what is drawn
  // below.
  const Paragraph paragraph = fit_paragraph({dialog.text}, place.w, place.h, style.size, [&](auto line, float size) {
    return canvas.text_width(line, style.sized(size));
  });
  // Centres the lines: a paragraph 100 high in a place of 172 starts 36 down. One that is too tall
  // starts at the top.
  Rect row = place.band(std::max(0.F, place.h - paragraph.height()) / 2, paragraph.pitch);
  for (const std::string& line : paragraph.lines) {
    // A line whose centre falls below the place is left out, to keep the text off the buttons.
    if (row.centre().y < place.bottom()) draw_text(canvas, line, row, style.sized(paragraph.size));
    row.y += paragraph.pitch;
  }
}

void WindowDialogs::draw_field(Canvas& canvas, const std::string& entry) const {
  // Latin text and numbers are shown as typed; Persian reads from the right, with the caret at its left end.
  const bool latin = !has_persian_letter(entry);
  const Rect place = kField.inset(16, 0);
  const auto [shown, style] = fit_entry(canvas, entry, latin, place.w);
  canvas.fill(kField, look_.well, kRadius);
  draw_text(canvas, shown, place, style);

  // Lit for the first half of each second and dark for the second: at 30 frames, 0 to 14 and 15 to
  // 29.
  if (caret_frames_ % kFramesPerSecond >= kFramesPerSecond / 2) return;
  // The caret is placed from the field's centre, half the text's width plus a gap: text 100 wide
  // puts it 53 away. The gap is wider after a space.
  const float gap = entry.ends_with(' ') ? 9 : 3;
  const float reach = entry.empty() ? 0 : canvas.text_width(shown, style) / 2 + gap;
  canvas.fill(Rect::around(kField.centre(), 2, 30).moved(latin ? reach : -reach, 0), look_.border, 0);
}

void WindowDialogs::draw_video(Canvas& canvas, int frames_left) const {
  const float done = 1 - static_cast<float>(frames_left) / kVideoFrames;
  canvas.picture("art/backdrop_city", kVideo, {});
  // The truck drives from right to left, from x 356 to x 44, and so keeps 4 from either side of
  // the picture.
  canvas.picture("icons/delivery-truck", {kVideo.right() - 84 - done * (kVideo.w - 88), kVideo.y + 58, 80, 80}, {});

  const Rect countdown = Rect::around({kVideo.x + 30, kVideo.y + 30}, 40, 40);
  // Rounded up, so that the count ends on 1 and not 0: at 30 frames a second, 121 frames left show
  // 5, 120 show 4 and 1 shows 1.
  const int seconds = (frames_left + kFramesPerSecond - 1) / kFramesPerSecond;
  canvas.fill(countdown, look_.well, countdown.h);
  draw_text(canvas, std::to_string(seconds), countdown, {.size = 20, .color = kWhite, .weight = Weight::bold});

  const Rect bar = kVideo.band(kVideo.h + 14, 10);
  canvas.fill(bar, look_.well, bar.h);
  canvas.fill(bar.left_part(bar.w * done), look_.border, bar.h);
}

}  // namespace kavendor
