#include "online/account.h"

#include <fmt/core.h>

#include "online/account_protocol.h"
#include "rules/cloud_allowance.h"
#include "text/unicode.h"
#include "ui/board.h"

namespace kavendor {
namespace {

constexpr Rect kSign = Rect::around({240, 400}, 320, 220);
constexpr Rect kSignIcon = kSign.band(26, 72).square(72);
constexpr Rect kSignTitle = kSign.band(108, 36).inset(20, 0);
constexpr Point kSignDots = kSign.band(164, 14).centre();

constexpr int kNotFound = 404;
constexpr std::size_t kLongestBoxText = 160;
constexpr std::string_view kStored = "success";

bool is_stored(const HttpAnswer& answer) { return answer.ok() && answer.text == kStored; }

// As much of a server's text as a box holds, on one line.
std::string box_text(std::string_view answer) {
  std::string text = text_prefix(answer, kLongestBoxText);
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' ' || c == '#'; }, ' ');
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

class AccountIdRequest : public GameObject {
 public:
  explicit AccountIdRequest(Place place) : GameObject(place, "get_user_id"), request_(request_account_id(game_)) {
    state_.http_send = Listener::account_id;
    never_freeze();  // Most boards close by a restart, which would drop the id and draw another.
  }

 private:
  void on_http(const HttpAnswer& answer) override {
    if (answer.id != request_ || state_.http_send != Listener::account_id) return;
    if (!answer.ok() || !is_account_id(answer.text)) return;
    state_.user_id = answer.text;
    game_.sc_save();
  }

  RequestId request_;
};

// The cloud save that the player never notices: it ends under any board, and leaves the screen as it is.
class SilentSave : public GameObject {
 public:
  SilentSave(Place place, std::string_view save)
      : GameObject(place, "acount_save"), request_(multipart_send(game_, save)) {
    never_freeze();
  }

  void call_off() {
    game_.http.cancel(request_);
    destroy();
  }

 private:
  void on_http(const HttpAnswer& answer) override {
    if (answer.id != request_) return;
    spend_cloud_allowance(state_, false);
    game_.sc_save();
    destroy();
  }

  RequestId request_;
};

// A transfer that the player waits for, alone on a layer so that nothing can start another.
class Transfer : public GameObject {
 protected:
  Transfer(Place place, std::string_view name, std::string_view icon, std::string_view title)
      : GameObject(place, name), icon_(icon), title_(title) {
    // Its older save could land on top of the one that is about to be sent or fetched.
    if (auto* const silent = game_.engine.find<SilentSave>()) silent->call_off();
  }

  virtual void conclude(const HttpAnswer& answer) = 0;
  virtual void give_up() { game_.engine.restart_room(); }

  RequestId request_ = RequestId::none;

 private:
  void update() final { ++frames_; }

  void on_http(const HttpAnswer& answer) final {
    if (answer.id == request_) conclude(answer);
  }

  void on_key(Key key) final {
    if (key != Key::back) return;
    game_.play(Sfx::back);
    give_up();
  }

  void draw(Canvas& canvas) const final {
    if (request_ == RequestId::none) return;
    draw_board(canvas, kSign);
    canvas.picture(icon_, kSignIcon, {});
    draw_label(canvas, title_, kSignTitle, kStrong.sized(20));
    draw_waiting_dots(canvas, kSignDots, frames_);
  }

  std::string_view icon_;
  std::string_view title_;
  int frames_ = 0;
};

class CloudSave : public Transfer {
 public:
  CloudSave(Place place, std::string_view save)
      : Transfer(place, "acount_save", "art/cloud_save", "در حال ذخیره حساب") {
    request_ = multipart_send(game_, save);
  }

 private:
  void conclude(const HttpAnswer& answer) override {
    const bool stored = is_stored(answer);
    spend_cloud_allowance(state_, stored);
    if (stored) {
      return game_.restart_with(
          {"حساب کاربری شما با موفقیت ذخیره شد", fmt::format("برای بازیابی از کد {} استفاده کنید", state_.user_id)});
    }
    game_.restart_with({"ذخیره حساب انجام نشد. دوباره امتحان کنید"});
    const std::string text = box_text(answer.text);
    if (!text.empty() && text != kStored) game_.dialogs.blocking_box(text, [] {});
  }

  // A save that is still due would start again with the screen, and hold the player for as long as the server hangs.
  void give_up() override {
    game_.http.cancel(request_);
    spend_cloud_allowance(state_, false);
    Transfer::give_up();
  }
};

class CloudLoad : public Transfer {
 public:
  explicit CloudLoad(Place place) : Transfer(place, "acount_load", "art/cloud_load", "در حال بازیابی حساب") {
    state_.http_send = Listener::cloud_load;
    prompt("کد شناسایی حساب کاربری را وارد کنید", "",
           [this](const std::string& typed) { fetch(read_account_code(typed)); });
  }

  // However the load ends, its download neither stays nor arrives later.
  ~CloudLoad() override {
    if (download_.empty()) return;
    game_.http.cancel(request_);
    game_.files.remove(download_);
  }

 private:
  void fetch(const std::optional<std::string>& code) {
    if (!code) return game_.restart_with({"کد شناسایی، باید یک عدد 10 رقمی باشد"});
    download_ = *code + ".json";
    request_ = request_cloud_save(game_, *code, download_);
  }

  void conclude(const HttpAnswer& answer) override {
    if (answer.ok() && game_.saves.replace_with(game_.files.read(download_).value_or(""))) {
      return game_.engine.restart_game();
    }
    game_.restart_with({answer.http_status == kNotFound ? "حساب کاربری با این کد شناسایی وجود ندارد"
                                                        : "بازیابی حساب انجام نشد. دوباره امتحان کنید"});
  }

  std::string download_;
};

Place over_the_screen(Game& game) { return {game, game.engine.open_layer()}; }

}  // namespace

// Nothing here refuses with a message: the restart that goes with one would come straight back.
void look_after_account(Place place) {
  Game& game = place.game;
  if (game.state.user_id.empty()) {
    place.create<AccountIdRequest>();
    return;
  }
  if (!cloud_save_due(game.state) || !game.device.is_connected()) return;
  const std::optional<std::string> save = game.saves.sound_file();
  if (!save) return;
  if (game.state.upload_type) {
    over_the_screen(game).create<CloudSave>(*save);
  } else {
    place.create<SilentSave>(*save);
  }
}

void start_cloud_save(Game& game) {
  if (!game.device.is_connected()) return game.restart_with({"لطفا به اینترنت متصل شوید"});
  if (game.state.user_id.empty()) return game.restart_with({"ابتدا باید کد شناسایی دریافت کنید"});
  const std::optional<std::string> save = game.saves.sound_file();
  if (!save) return game.restart_with({"در حال حاضر حساب شما قابل ذخیره سازی نیست"});
  over_the_screen(game).create<CloudSave>(*save);
}

void start_cloud_load(Game& game) { over_the_screen(game).create<CloudLoad>(); }

bool transfer_under_way(const Engine& engine) { return engine.find<Transfer>() != nullptr; }

}  // namespace kavendor
