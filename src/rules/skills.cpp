/*
 * Ties each skill to its saved level and name, and spends points on raising levels. `raise_skill`
 * tests nothing itself, so a caller asks `has_skill_point` and `skill_limit` first.
 */
#include "rules/skills.h"

namespace kavendor {
namespace {

struct SkillRow {
  double SavedState::*level;
  std::string_view name;
};

constexpr BySkill<SkillRow> kSkillRows{{{
    {&SavedState::upgrade_upkeep, "صرفه جویی در مصرف"},
    {&SavedState::upgrade_create, "ساخت و ساز بهینه"},
    {&SavedState::upgrade_capacity, "مدیریت منابع"},
    {&SavedState::upgrade_injection, "تزریق سرمایه کلان"},
}}};

}  // namespace

std::string_view skill_name(Skill skill) { return kSkillRows[skill].name; }
double skill_level(const GameState& state, Skill skill) { return state.*kSkillRows[skill].level; }

bool has_skill_point(const GameState& state) { return state.xp_point > 0; }

std::optional<Refusal> skill_limit(const GameState& state, Skill skill) {
  // Level 49 may still rise to 50; at 50 the next would be 51 and is refused.
  if (skill_level(state, skill) + 1 > kHighestSkill) return Refusal{"بیشتر از سطح 50 نمی توان ارتقا داد"};
  return std::nullopt;
}

void raise_skill(GameState& state, Skill skill) {
  ++(state.*kSkillRows[skill].level);
  --state.xp_point;
  // Comes after the new level is stored, so that the capacities are not worked out from the old
  // one.
  if (skill == Skill::capacity) sc_operate_all_capacity(state);
}

}  // namespace kavendor
