/*
 * Asks the web server for a leaderboard name and turns the later answer into a stored name or a
 * message. The two halves meet in game.php_register, which keeps each typed name under its request
 * id, so an answer finds its own name whatever was typed since.
 */
#include "online/registration.h"

#include "online/web_answers.h"
#include "online/web_requests.h"
#include "rules/leaderboard.h"

namespace kavendor {

void register_name(Game& game, const std::string& typed) {
  if (const std::optional<Refusal> refusal = refuse_typed_name(typed)) return game.state.post_in_turn(*refusal);
  game.state.php_name_get = typed;
  const RequestId request = ask_web_server(game, register_request(game.state));
  if (!typed.empty()) game.php_register[request] = typed;
}

void note_registration(Game& game, const HttpAnswer& answer) {
  GameState& state = game.state;
  // Taking the entry out as it is found means that an answer is acted on once, and that a failed
  // one leaves nothing behind.
  const auto asked = game.php_register.extract(answer.id);
  if (!asked || !answer.ok()) return;
  const std::optional<Registration> result = read_registration(answer.text);
  if (result == Registration::done) {
    // With requests 5 and 7 open, a success for 7 also drops 5, while a success for 5 leaves 7
    // able to replace the name.
    state.php_name = asked.mapped();
    // A name that was asked for earlier must not replace it.
    std::erase_if(game.php_register, [&](const auto& other) { return other.first < answer.id; });
    game.sc_save();
    state.post_in_turn({"ثبت نام شما با موفقیت انجام شد"});
    game.play(Sfx::submit);
  } else if (result == Registration::name_taken) {
    state.post_in_turn({"این نام قبلا ثبت شده است", "لطفا نام دیگری وارد کنید"});
  } else if (result == Registration::failed) {
    state.post_in_turn({"متاسفانه عملیات ثبت نام شما موفقیت آمیز نبود"});
  }
}

}  // namespace kavendor
