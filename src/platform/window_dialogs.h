// What a phone would show over the game, drawn in the window instead, because the desktop's own boxes cannot show
// Persian: the prompt, the message boxes, the yes/no question, the toast, and a stand-in for a rewarded video.
#pragma once

#include <deque>

#include "engine/devices.h"
#include "engine/input.h"

namespace kavendor {

// The game's colours, handed down so that the dialogs match its boards.
struct DialogLook {
  struct Key {
    Color face;
    Color edge;
  };

  Color card;
  Color border;
  Color ink;
  Color well;
  Key confirm;
  Key cancel;
};

struct Dialog {
  enum class Kind { prompt, box, question, video };

  Kind kind;
  bool modal;
  std::string text;
  std::string confirm_label;
  std::string cancel_label;
  std::string entry;    // What the prompt's field holds.
  int frames_left = 0;  // Of the video.
  std::function<void(bool confirmed, const std::string& entry)> closed;
};

class WindowDialogs : public Dialogs {
 public:
  explicit WindowDialogs(const DialogLook& look) : look_(look) {}

  void prompt(std::string question, std::string preset, std::function<void(const std::string&)> answered) override;
  void blocking_box(std::string text, std::function<void()> closed) override;
  void box(std::string text) override;
  void question(std::string text, std::string yes, std::string no, std::function<void(bool yes)> answered);
  void video(std::function<void(bool watched)> ended);
  void toast(std::string text, int frames);

  // The dialog on show; later ones wait behind it.
  Dialog* current() { return queue_.empty() ? nullptr : &queue_.front(); }
  bool holds_frames() const;

  // One frame. While a dialog is on show all input is its own.
  void step(const Input& input);
  void close(bool confirmed);
  void draw(Canvas& canvas) const;

 private:
  void show_once(Dialog dialog);
  void draw_dialog(Canvas& canvas, const Dialog& dialog) const;
  void draw_field(Canvas& canvas, const std::string& entry) const;
  void draw_video(Canvas& canvas, int frames_left) const;

  DialogLook look_;
  std::deque<Dialog> queue_;
  std::string toast_;
  int toast_frames_ = 0;
  unsigned caret_frames_ = 0;
};

}  // namespace kavendor
