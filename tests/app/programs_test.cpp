// The programs as they are started from outside: the game in a real window, and the driver.
#include <fmt/core.h>

#include <csignal>

#include "support/program.h"
#include "support/scenario.h"

namespace kavendor {
namespace {

using testing::HasSubstr;

class Programs : public Scenario {
 protected:
  const std::string kavendor = Program::built("kavendor");
};

TEST_F(Programs, TheGameSaysInOneLineWhyItCannotStart) {
  Program(kavendor + " --fly").expect_refusal("--fly");
  Program(kavendor + " --server ftp://x").expect_refusal("http");
  folder.write("file", "");
  Program(kavendor + " --data " + folder / "file/data").expect_refusal("cannot write to the data folder");

  Program(fmt::format("cp -r {} {} {}", kavendor, Program::built("assets"), folder / "")).exit_code();
  std::filesystem::remove(folder / "assets/art/dam.svg");
  Program(folder / "kavendor").expect_refusal("missing asset");
}

TEST_F(Programs, TheDriverAnswersEachLineWithJson) {
  folder.write("script", "frames 2\nget money profile_name city_0_10_1\ntap home_market\nkey T\nback\ntap exit_ok\n");
  Program drive(fmt::format("{} --data {} --seed 1 --edition operator < {}", Program::built("kavendor-drive"),
                            folder / "data", folder / "script"));
  EXPECT_EQ(drive.line(),
            R"({"ok":true,"room":"room_home","message":"","message2":"","dialog":"","ended":false,"value":null})"
            "\n");
  EXPECT_THAT(drive.line(), testing::ContainsRegex(R"("value":\[50000\.009[0-9]*,"",0\])"));
  EXPECT_THAT(drive.line(), testing::AllOf(HasSubstr(R"("ok":false)"), HasSubstr(R"("error":)")));
  drive.line();
  drive.line();
  EXPECT_THAT(drive.line(), HasSubstr(R"("ended":true)"));
  EXPECT_EQ(drive.exit_code(), 0);
}

class RealWindow : public Programs {
 protected:
  ~RealWindow() override { screen_.stop(SIGTERM); }

  // The window is made twice as wide as the game at 0.75, so that a click has to pass the scaling and the black bars.
  void click_through(std::initializer_list<Point> points, double pause) {
    folder.write(kSaveFile, signed_save(free_game()));
    // The display's libraries keep memory to the end, which is no leak of ours.
    window.emplace(fmt::format("{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0 {} --data {}",
                               on_screen_, kavendor, folder / ""));
    act("", 3 * pause);
    act("windowmove %1 0 0 windowsize %1 720 600", pause);
    for (const Point p : points)
      act(fmt::format("mousemove --window %1 {} {} click 1", 180 + p.x * 0.75, p.y * 0.75), pause);
  }

  std::optional<Program> window;

 private:
  void act(const std::string& action, double pause) {
    Program(fmt::format("{} timeout 60 xdotool search --sync --onlyvisible --name Kavendor {} sleep {}", on_screen_,
                        action, pause))
        .exit_code();
  }

  Program screen_{"Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset"};
  std::string on_screen_ = fmt::format("env DISPLAY=:{}", std::stoi(screen_.line()));
};

TEST_F(RealWindow, AClickedBuildIsInTheSaveAndClosingSaves) {
  const auto built = [&] { return saved().city[Region::north][10][1] > 0; };
  // A busy machine may run two clicks together; the game is then started afresh and played more slowly.
  for (const double pause : {0.3, 1.0, 3.0, 9.0}) {
    window.reset();
    click_through({{360, 760}, {360, 140}, {360, 360}, {360, 140}, {420, 340}, {380, 680}}, pause);
    if (built()) break;
  }
  EXPECT_TRUE(built());

  const double money = saved().money;
  EXPECT_EQ(window->stop(SIGTERM), 0);
  EXPECT_GT(saved().money, money);
}

}  // namespace
}  // namespace kavendor
