// The four skills: whole percents, each raised by one for a skill point.
#pragma once

#include <optional>
#include <string_view>

#include "rules/economy.h"

namespace kavendor {

enum class Skill { upkeep, create, capacity, injection };
inline constexpr auto kSkills = indices<Skill::upkeep, Skill::injection>();
template <class T>
using BySkill = Indexed<T, Skill::upkeep, Skill::injection>;

inline constexpr double kHighestSkill = 50;

std::string_view skill_name(Skill skill);
double skill_level(const GameState& state, Skill skill);

bool has_skill_point(const GameState& state);

// Why the skill can rise no further, if it cannot.
std::optional<Refusal> skill_limit(const GameState& state, Skill skill);

// Takes a point to spend and a skill below its limit.
void raise_skill(GameState& state, Skill skill);

}  // namespace kavendor
