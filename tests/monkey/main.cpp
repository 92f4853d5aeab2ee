// kavendor-monkey: a seeded random player that tries to break the game. It taps, holds, drags, answers dialogs, loses
// the network, stays away and launches again, against a real companion server, and checks the game as it goes.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "drive/driver.h"
#include "drive/samples.h"
#include "engine/random.h"
#include "rules/land.h"
#include "server/server.h"
#include "state/fields.h"
#include "ui/rooms.h"

namespace kavendor {
namespace {

void require(bool holds, std::string_view what) {
  // Thrown and not aborted, so that main can add the room and the number of frames to the message.
  if (!holds) throw std::logic_error(std::string(what));
}

void check_record(SavedState& state) {
  for (const Field& field : fields_of(state)) require(std::isfinite(field.number()), field.key + " is not finite");
  for (const Region region : kRegions) {
    double built = 0;
    for (const BuiltAreas& areas : state.city[region]) {
      for (int level = 1; level <= areas.max_level(); ++level) {
        // Checked one by one, because a negative area could be cancelled out by another in the sum
        // below.
        require(areas[level] >= 0, "a built area is negative");
        built += areas[level];
      }
    }
    double free = 0;
    for (const Land land : kLands) {
      const double area = state.free_area[region][land];
      require(area >= 0 && area <= land_capacity(land, region), "a free area is out of its range");
      free += area;
    }
    // Compared without a tolerance, so an area that drifts by a rounding error fails as well.
    require(built + free == kRegionArea, "a region's built area is not its used land");
  }
}

class Monkey {
 public:
  Monkey(std::uint32_t seed, const std::optional<GameState>& from) : random_(seed) {
    // Port 0 lets the system pick a free one, and the settings take the address that comes back.
    options_.settings.use_server(server_.listen("127.0.0.1", 0));
    // The save must lie in the folder before the first launch reads it. Without one, the player
    // begins a new game.
    if (from) folder_.write(kSaveFile, signed_save(*from));
    launch(0);
  }

  void play(long frames) {
    // The length is measured in game time and not in actions, so the last action may run past the
    // goal.
    for (int action = 1; played() < frames; ++action) {
      act();
      if (game_->ended()) launch(0);
      if (one_in(4)) game_->draw();
      if (action % 20 == 0) check_record(game_->state());
      if (action % 150 == 0) find_the_way_home();
      ++visits_[game_->room()];
    }
    fmt::print("{} frames, {} launches, {} rooms, {} different controls\n", played(), launches_, visits_.size(),
               tapped_.size());
  }

  std::string whereabouts() { return fmt::format("in {} after {} frames", game_->room(), played()); }

 private:
  bool one_in(int odds) { return random_.whole(1, odds) == 1; }
  Point somewhere() {
    return {static_cast<float>(random_.real(0, kScreen.w)), static_cast<float>(random_.real(0, kScreen.h))};
  }
  // The clock at the latest launch is kept in the options, so the difference is the time played
  // since then. Time away is not counted.
  long played() const { return earlier_frames_ + std::lround((game_->now() - options_.now) * kFramesPerSecond); }

  void launch(double seconds_away) {
    if (game_) {
      // Must come before the clock in the options moves, because played() subtracts that clock. In
      // the other order, 1,000 seconds away would be taken off the count.
      earlier_frames_ = played();
      options_.now = game_->now() + seconds_away;
      // The file is judged before emplace destroys the old game, so it has to be sound just as it
      // lies on the disk in the middle of play.
      auto loaded = sc_load_data(options_.settings.save_key, folder_.read(kSaveFile).value_or(""), 0);
      require(std::holds_alternative<SaveMap>(loaded), "the save does not load");
      check_record(std::get<SaveMap>(loaded).state);
    }
    options_.seed = random_.whole(0, 1 << 30);
    // Drawn again at every launch, so one save passes through both editions and both kinds of
    // login.
    options_.settings.edition = one_in(3) ? Edition::operator_ : Edition::store;
    options_.settings.login = one_in(3) ? Login::online : Login::offline;
    game_.emplace(options_);
    require(game_->room() != room_start.name, "start-up refuses the save");
    ++launches_;
  }

