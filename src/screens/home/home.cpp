// The home hub: the resources, and the ways to everything that has no tab in the footer.
#include "online/account.h"
#include "online/business_support.h"
#include "rules/staff_bonus.h"
#include "screens/home/advice.h"
#include "screens/home/profile_card.h"
#include "screens/home/resources_panel.h"
#include "screens/home/screens.h"
#include "screens/home/settings_board.h"
#include "text/numbers.h"
#include "ui/screen.h"

namespace kavendor {
namespace {

constexpr Rect kIncomeStrip{12, 72, 456, 44};
constexpr Rect kProfile{12, 124, 456, 76};
constexpr float kPanelTop = 208;
constexpr Rect kUpperRow{12, 420, 456, 80};
constexpr Rect kMiddleRow{12, 508, 456, 80};
constexpr Rect kBottomRow{12, 596, 456, 120};

// These slots serve twice: the constructor puts the controls on them, and draw looks at their
// centres to see which are still empty.
constexpr Rect kSupport = cell(kUpperRow, 3, 1, 0);
constexpr Rect kFinance = cell(kUpperRow, 3, 1, 1);
constexpr Rect kAdvice = cell(kUpperRow, 3, 1, 2);
constexpr Rect kSettings = cell(kBottomRow, 4, 1, 0);
constexpr Rect kAchievements = cell(kBottomRow, 4, 1, 1);
constexpr Rect kMarket = cell(kBottomRow, 4, 1, 2);
constexpr Rect kLeaderboard = cell(kBottomRow, 4, 1, 3);
constexpr float kBonusWidth = 176;
constexpr float kBonusBarWidth = 156;

// The tutorial steps at which controls appear.
constexpr int kMarketStep = 16;
constexpr int kProfileStep = 18;
constexpr int kEverythingStep = 20;
// The message in enter_atom spells out the same 10, so the two must change together.
constexpr int kAtomLevel = 10;

// Pages 1 and 2 have rooms of their own. Any other value, 0 included, leads to the third.
RoomId achievements_room(double page) {
  if (page == 1) return room_achievements;
  return page == 2 ? room_achievements2 : room_achievements3;
}

// The button is there only while a bonus is offered. Its bar reads the share from the state at
// each drawing, so a payment shows without the button being told.
class StaffBonus : public Button {
 public:
  StaffBonus(Place place, Rect bounds)
      : Button(place, "home_eydi", bounds, {.paint = [this](Canvas& canvas, Rect face) { paint(canvas, face); }},
               [this] { pay(); }) {
    // The sound depends on how the payment went, so pay plays it and a refused tap stays quiet.
    silent();
  }

 private:
  // Three outcomes: a refused payment changes nothing here, a partial one only plays the gift
  // sound, and the completing one also saves, plays the reward and takes the button away.
  void pay() {
    const StaffPayment payment = pay_staff_bonus(state_);
    if (payment == StaffPayment::refused) return;
    game_.play(Sfx::gift);
    if (payment != StaffPayment::completed) return;
    game_.sc_save();
    game_.play(Sfx::reward);
    // Last, so that no member is used after it. The other tiles of the row keep their widths until
    // Home is created again.
    destroy();
  }

  void paint(Canvas& canvas, Rect face) const {
    draw_titled_icon(canvas, "icons/wrapped-gift", "عیدی کارمندان", face.band(4, 40), kStrong.sized(16));
    // The share is a fraction of one: 0.25 fills a quarter of the bar and reads as 25 of 100.
    const double share = staff_bonus_share(state_);
    const Rect bar = Rect::around(face.band(46, 22).centre(), kBonusBarWidth, 22);
    draw_bar(canvas, bar, share, kWell);
    draw_text(canvas, sc_triple(share * 100) + " / 100", bar.inset(kGap, 0), kOutlined.sized(14));
  }
};

class Home : public Screen {
 public:
  explicit Home(Place place) : Screen(place, "home_controller", kBackAsksToExit) {
    // First, so that it hears of a watched video before a server's answer in the same frame rebuilds the screen.
    create_business_support(place, kSupport, AdService::tapligh);
    if (state_.tutorial >= kProfileStep) create<ProfileCard>(kProfile);
    create<ResourcesPanel>(kPanelTop, kIncomeStrip);
    create_middle_row();
    if (state_.tutorial >= kMarketStep) {
      create<Button>("home_market", kMarket, tile("بازار", "icons/balance-scale"), going_to(room_market));
    }
    if (open_) create_late_controls();
    // The capture creates the settings controller at once, not at the first tap, and each tap
    // opens that same one. It is held by reference, so it must live as long as the button.
    create<Button>("home_settings", kSettings, tile("تنظیمات", "icons/gear"),
                   [&settings = create<SettingsController>()] { settings.open(); });
    look_after_account(place);
  }

