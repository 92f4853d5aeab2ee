/*
 * Decides when the tutorial's pages and arrows appear, and moves it on. The state's tutorial
 * number is the current step: tutorial_page_due tells whether its page can open in the current
 * room, and tutorial_arrow gives the spot to point at. A tap on the page's OK raises the step and
 * restarts the room, so that both are judged anew.
 */
#include "ui/tutorial.h"

#include "ui/rooms.h"

namespace kavendor {
namespace {

constexpr RoomId kAnyRoom{};

// The screen that each step's page waits for.
constexpr std::array kPageRooms{
    kAnyRoom,               // 0
    kAnyRoom,               // 1
    kAnyRoom,               // 2
    room_cabinet,           // 3
    room_cabinet_ministry,  // 4
    room_cabinet_city,      // 5
    room_cabinet_create,    // 6
    room_cabinet_create,    // 7, with the sea chosen
    room_cabinet_report,    // 8
    room_home,              // 9
    room_home,              // 10
    room_cabinet,           // 11
    room_cabinet_city,      // 12
    room_cabinet_report,    // 13
    room_map,               // 14
    room_map_city,          // 15, showing the centre
    room_market,            // 16
    room_stats,             // 17
    room_home,              // 18
    room_home,              // 19, with a name entered
    room_home,              // 20
};
// Guarantees an entry for each step below kTutorialOver, which the lookup in tutorial_page_due
// depends on.
static_assert(kPageRooms.size() == kTutorialOver);

struct Arrow {
  int step;
  RoomId room;
  Point tip;
};

// Most arrows lead to the room where their step's page waits. The first match wins, so an entry
// for any room would hide later ones of the same step.
constexpr std::array kArrows{
    Arrow{3, room_home, {360, 720}},             // The cabinet tab.
    Arrow{9, room_cabinet_report, {202, 720}},   // The home tab.
    Arrow{11, room_home, {360, 720}},            // The cabinet tab.
    Arrow{14, kAnyRoom, {440, 720}},             // The map tab.
    Arrow{15, room_map, {200, 250}},             // The central region.
    Arrow{16, room_map_city, {284, 720}},        // The cabinet tab.
    Arrow{16, room_home, {180, 580}},            // The market.
    Arrow{16, room_cabinet_report, {202, 720}},  // The home tab.
    Arrow{17, kAnyRoom, {122, 720}},             // The statistics tab.
    Arrow{18, room_stats, {278, 720}},           // The home tab.
    Arrow{19, room_home, {440, 120}},            // The profile card.
};

constexpr float kArrowSize = 52;
constexpr int kArrowDepth = -20;

bool is_current(const GameState& state, RoomId room) { return room == kAnyRoom || room.name == state.current_room; }

class TutorialOk : public GameObject {
 public:
  explicit TutorialOk(Place place) : GameObject(place, "ui_tutorial_ok", kPageButton) {}

 private:
  static constexpr int kHiddenFrames = 31;
  static constexpr int kFadeFrames = 20;

  // Below 0 while hidden, then 0 at frame 31, 0.5 at 41 and 1 at 51, where update stops counting.
  // Taps count only from there, so a page cannot be tapped away as it opens.
  float opacity() const { return static_cast<float>(frames_ - kHiddenFrames) / kFadeFrames; }

  void update() override { frames_ = std::min(frames_ + 1, kHiddenFrames + kFadeFrames); }

  void on_tap(Point /*point*/) override {
    if (opacity() < 1) return;
    game_.play(Sfx::ok);
    state_.tutorial = std::min(state_.tutorial + 1, kTutorialEnded);
    game_.engine.restart_room();
  }

  void draw(Canvas& canvas) const override {
    if (opacity() <= 0) return;
    draw_face(canvas, bounds(), {.tone = kTeal, .label = "متوجه شدم", .size = 20});
    // The fade is a cover in the card's colour that thins out over the button, so it only looks
    // right on a card's face.
    canvas.fill(bounds(), kCard.face.faded(1 - opacity()), 0);
  }

  int frames_ = 0;
};

}  // namespace

bool tutorial_page_due(const GameState& state, Land planned_land) {
  // The step is checked first because a finished tutorial has no entry in kPageRooms.
  if (state.tutorial >= kTutorialOver || !is_current(state, kPageRooms[state.tutorial])) return false;
  switch (state.tutorial) {
    case 7: return planned_land == Land::sea;
    case 15: return state.map_city_index == Region::centre;
    case 19: return !state.profile_name.empty();
    default: return true;
  }
}

// Does not ask whether the page is due. At step 19 in room_home, once a name is entered, both the
// page and the arrow are available.
std::optional<Point> tutorial_arrow(const GameState& state) {
  for (const Arrow& arrow : kArrows) {
    if (arrow.step == state.tutorial && is_current(state, arrow.room)) return arrow.tip;
  }
  return std::nullopt;
}

TutorialBoard::TutorialBoard(Place place) : GameObject(place, "tutorial_board"), step_(state_.tutorial) {
  create<TutorialOk>();
  game_.play(Sfx::tutorial);
}

TutorialArrow::TutorialArrow(Place place, Point tip) : GameObject(place, "ui_tutorial_arrow"), tip_(tip) {
  set_depth(kArrowDepth);
}

void TutorialArrow::update() {
  lift_ += rising_ ? 2 : -2;
  // The turn comes one step past the limit, and the next step is back inside, so it does not turn
  // twice. From an even start in range, lift_ swings between -2 and 22, 12 updates each way.
  if (lift_ > 20 || lift_ < 0) rising_ = !rising_;
}

void TutorialArrow::draw(Canvas& canvas) const {
  // The tip is the middle of the picture's lower side. With no lift, a tip at (360, 720) puts the
  // picture from 334 to 386 across and 668 to 720 down.
  canvas.picture("art/arrow", {tip_.x - kArrowSize / 2, tip_.y - kArrowSize - lift_, kArrowSize, kArrowSize}, {});
}

}  // namespace kavendor