  void act() {
    // The limits below are cumulative: a roll of 700 is above 660 and within 760, so it taps a
    // bare point, as one roll in ten does. With a dialog open, rolls up to 900 answer it, and the
    // higher ones fall through to the later lines.
    const int roll = random_.whole(1, 1000);
    if (!game_->dialog().empty() && roll <= 900) return answer_dialog();
    if (roll <= 660) return use_a_control();
    // Half of these taps land at the height where find_the_way_home taps the footer.
    if (roll <= 760) return game_->at({somewhere().x, one_in(2) ? 760 : somewhere().y});
    if (roll <= 790) return game_->drag(somewhere(), somewhere(), random_.whole(0, 40));
    if (roll <= 840) return game_->back();
    if (roll <= 860) return burst();
    if (roll <= 930) return game_->frames(random_.whole(1, 200));
    if (roll <= 980) return game_->wait();
    if (roll <= 992) return void(game_->device().connected = !one_in(3));
    if (roll <= 994)
      return void(database_.grant(game_->state().php_name, static_cast<RewardKind>(random_.whole(0, 2)), 5000));
    if (roll <= 995) return game_->key(one_in(10) ? Key::t : Key::p);
    // Mostly up to 11 hours away. One time in eight it ranges from about 28 hours back, as if the
    // clock had been set wrong, to about 116 days ahead.
    launch(one_in(8) ? random_.real(-1e5, 1e7) : random_.real(0, 40'000));
  }

  // Controls that were seldom used are preferred, so that the deep ones get their turn.
  void use_a_control() {
    const std::vector<Reachable> controls = game_->objects();
    // An empty list has no index to draw: its size less one would wrap round to a huge number.
    if (controls.empty()) return game_->frames(10);
    const auto any = [&]() -> const Reachable& { return controls[random_.whole(0, controls.size() - 1)]; };
    const Reachable& a = any();
    const Reachable& b = any();
    // Of two random controls the less used one wins: with counts of 7 and 2 the second is taken. A
    // tie goes to the first.
    const Reachable& control = tapped_[a.name] <= tapped_[b.name] ? a : b;
    ++tapped_[control.name];
    game_->drag(control.point, control.point, one_in(8) ? random_.whole(1, 80) : 0);
  }

  // A press or a key on every frame, faster than any hand.
  void burst() {
    const std::vector<Reachable> controls = game_->objects();
    // Chosen once for the whole burst, so later presses hit the same point even if the first one
    // has changed the screen.
    const Point point = controls.empty() ? somewhere() : controls[random_.whole(0, controls.size() - 1)].point;
    for (int frame = random_.whole(2, 6); frame > 0; --frame) {
      // The vector holds one back key or none, depending on the count drawn.
      game_->step({.press = point, .keys = std::vector(one_in(4) ? 1 : 0, Key::back)});
    }
  }

  void answer_dialog() {
    // Among them are a byte that is never valid in UTF-8, a text of 200 characters, a code with
    // the ten digits of an id, and the player's own id.
    const std::array<std::string, 7> texts{"",
                                           fmt::format("player{}", random_.whole(0, 99)),
                                           "سارا # احمدی",
                                           std::string(200, 'x'),
                                           "a\xFF\"&%/..",
                                           "0123456789",
                                           game_->state().user_id};
    if (one_in(4)) return game_->dismiss();
    game_->answer(texts[random_.whole(0, texts.size() - 1)]);
  }

  // From wherever the player is, a few plain taps must lead to a bare home screen.
  void find_the_way_home() {
    game_->device().connected = true;
    for (int tries = 0; tries < 100; ++tries) {
      game_->wait();
      if (!game_->dialog().empty()) {
        game_->dismiss();
        continue;
      }
      const std::vector<Reachable> controls = game_->objects();
      const auto find = [&](std::string_view ending) {
        return std::ranges::find_if(controls, [&](const Reachable& c) { return c.name.ends_with(ending); });
      };
      if (find("ui_footer_board") != controls.end()) {
        if (game_->room() == room_home.name) return;
        // The tap that leads home falls at x 280 if the open page comes before Tab::home, and at
        // 200 otherwise.
        game_->at({game_->state().page < Tab::home ? 280.F : 200.F, 760});
      } else if (controls.empty()) {
        game_->frames(30);
      } else {
        // These are iterators, so the smaller is the control that comes earlier in the list. A
        // name not found gives the end, which loses to one that was found; if both are missing,
        // the first control is tapped instead.
        const auto closer = std::min(find("_cancel"), find("_close"));
        if (controls.front().name == "ui_tutorial_ok") game_->frames(51);
        game_->at((closer != controls.end() ? *closer : controls.front()).point);
      }
    }
    require(false, "the player is stuck");
  }

  // The order of these members matters. The database lies in the folder and the server uses the
  // database, so they are built in this order. On the way out the game goes first and the folder
  // last.
  Random random_;
  TempFolder folder_;
  Database database_{folder_ / "server.db"};
  Server server_{database_};
  DriveOptions options_{.data = folder_.path(), .now = kSummerNoon};
  std::optional<Driver> game_;
  long earlier_frames_ = 0;
  int launches_ = 0;
  // The keys are views, so the names of the rooms must outlive the game that reported them.
  std::map<std::string_view, int> visits_;
  std::map<std::string, int> tapped_;
};

}  // namespace
}  // namespace kavendor

int main(int argc, char** argv) {
  std::uint32_t seed = 1;
  long frames = 30'000;
  bool late = false;
  CLI::App parser("Plays Kavendor at random");
  parser.add_option("--seed", seed);
  parser.add_option("--frames", frames);
  parser.add_flag("--late", late, "Start from the largest game and not from a new one");
  CLI11_PARSE(parser, argc, argv);

  // Made outside the try block, so that the handler can still ask where the player was.
  kavendor::Monkey monkey(seed, late ? std::optional(kavendor::largest_game()) : std::nullopt);
  try {
    monkey.play(frames);
  } catch (const std::exception& error) {
    fmt::print(stderr, "kavendor-monkey: {} {}\n", error.what(), monkey.whereabouts());
    return 1;
  }
}
