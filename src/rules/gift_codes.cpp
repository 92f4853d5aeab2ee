#include "rules/gift_codes.h"

namespace kavendor {
namespace {

struct Gift {
  double hours = 0;   // Of the money income.
  double tomans = 0;  // Of free-purchase credit.
  std::string_view message;
};

constexpr Gift kIncome10{.hours = 10, .message = "ده برابر درآمدتان، سرمایه هدیه دریافت کردید"};
constexpr Gift kIncome13{.hours = 13, .message = "سیزده برابر درآمدتان، سرمایه هدیه دریافت کردید"};
constexpr Gift kIncome15{.hours = 15, .message = "پانزده برابر درآمدتان، سرمایه هدیه دریافت کردید"};
constexpr Gift kIncome24{.hours = 24, .message = "بیست و چهار برابر درآمدتان، سرمایه هدیه دریافت کردید"};
constexpr Gift kIncome26{.hours = 26, .message = "بیست و شش برابر درآمدتان، سرمایه هدیه دریافت کردید"};
constexpr Gift kCredit10000{.tomans = 10000, .message = "ده هزار تومان، خرید رایگان دریافت کردید"};
constexpr Gift kCredit20000{.tomans = 20000, .message = "بیست هزار تومان، خرید رایگان دریافت کردید"};
constexpr Gift kCredit1000{.tomans = 1000, .message = "هزار تومان، خرید رایگان دریافت کردید"};
constexpr Gift kCredit2000{.tomans = 2000, .message = "دو هزار تومان، خرید رایگان دریافت کردید"};
constexpr Gift kCredit3000{.tomans = 3000, .message = "سه هزار تومان، خرید رایگان دریافت کردید"};
constexpr Gift kCredit4000{.tomans = 4000, .message = "چهار هزار تومان، خرید رایگان دریافت کردید"};
constexpr Gift kCredit5000{.tomans = 5000, .message = "پنج هزار تومان، خرید رایگان دریافت کردید"};
constexpr Gift kCredit6000{.tomans = 6000, .message = "شش هزار تومان، خرید رایگان دریافت کردید"};

struct Row {
  std::string_view code;
  Gift gift;
};

// The codes for the publisher to hand out. A row's place is its used flag in the save file, so a code's text may be
// changed, but rows must not be moved.
constexpr std::array kCodes{
    // Series one: `gift_code`.
    Row{"suz67ku", kIncome10},     // 0
    Row{"zah98ra", kIncome10},     // 1
    Row{"rud23ne", kIncome15},     // 2
    Row{"mug37ku", kIncome10},     // 3
    Row{"zus89be", kIncome24},     // 4
    Row{"zaf78me", kIncome10},     // 5
    Row{"hup65ta", kCredit10000},  // 6
    Row{"met33za", kIncome10},     // 7
    Row{"zeh74hu", kIncome15},     // 8
    Row{"gak84da", kIncome15},     // 9
    Row{"ten55me", kIncome15},     // 10
    Row{"fur96zu", kIncome15},     // 11
    Row{"man68vu", kCredit10000},  // 12
    Row{"veh84ze", kIncome15},     // 13
    Row{"har79he", kIncome15},     // 14
    Row{"tug72ze", kIncome15},     // 15
    Row{"meb96va", kCredit20000},  // 16
    Row{"kut88he", kIncome13},     // 17
    Row{"vas55ra", kIncome15},     // 18
    Row{"vur27ne", kIncome15},     // 19
    Row{"sas46ku", kIncome24},     // 20
    Row{"fep26zu", kIncome10},     // 21
    Row{"taz89sa", kIncome10},     // 22
    Row{"fab92pe", kIncome10},     // 23
    Row{"seb22fu", kIncome10},     // 24
    Row{"zeb83ma", kIncome10},     // 25
    Row{"rav95pu", kIncome10},     // 26
    Row{"tad59ga", kCredit20000},  // 27
    Row{"mas82tu", kIncome13},     // 28
    Row{"ruf66da", kIncome26},     // 29
    Row{"vas29hu", kIncome10},     // 30
    // Series two: `gift_code_zorvik`.
    Row{"gek46sa", kCredit1000},  // 0
    Row{"fen74ru", kCredit2000},  // 1
    Row{"rup86pa", kCredit1000},  // 2
    Row{"tet28ka", kCredit3000},  // 3
    Row{"get62ha", kCredit1000},  // 4
    Row{"gah62ve", kCredit4000},  // 5
    Row{"nup65ru", kCredit1000},  // 6
    Row{"tep43ge", kCredit5000},  // 7
    Row{"has58hu", kCredit1000},  // 8
    Row{"dam74ku", kCredit6000},  // 9
};

constexpr std::size_t kSeriesOne = std::tuple_size_v<decltype(SavedState::gift_code)>;
static_assert(kCodes.size() == kSeriesOne + std::tuple_size_v<decltype(SavedState::gift_code_zorvik)>);
static_assert(std::ranges::all_of(kCodes, [](const Row& row) {
  return !row.code.empty() && std::ranges::count(kCodes, row.code, &Row::code) == 1;
}));

}  // namespace

Redemption redeem_gift_code(GameState& state, std::string_view typed) {
  const std::size_t row = std::ranges::find(kCodes, typed, &Row::code) - kCodes.begin();
  if (row == kCodes.size()) return {.message = {"کد وارد شده اشتباه است"}};
  bool& used = row < kSeriesOne ? state.gift_code[row] : state.gift_code_zorvik[row - kSeriesOne];
  if (used) return {.message = {"از این کد قبلا استفاده کردید"}};

  const Gift& gift = kCodes[row].gift;
  state.money = capped(state.money + gift.hours * state.income_money);
  state.iap_reward += gift.tomans;
  used = true;
  return {.paid = true, .message = {std::string(gift.message)}};
}

}  // namespace kavendor
