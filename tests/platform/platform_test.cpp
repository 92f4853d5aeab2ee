/*
 * Checks the parts that touch the real system: files on disk, HTTP through curl, and the device's
 * view of the network. Failures are brought about for real, with a file size limit, a blocked
 * path, or servers that stay silent or break off. The last tests play a whole game to see how the
 * clock, the prompt and the message box act on running frames.
 */
#include <sys/resource.h>

#include "platform/curl_http.h"
#include "platform/disk_files.h"
#include "platform/system.h"
#include "support/scenario.h"
#include "support/scripted_server.h"
#include "text/persian.h"

namespace kavendor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DiskFiles, AFailedWriteLeavesEveryFileAsItWas) {
  const TempFolder folder;
  DiskFiles files(folder.path());
  ASSERT_TRUE(files.write({"a", "b"}, "old"));

  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Lowers only the soft limit, which a process may raise again up to the hard one. Four bytes
  // leave room for "old" but not for the longer text.
  const rlimit tight{4, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = files.write({"a", "b"}, "longer than the disk has room for");
  // Restored before anything is checked, because the limit holds for the whole process, including
  // a test log written to a file.
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(written);

  // A folder blocks the second temporary file after the first could be written. Both files must
  // keep their text, so neither may be replaced before all temporary files are complete, and a.tmp
  // has to be cleared away.
  std::filesystem::create_directory(folder / "b.tmp");
  EXPECT_FALSE(files.write({"a", "b"}, "new"));
  EXPECT_EQ(files.read("a"), "old");
  EXPECT_EQ(files.read("b"), "old");
  EXPECT_FALSE(files.exists("a.tmp"));
}

TEST(DiskFiles, OneGameHoldsAFolderAtATime) {
  const TempFolder folder;
  std::optional<DiskFiles> first(folder.path());
  EXPECT_THAT([&] { DiskFiles second(folder.path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game")));
  // Destroying the first holder gives the folder free, so the same process can open it again.
  first.reset();
  EXPECT_NO_THROW(DiskFiles second(folder.path()));
}

class HttpTest : public testing::Test {
 protected:
  HttpTest() { device.connected = true; }

  // Sends one request and waits for it to end. Exactly one answer must come, whether the request
  // succeeded or failed, and it must bear the id that send returned.
  HttpAnswer fetch(const HttpRequest& request) {
    const RequestId id = http.send(request);
    http.finish();
    const std::vector<HttpAnswer> answers = http.poll();
    EXPECT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).id, id);
    return answers.at(0);
  }

  TempFolder folder;
  DiskFiles files{folder.path()};
  FakeDevice device;
  // Declared last because it uses the device and the files, which must be built before it and
  // outlive it. The small limits make silence and oversized answers quick to test.
  CurlHttp http{device, files, {.silent_time = std::chrono::seconds(2), .answer_bytes = 100}};
};

TEST_F(HttpTest, PostsBytesAndStoresFiles) {
  const ScriptedServer server([](const std::string&) { return ScriptedServer::reply("fine"); });
  // The length is given because the constructor would otherwise stop at the zero byte. The request
  // must end with all three bytes after the blank line.
  const std::string body("a\0b", 3);
  const HttpAnswer posted =
      fetch({.url = server.address(), .method = HttpRequest::Method::post, .headers = {"X-Note: 1"}, .body = body});
  EXPECT_TRUE(posted.ok());
  EXPECT_EQ(posted.text, "fine");
  EXPECT_THAT(server.requests("X-Note: 1").at(0), EndsWith("\r\n\r\n" + body));

  EXPECT_TRUE(fetch({.url = server.address(), .store_as = "got"}).ok());
  EXPECT_EQ(folder.read("got"), "fine");
}

TEST_F(HttpTest, EveryFailureIsAnsweredAndStoresNothing) {
  // In turn: silence, a closed connection, 3 bytes where 9 were promised, and 101 bytes against
  // the limit of 100. None may leave a file behind, not even a partial one.
  const std::vector<ScriptedServer::Reply> replies{std::nullopt, "", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
                                                   ScriptedServer::reply(std::string(101, 'x'))};
  for (const auto& reply : replies) {
    const ScriptedServer server([&](const std::string&) { return reply; });
    EXPECT_NE(fetch({.url = server.address(), .store_as = "got"}).status, 0) << reply.value_or("hanging");
  }
  EXPECT_FALSE(files.exists("got"));

  folder.write("secret", "1");
  // The file exists and can be read, so the failure must come from refusing the file scheme.
  EXPECT_NE(fetch({.url = "file://" + folder / "secret"}).status, 0);

  const ScriptedServer server([](const std::string&) { return ScriptedServer::reply("fine"); });
  device.connected = false;
  EXPECT_FALSE(fetch({.url = server.address()}).ok());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTest, ARequestOfTheLastFrameStillLeaves) {
  const ScriptedServer server([](const std::string&) { return ScriptedServer::reply(""); });
  // The client is a temporary and is destroyed at the end of this statement, so its destructor has
  // to let the request leave first.
  CurlHttp(device, files).send({.url = server.address() + "/last"});
  fetch({.url = server.address()});  // The server takes its requests in turn.
  EXPECT_EQ(server.requests("/last").size(), 1);
}

TEST(DesktopDevice, NeedsNoNetworkForAServerOnLoopback) {
  for (const char* url : {"http://127.0.0.1:8080", "https://127.8.0.2/x", "http://LocalHost", "http://[::1]:80"}) {
    EXPECT_TRUE(is_on_loopback(url)) << url;
  }
  // These have a loopback look without being one: 127 stands at the wrong end, the address is just
  // the start of a longer name, or localhost is a user name before the @. The last has no host at
  // all.
  for (const char* url : {"http://10.0.0.127", "http://127.0.0.1.example", "http://localhost@example.org", "http://"}) {
    EXPECT_FALSE(is_on_loopback(url)) << url;
  }
  EXPECT_TRUE(DesktopDevice("http://localhost").is_connected());
  EXPECT_FALSE(DesktopDevice("").is_connected());
}

using Desktop = Scenario;

TEST_F(Desktop, TheMinuteCounterOutlivesALaunchAndIgnoresAClockSetBack) {
  GameState earning = free_game();
  earning.income_money = 60'000;
  start(earning);
  // 60,000 an hour is 1000 a minute, and the country starts with 50,000. Ten full minutes bring it
  // to 60,000, while the odd 59 seconds pay nothing.
  launch(10 * 60 + 59);
  EXPECT_NEAR(state().money, 60'000, 1);
  launch(-3600);
  EXPECT_EQ(state().message, "");
  EXPECT_NEAR(state().money, 60'000, 1);
}

TEST_F(Desktop, APromptTakesAllKeysAndHoldsTheFrames) {
  GameState learning = free_game();
  learning.tutorial = 4;
  start(learning);
  std::string answer;
  const auto ask = [&] { game->game().dialogs.prompt("نام", "سار", [&](const std::string& text) { answer = text; }); };
  const double money = state().money;

  ask();
  // The line break is dropped from the typed text, and backspace then removes the t, which leaves
  // سارا. The T key itself must not reach the game, as the unchanged tutorial step shows.
  game->step({.keys = {Key::t}, .typed = "ا\nt"});
  game->step({.keys = {Key::backspace}});
  EXPECT_TRUE(shows("سارا"));
  EXPECT_EQ(state().money, money);
  game->step({.keys = {Key::enter, Key::t}});
  EXPECT_EQ(answer, "سارا");
  EXPECT_EQ(state().tutorial, 4);

  ask();
  game->step({.typed = "x"});
  // Going back answers with the text the prompt opened with, not with the typed x, and the game
  // must not take the same key as a wish to leave.
  game->back();
  EXPECT_EQ(answer, "سار");
  EXPECT_EQ(reachable("exit_ok"), 0);
}

TEST_F(Desktop, ABoxThatDoesNotBlockShowsItsLinesInOrderWhileTheGameRunsOn) {
  start();
  // The same box is asked for twice, and one tap at the end must leave no dialog.
  for (int twice = 0; twice < 2; ++twice) game->game().dialogs.box("سوم#دوم#بخش شمالی");
  const double money = state().money;
  game->at({40, 760});
  EXPECT_EQ(game->room(), "room_home");
  EXPECT_GT(state().money, money);

  const std::vector<DrawnText> texts = game->texts();
  const auto last = texts.rbegin();
  // Parts between # are given from the bottom line to the top one, so the last part has the
  // smallest y. It is also drawn first, three texts from the end.
  EXPECT_EQ(last[2].text, sc_persian("بخش شمالی"));
  EXPECT_EQ(last[0].text, sc_persian("سوم"));
  EXPECT_LT(last[2].area.y, last[0].area.y);
  game->at({240, 511});
  EXPECT_EQ(game->dialog(), "");
}

}  // namespace
}  // namespace kavendor
