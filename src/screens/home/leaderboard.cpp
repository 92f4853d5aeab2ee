// The leaderboard: it registers the player's name, sends the score and keeps the table fresh.
#include "rules/leaderboard.h"

#include <utility>

#include "online/registration.h"
#include "online/rewards.h"
#include "online/web_answers.h"
#include "online/web_requests.h"
#include "screens/home/leaderboard_table.h"
#include "screens/home/profile_card.h"
#include "screens/home/screens.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kProfile{12, 72, 456, 76};
constexpr Rect kTable{12, 156, 456, 496};
constexpr Rect kOwnRow{12, 660, 456, 58};

constexpr int kFramesBetweenRebuilds = 151;

// Each question keeps the id of its latest request, and on_http compares answers with these ids,
// so an answer whose id has been replaced is passed over. What arrives goes into the state, and
// draw shows it from there, which keeps the old table in view across a rebuild.
class Leaderboard : public Screen {
 public:
  explicit Leaderboard(Place place) : Screen(place, "leaderboard_controller", room_home) {
    // on_http ignores answers unless this mark is set, so it comes before the first request.
    state_.http_send = Listener::leaderboard;
    create<ProfileCard>(kProfile);  // Computes the score that is sent.
    if (registered()) {
      drop_long_name();
      ask_everything();
    } else {
      prompt("لطفا نام خود را به انگلیسی وارد کنید", "", [this](const std::string& typed) {
        register_name(game_, typed);
        ask_everything();
      });
    }
  }

 private:
  bool registered() const { return !state_.php_name.empty(); }

  // A refused name is cleared and the player sent home with the reason. The next visit finds no
  // name and asks for one.
  void drop_long_name() {
    const std::optional<Refusal> refusal = refuse_long_name(state_.php_name);
    if (!refusal) return;
    state_.php_name.clear();
    state_.php_name_get.clear();
    state_.post_in_turn(*refusal);
    game_.engine.go_to(room_home);
  }

  // The standings are asked before the score is sent and may not reflect it yet. on_http therefore
  // asks for them again once the server has answered the score with "1".
  void ask_everything() {
    ask_standings();
    php_set_score_ = ask_web_server(game_, set_score_request(state_));
    create_reward_pollers(place());
    game_.saves.sc_backup_save();
  }

  void ask_standings() {
    php_highscore_ = ask_web_server(game_, high_score_request());
    php_get_rank_ = ask_web_server(game_, my_rank_request(state_));
    php_get_score_ = ask_web_server(game_, get_score_request(state_));
  }

  void update() override {
    const bool was_connected = std::exchange(connected_, game_.device.is_connected());
    if (was_connected && !connected_) state_.post_in_turn({"متاسفانه اتصال به اینترنت قطع شد"});
    // Frames count only with a name, so no rebuild comes while the player is still being asked for
    // one. The new object starts again from 0.
    if (registered() && ++frames_ >= kFramesBetweenRebuilds) game_.engine.restart_room();
  }

  void on_http(const HttpAnswer& answer) override {
    if (state_.http_send != Listener::leaderboard) return;
    if (!game_.device.is_connected()) {
      state_.post_in_turn({"اینترنت قطع شد"});
      // The menu room passes straight on to the home hub.
      return game_.engine.go_to(room_menu);
    }
    if (!answer.ok()) return;
    // The top list needs no name, so it is taken before the test for one, and before new ids
    // replace the one it is compared with.
    if (answer.id == php_highscore_) take_top_list(answer.text);
    if (!registered()) return;
    // True once, for a name that came in while this screen was open: the first good answer after
    // that asks for the standings anew.
    if (!std::exchange(was_registered_, true)) ask_standings();
    // An unreadable rank leaves the last known one in place.
    if (answer.id == php_get_rank_) state_.my_rank = read_rank(answer.text).value_or(state_.my_rank);
    if (answer.id == php_get_score_) take_own_score(answer.text);
    if (answer.id == php_set_score_ && answer.text == "1") ask_standings();
  }

  // The arrays grow but never shrink; php_list_size tells how much of them is current. After a
  // list of 10, one of 4 rewrites the first four and leaves six old rows behind the end. An
  // unreadable list changes nothing.
  void take_top_list(std::string_view text) {
    const std::optional<std::vector<ScoreRow>> rows = read_scores(text);
    if (!rows) return;
    state_.php_list_size = rows->size();
    state_.Name.resize(std::max(state_.Name.size(), rows->size()));
    state_.php_score.resize(state_.Name.size());
    for (std::size_t n = 0; const ScoreRow& row : *rows) {
      state_.Name[n] = row.name;
      state_.php_score[n++] = row.score;
    }
  }

  void take_own_score(std::string_view text) {
    const std::optional<std::vector<ScoreRow>> rows = read_scores(text);
    if (!rows || rows->empty()) return;
    // Of several rows the last one counts.
    state_.my_name = rows->back().name;
    state_.my_score = rows->back().score;
  }

  void draw(Canvas& canvas) const override {
    draw_top_list(canvas, state_, kTable);
    draw_own_standing(canvas, state_, kOwnRow);
  }

  RequestId php_highscore_ = RequestId::none;
  RequestId php_get_rank_ = RequestId::none;
  RequestId php_get_score_ = RequestId::none;
  RequestId php_set_score_ = RequestId::none;
  // Read before the constructor's body can clear the name or ask for one.
  bool was_registered_ = registered();
  bool connected_ = game_.device.is_connected();  // A loss is told as it happens, and so not again by a rebuild.
  int frames_ = 0;
};

}  // namespace

void enter_leaderboard(Place place) { place.create<Leaderboard>(); }

// The menu has no screen of its own.
void enter_menu(Place place) { place.game.engine.go_to(room_home); }

}  // namespace kavendor