 private:
  void create_late_controls() {
    create<Button>("home_finance", kFinance, tile("تولیدات", "icons/factory"), going_to(room_finance));
    // The handle is kept so that on_back can tell whether the board is open.
    create<Button>("home_advice", kAdvice, tile("مشاوره", "icons/light-bulb"),
                   [this] { advice_ = open_board<AdviceBoard>(); });
    // The room is chosen now, from the page as it stands at creation, and not when the button is
    // tapped.
    create<Button>("home_achievements", kAchievements, tile("دستاوردها", "icons/sports-medal"),
                   going_to(achievements_room(state_.last_achievement_page)));
    // The connection is checked at the tap. Without one the player stays here and gets a message.
    create<Button>("home_leaderboard", kLeaderboard, tile("رده بندی", "icons/trophy"), [this] {
      if (game_.device.is_connected()) return game_.engine.go_to(room_leaderboard);
      state_.post({"باید به اینترنت متصل شوید"});
    });
  }

  // The golden badge, the staff bonus and the atom programme share the row as they are there.
  void create_middle_row() {
    const bool badge = open_ && state_.publish_market == Edition::operator_;
    const bool bonus = staff_bonus_offered(state_, game_.clock.month());
    const int tiles = badge ? 2 : 1;
    // The tiles share what the bonus leaves, with a kGap between neighbours. Alone, the atom tile
    // gets the full 456. With the bonus it gets 280 - kGap, and with badge and bonus both tiles
    // get 140 - kGap, which together with the 176 and two gaps makes 456 again.
    const float width = (kMiddleRow.w + kGap - (bonus ? kBonusWidth + kGap : 0)) / tiles - kGap;

    // Set even when no atom button follows, because draw needs the place for the locked slot.
    atom_ = kMiddleRow.left_part(width);
    if (bonus) create<StaffBonus>(kMiddleRow.left_part(kBonusWidth).moved(width + kGap, 0));
    Face atom = tile("انرژی هسته ای", "art/nuclear_plant");
    // With the whole row to itself the tile gets larger text.
    if (!badge && !bonus) atom = {.label = atom.label, .icon = atom.icon, .size = 22};
    // enter_atom plays the tap itself, and only when the level lets the player in.
    if (open_) create<Button>("home_atom", atom_, atom, [this] { enter_atom(); }).silent();
    if (!badge) return;
    Face golden = tile("دوران طلایی", "icons/crown");
    golden.tone = {kDark, kGold.edge, kGold.face};
    // A tap only tells what the golden account brings; nothing is bought or changed here.
    create<Button>("home_golden_account", kMiddleRow.right_part(width), golden, [this] {
      state_.post({"کسب تجربه دو برابر، جلوگیری از کاهش نرخ منابع در بازار",
                   "کاهش 10 درصدی هزینه ارتقای وزارتخانه، ظرفیت منابع و بازار"});
    });
  }

  void enter_atom() {
    if (state_.xp_level < kAtomLevel) return state_.post({"برای ورود به این بخش باید به سطح 10 برسید"});
    game_.play(Sfx::tap);
    game_.engine.go_to(room_atom);
  }

  void on_back() override {
    // Home never opens the board by itself, so building the room anew closes it. Without an open
    // board, back does what Screen makes of it.
    if (advice_) return game_.engine.restart_room();
    Screen::on_back();
  }

  void draw(Canvas& canvas) const override {
    // Once everything is open only business support can be absent, while its allowance grows back.
    const auto draw_slot = open_ ? draw_waiting_slot : draw_locked_slot;
    // The settings have no place in this list, since their button is created at any tutorial step.
    for (const Rect slot : {kProfile, kSupport, kFinance, kAdvice, atom_, kAchievements, kMarket, kLeaderboard}) {
      if (layer().object_at(slot.centre()) == nullptr) draw_slot(canvas, slot);
    }
  }

  // Member initializers run before the constructor's body, so create_middle_row can already rely
  // on this. Reaching step 20 while the hub is shown changes nothing until it is created again.
  bool open_ = state_.tutorial >= kEverythingStep;  // As it was when the controls were created.
  Rect atom_;
  Handle<AdviceBoard> advice_;
};

}  // namespace

void enter_home(Place place) { place.create<Home>(); }

}  // namespace kavendor
