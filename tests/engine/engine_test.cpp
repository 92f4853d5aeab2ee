/*
 * Drives a bare engine one frame at a time and checks which objects hear taps, holds, keys,
 * answers and timers as layers open and close and rooms change. The objects write their name and
 * the event into one shared journal, and each step returns that journal and empties it, so an
 * expectation covers what came in since the last step. The engine borrows its canvas, network and
 * services from a running game, which therefore has to be started first.
 */
#include "support/scenario.h"

namespace kavendor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

constexpr Point kMiddle = kScreen.centre();

// Covers the screen and writes down what reaches it.
class Witness : public Object {
 public:
  Witness(Layer& layer, std::string_view name, Journal& journal, int depth = 0)
      : Object(layer, name, kScreen), journal_(journal) {
    set_depth(depth);
  }

  using Object::after;
  std::function<void()> tapped = [] {};

 private:
  void note(const char* what) { journal_.push_back(name() + " " + what); }
  // The tap is noted before the callback runs, because the callback may change the room or open a
  // layer.
  void on_tap(Point /*point*/) override { note("tap"), tapped(); }
  void on_hold(Point /*point*/) override { note("hold"); }
  void on_key(Key /*key*/) override { note("key"); }
  void on_http(const HttpAnswer& /*answer*/) override { note("http"); }
  void draw(Canvas& canvas) const override { draw_text(canvas, name(), kScreen, {.color = kWhite}); }

  Journal& journal_;
};

// An engine of its own, with two rooms, on the devices of a running game.
class EngineTest : public Scenario {
 protected:
  void SetUp() override {
    start();
    game->wait();
    engine.emplace(game->game().canvas, game->game().http, game->game().services);
    // The order counts: the engine starts in the first room of the list, and a restart of the game
    // returns there.
    engine->start({{RoomId{"first"}, [this](Layer& layer) { base = &layer, first = add(layer, "first"); }},
                   {RoomId{"second"}, [this](Layer& layer) { add(layer, "second"); }}});
  }

  Witness& add(Layer& layer, std::string_view name, int depth = 0) {
    return layer.create<Witness>(layer, name, journal, depth);
  }

  Journal step(const Input& input = {}) {
    engine->step(input);
    return std::exchange(journal, {});
  }

  // The finger is still down in the frame of the press, so a tap and a hold can come from one
  // step.
  Journal press() { return step({.press = kMiddle, .held = kMiddle}); }
  Journal back() { return step({.keys = {Key::back}}); }

  // Declared before the engine, so that it is destroyed after the objects that hold a reference to
  // it.
  Journal journal;
  std::optional<Engine> engine;
  // Set anew whenever the first room is built. The handle below turns empty when its object goes,
  // but this plain pointer does not.
  Layer* base = nullptr;
  Handle<Witness> first;
};

TEST_F(EngineTest, APressReachesOnlyTheTopmostObjectAndHoldsIt) {
  add(*base, "front");
  add(*base, "deep", 1);
  // At equal depth the newer object lies on top, and the one at depth 1 lies below both although
  // it was added last.
  EXPECT_THAT(press(), ElementsAre("front tap", "front hold"));
  EXPECT_THAT(step({.held = Point{-5, -5}}), ElementsAre("front hold"));
  EXPECT_THAT(step(), IsEmpty());
  EXPECT_THAT(step({.held = kMiddle}), IsEmpty());
}

TEST_F(EngineTest, APressNeverCarriesOverToTheNextScreenOrBoard) {
  first->tapped = [this] { add(engine->open_layer(), "board").tapped = [this] { engine->go_to_next_room(); }; };
  EXPECT_THAT(press(), ElementsAre("first tap"));
  EXPECT_THAT(step({.held = kMiddle}), IsEmpty());
  EXPECT_THAT(press(), ElementsAre("board tap"));
  EXPECT_THAT(step({.held = kMiddle}), IsEmpty());
  EXPECT_EQ(engine->room().name, "second");
  EXPECT_FALSE(first);
}

TEST_F(EngineTest, ADoubleTapRepeatsItsControlButReachesNoNewOne) {
  const Input again{.press = kMiddle, .press_again = true};
  first->tapped = [this] { engine->restart_room(); };
  press();
  // The restart has put a new object in place of the tapped one, and the second tap still reaches
  // it.
  EXPECT_THAT(step(again), ElementsAre("first tap", "first hold"));
  add(engine->open_layer(), "board");
  EXPECT_THAT(step(again), IsEmpty());
  EXPECT_THAT(press(), ElementsAre("board tap", "board hold"));
}

TEST_F(EngineTest, ARestartOfTheGameOverrulesAChangeOfRoom) {
  engine->restart_game();
  engine->go_to(RoomId{"second"});
  step();
  EXPECT_EQ(engine->room().name, "first");
}

TEST_F(EngineTest, ClosingALayerReactivatesWhatItFrozeAndNoMore) {
  add(*base, "bystander");
  Layer& board = engine->open_layer(*first.get());
  add(board, "board");
  // This layer freezes the first object and the board. Closing it beneath the message must not
  // wake them, since the message still covers them.
  Layer& middle = engine->open_layer();
  Layer& message = engine->open_layer();
  add(message, "message");
  middle.close();
  EXPECT_THAT(back(), ElementsAre("message key"));
  message.close();
  EXPECT_THAT(back(), ElementsAre("first key", "board key"));
  EXPECT_THAT(press(), ElementsAre("board tap", "board hold"));
  board.close();
  EXPECT_THAT(back(), ElementsAre("first key", "bystander key"));
}

TEST_F(EngineTest, AnswersAndTimersWaitForAFrozenObject) {
  first->after(2, [this] { journal.emplace_back("timer"); });
  Layer& overlay = engine->open_layer();
  game->game().http.send({});
  for (int frame = 0; frame < 5; ++frame) EXPECT_THAT(step(), IsEmpty());
  overlay.close();
  EXPECT_THAT(step(), ElementsAre("first http"));
  // The five frozen steps use up none of the timer's two frames, so it fires on the second step
  // after the closing.
  EXPECT_THAT(step(), ElementsAre("timer"));
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(EngineTest, TheStillShowsTheScreenThatItFroze) {
  const auto overlay_on = [&](std::string_view room) {
    engine->go_to(RoomId{room});
    engine->settle();
    // The new layer is empty, so the picture shows just the still beneath it.
    engine->open_layer();
    return engine->screenshot();
  };
  const std::string over_second = overlay_on("second");
  EXPECT_NE(overlay_on("first"), over_second);
  EXPECT_EQ(overlay_on("second"), over_second);
}

}  // namespace
}  // namespace kavendor
