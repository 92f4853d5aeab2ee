/*
 * Checks names by length and allowed characters, and adds a granted reward to the game state,
 * returning the sentence that tells the player about it.
 */
#include "rules/leaderboard.h"

#include "text/encodings.h"
#include "text/numbers.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

// The refusal text below spells out 20 as well, so the two must change together.
constexpr std::size_t kLongestName = 20;

}  // namespace

std::optional<Refusal> refuse_long_name(std::string_view name) {
  if (text_length(name) <= kLongestName) return std::nullopt;
  return Refusal{"نام شما نباید بیشتر از 20 حرف باشد"};
}

std::optional<Refusal> refuse_typed_name(std::string_view name) {
  if (sc_standard(name)) return refuse_long_name(name);
  return Refusal{"عبارت وارد شده غیر مجاز است", "لطفا نام مورد نظر خود را به انگلیسی وارد کنید"};
}

Message credit_reward(GameState& state, Reward reward, double amount) {
  // The cap is applied to the new total here, but to the bare amount in the message, so near the
  // cap the two can differ.
  const auto raise = [&](double& value) { value = capped(value + amount); };
  const std::string told = sc_triple(capped(amount));
  if (reward == Reward::money) {
    raise(state.money);
    return {"شما " + told + " سرمایه به عنوان جایزه دریافت کردید"};
  }
  if (reward == Reward::incomes) {
    for (const Resource r : kMeans) raise(state.hourly(r));
    return {"تمام درآمدهای شما " + told + " واحد افزایش یافت"};
  }
  raise(state.iap_reward);
  return {"شما می توانید " + told + " تومان، خرید رایگان کنید"};
}

}  // namespace kavendor
