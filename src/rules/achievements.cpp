/*
 * Measures the player's progress against a constant table and pays for the tiers reached.
 * achievement_standing combines a table row with the tier saved for it, and claim_achievement pays
 * from that standing and raises the tier. The last two functions move the counters that the social
 * and games rows read; they pay nothing themselves, so the reward still has to be claimed.
 */
#include "rules/achievements.h"

#include "rules/economy.h"

namespace kavendor {
namespace {

template <class T>
using ByTier = std::array<T, kTiers>;

struct Rewards {
  ByTier<double> money;
  ByTier<double> xp;
};

constexpr Rewards kUsualRewards{{1000, 25'000, 500'000}, {50, 500, 5000}};
constexpr Rewards kSocialRewards{{500, 500, 500}, {50, 50, 50}};
constexpr Rewards kInjectionRewards{{50'000, 5'000'000, 500'000'000}, kUsualRewards.xp};

// One row of the table. A row's position is its identity: the saved tiers are indexed by it, and
// kSocialAchievement and kGamesAchievement are row numbers. Moving a row would hand its claimed
// tiers to another, and the assertion below checks only how many rows there are. The captions
// repeat the targets as text, so the two have to be changed together.
struct Achievement {
  double (*progress)(const GameState&);
  ByTier<double> targets;
  Rewards rewards;
  ByTier<std::string_view> captions;
};

// Makes a plain function for each field, so that fields of different number types fit one table as
// double.
template <auto Field>
double read(const GameState& state) {
  return state.*Field;
}

// clang-format off
constexpr std::array kAchievements{
    Achievement{read<&GameState::xp_level>, {3, 10, 20}, kUsualRewards,
        {"رسیدن به سطح 3", "رسیدن به سطح 10", "رسیدن به سطح 20"}},
    Achievement{read<&GameState::stats_creates>, {10, 100, 1000}, kUsualRewards,
        {"ساخت 10 ساختمان", "ساخت 100 ساختمان", "ساخت 1000 ساختمان"}},
    Achievement{read<&GameState::stats_all_ministry_level>, {2, 5, 15}, kUsualRewards,
        {"ارتقای تمام وزارتخانه ها به سطح 2",
         "ارتقای تمام وزارتخانه ها به سطح 5",
         "ارتقای تمام وزارتخانه ها به سطح 15"}},
    Achievement{read<&GameState::stats_all_capacity>, {50'000, 150'000, 500'000}, kUsualRewards,
        {"افزایش ظرفیت نگهداری تمام منابع به 50،000",
         "افزایش ظرفیت نگهداری تمام منابع به 150،000",
         "افزایش ظرفیت نگهداری تمام منابع به 500،000"}},
    Achievement{read<&GameState::stats_startup>, {5, 50, 150}, kUsualRewards,
        {"حمایت از 5 کسب و کار", "حمایت از 50 کسب و کار", "حمایت از 150 کسب و کار"}},
    Achievement{read<&GameState::perfect_social>, {1, 2, 3}, kSocialRewards,
        {"تکمیل اطلاعات پروفایل", "عضویت در کانال تلگرام", "دنبال کردن صفحه اینستاگرام"}},
    Achievement{read<&GameState::country_score>, {6000, 15'000, 50'000}, kUsualRewards,
        {"رساندن امتیاز کشور به 6،000", "رساندن امتیاز کشور به 15،000", "رساندن امتیاز کشور به 50،000"}},
    Achievement{read<&GameState::stats_all_city>, {5000, 10'000, 25'000}, kUsualRewards,
        {"رساندن امتیاز تمام بخش ها به 5،000",
         "رساندن امتیاز تمام بخش ها به 10،000",
         "رساندن امتیاز تمام بخش ها به 25،000"}},
    Achievement{read<&GameState::income_money>, {500, 5000, 50'000}, kUsualRewards,
        {"رساندن درآمد به 500 در ساعت", "رساندن درآمد به 5،000 در ساعت", "رساندن درآمد به 50،000 در ساعت"}},
    Achievement{read<&GameState::stats_buy>, {1000, 100'000, 5'000'000}, kUsualRewards,
        {"خرید 1،000 منابع در بازار", "خرید 100،000 منابع در بازار", "خرید 5،000،000 منابع در بازار"}},
    Achievement{read<&GameState::stats_sell>, {1000, 100'000, 5'000'000}, kUsualRewards,
        {"فروش 1،000 منابع در بازار", "فروش 100،000 منابع در بازار", "فروش 5،000،000 منابع در بازار"}},
    Achievement{read<&GameState::stats_injection>, {5000, 500'000, 50'000'000}, kInjectionRewards,
        {"تزریق 5،000 سرمایه", "تزریق 500،000 سرمایه", "تزریق 50،000،000 سرمایه"}},
    Achievement{read<&GameState::stats_top_building>, {3, 15, 50}, kUsualRewards,
        {"ساخت ساختمان سطح 3", "ساخت ساختمان سطح 15", "ساخت ساختمان سطح 50"}},
    Achievement{read<&GameState::market_level>, {10, 100, 1000}, kUsualRewards,
        {"ارتقای بازار به سطح 10", "ارتقای بازار به سطح 100", "ارتقای بازار به سطح 1000"}},
    Achievement{read<&GameState::stats_all_finance>, {3, 10, 30}, kUsualRewards,
        {"ارتقای تولیدات منابع به سطح 3", "ارتقای تولیدات منابع به سطح 10", "ارتقای تولیدات منابع به سطح 30"}},
    Achievement{read<&GameState::stats_green_city>, {1, 3, 9}, kUsualRewards,
        {"سبز کردن یکی از بخش های نقشه", "سبز کردن سه بخش از نقشه", "سبز کردن تمام بخش های نقشه"}},
    Achievement{read<&GameState::stats_offer>, {1, 2, 3}, kUsualRewards,
        {"خرید اولین بسته پیشنهاد ویژه", "خرید دومین بسته پیشنهاد ویژه", "خرید سومین بسته پیشنهاد ویژه"}},
    Achievement{read<&GameState::game_install>, {1, 2, 3}, kUsualRewards,
        {"نصب بازی Brelmont", "نصب بازی Quessary", "نصب بازی Yorrindel"}},
};
// clang-format on
static_assert(kAchievements.size() == kAchievementCount);

}  // namespace

// The index is not checked and must be below kAchievementCount.
Standing achievement_standing(const GameState& state, int index) {
  const Achievement& achievement = kAchievements[index];
  const int tier = state.achievement_tier[index];
  const double progress = achievement.progress(state);
  // Has to come before the tier is used as an index, because a finished achievement's tier is one
  // past the last target. It goes on showing its last caption.
  if (tier == kTiers) return {tier, progress, achievement.captions.back(), std::nullopt};
  return {tier, progress, achievement.captions[tier],
          Goal{achievement.targets[tier], achievement.rewards.money[tier], achievement.rewards.xp[tier]}};
}

// Pays one tier a call, so a player who has passed several claims them one by one. With 120
// buildings made, the first call pays 1000, the second 25,000, and the third gives false, as its
// target is 1000 buildings.
bool claim_achievement(GameState& state, int index) {
  const Standing standing = achievement_standing(state, index);
  // Also false when there is no goal left, which makes the uses of the goal below valid.
  if (!standing.claimable()) return false;
  state.money = capped(state.money + standing.goal->money);
  sc_do_xp(state, standing.goal->xp);
  ++state.achievement_tier[index];
  return true;
}

// Progress is the number of the furthest task, not a count of tasks done: the photo page alone
// sets it to 3, which meets the targets of all three tiers.
void complete_social_task(GameState& state, SocialTask task) {
  state.perfect_social = std::max<double>(state.perfect_social, index_of(task) + 1);
}

// The count is also the index of the next package to look for, so its limit is tested before the
// list is read. It never falls, even if a game is removed later. With a count of 1 and only the
// third game present, the search stops at the second and gives false; once the second is there
// too, one call reaches 3.
bool find_other_games(GameState& state, const std::function<bool(std::string_view package)>& installed) {
  const int before = state.game_install;
  while (state.game_install < kTiers && installed(kOtherGames[state.game_install])) ++state.game_install;
  return state.game_install > before;
}

}  // namespace kavendor
