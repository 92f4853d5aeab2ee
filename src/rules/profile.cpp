/*
 * Reads and turns the three parts of the birth date through one table of fields and ranges, and
 * completes the profile task once the texts are filled in.
 */
#include "rules/profile.h"

#include "rules/achievements.h"

namespace kavendor {
namespace {

struct Dial {
  double SavedState::*field;
  double first;
  double last;
};

constexpr Indexed<Dial, DatePart::day, DatePart::year> kDials{{{
    {&SavedState::profile_birth_day, 1, 31},
    {&SavedState::profile_birth_month, 1, 12},
    {&SavedState::profile_birth_year, 1320, 1390},
}}};

}  // namespace

double birth_date(const GameState& state, DatePart part) { return state.*kDials[part].field; }

void turn_birth_date(GameState& state, DatePart part, int by) {
  const Dial& dial = kDials[part];
  double& value = state.*dial.field;
  // Past either end the value jumps to the other, with no remainder carried: day 31 plus 1 is 1,
  // and day 1 minus 1 is 31.
  value += by;
  if (value > dial.last) value = dial.first;
  if (value < dial.first) value = dial.last;
}

void check_profile_complete(GameState& state) {
  if (state.profile_name.empty() || state.profile_city.empty()) return;
  if (state.profile_phone.empty() || state.profile_email.empty()) return;
  complete_social_task(state, SocialTask::profile);
}

}  // namespace kavendor
