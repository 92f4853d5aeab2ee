/*
 * Collects the rewards due to a leaderboard name and pays them into the state. A poller asks,
 * credits the answer, saves, and only then acknowledges. Acknowledgements still open are kept in
 * the game, under the request's own text, so they outlast the poller and hold back the next
 * question until a good answer clears them.
 */
#include "online/rewards.h"

#include <array>

#include "online/web_answers.h"
#include "online/web_requests.h"
#include "rules/leaderboard.h"

namespace kavendor {
namespace {

// Binds a kind of reward to its poller's object name and to the two pages that ask for it and
// confirm it.
struct RewardPages {
  Reward reward;
  std::string_view poller;
  std::string_view question;
  std::string_view acknowledgement;
};

// clang-format off
constexpr std::array<RewardPages, 3> kRewardPages{{
    {Reward::money,          "leaderboard_reward_1", "/games/kavendor/reward.php",  "/games/kavendor/update.php"},
    {Reward::incomes,        "leaderboard_reward_2", "/games/kavendor/reward2.php", "/games/kavendor/update2.php"},
    {Reward::free_purchases, "leaderboard_reward_3", "/games/kavendor/reward3.php", "/games/kavendor/update3.php"},
}};
// clang-format on

class RewardPoller : public GameObject {
 public:
  RewardPoller(Place place, const RewardPages& pages)
      : GameObject(place, pages.poller),
        reward_(pages.reward),
        acknowledgement_(name_request(pages.acknowledgement, state_)) {
    // Until the server has heard that a reward is paid, asking would only bring the same one again.
    if (game_.open_acknowledgements.contains(acknowledgement_)) {
      // The last acknowledgement has had no good answer yet, so it is sent again and this poller
      // asks nothing.
      acknowledge();
    } else {
      question_ = ask_web_server(game_, name_request(pages.question, state_));
    }
  }

 private:
  void on_http(const HttpAnswer& answer) override {
    if (answer.id != question_ || !answer.ok()) return;
    if (const std::optional<double> my_update = read_reward(answer.text)) pay(*my_update);
  }

  // A reward that cannot be saved is taken back, and waits on the server for a later question.
  void pay(double amount) {
    // Copied before the credit, so that a failed save can put back the whole state, whatever the
    // credit touched.
    GameState unpaid = state_;
    Message news = credit_reward(state_, reward_, amount);
    if (game_.sc_save()) {
      acknowledge();
      state_.post_in_turn(std::move(news));
    } else {
      state_ = std::move(unpaid);
    }
    destroy();
  }

  // Sending again overwrites the stored id, so only the answer to the latest sending closes the
  // entry.
  void acknowledge() { game_.open_acknowledgements[acknowledgement_] = ask_web_server(game_, acknowledgement_); }

  Reward reward_;
  std::string acknowledgement_;
  RequestId question_ = RequestId::none;
};

}  // namespace

void create_reward_pollers(Place place) {
  for (const RewardPages& pages : kRewardPages) place.create<RewardPoller>(pages);
}

void note_acknowledgement(Game& game, const HttpAnswer& answer) {
  // A failed answer leaves the entry open, and the next poller for it sends the acknowledgement
  // again.
  if (answer.ok())
    std::erase_if(game.open_acknowledgements, [&](const auto& sent) { return sent.second == answer.id; });
}

}  // namespace kavendor
