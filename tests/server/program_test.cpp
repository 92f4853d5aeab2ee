/*
 * Runs the built server as a separate process and checks its output, its exit code and its answers
 * over HTTP. A run prints one line for each port it listens on, and these lines give the addresses
 * for the requests. Tests start several runs on one database file to see what outlasts a process
 * and what a second process may do beside it.
 */
#include <csignal>
#include <fstream>

#include "fixture.h"
#include "server/sql.h"
#include "support/program.h"

namespace kavendor {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class ServerRun : public Program {
 public:
  // The quotes keep an empty database path as an argument of its own.
  ServerRun(const std::string& database, const std::string& arguments)
      : Program(fmt::format("{} --db '{}' {}", built("kavendor-server"), database, arguments)) {}

  // Reads the next line of output, so it has to be called once for each port. The line break at
  // the end is left out of the address.
  Caller caller() {
    const std::string text = line();
    EXPECT_THAT(text, MatchesRegex("Listening on http://127\\.0\\.0\\.1:[0-9]+\n"));
    const std::size_t start = text.find("http://");
    return {text.substr(start, text.size() - start - 1)};
  }
};

void expect_refusal(const std::string& database, const std::string& arguments, const std::string& reason) {
  SCOPED_TRACE(database + " " + arguments);
  ServerRun(database, arguments).expect_refusal(reason);
}

std::string port_of(const Caller& caller) { return caller.address.substr(caller.address.rfind(':') + 1); }

TEST(ServerProgram, ServesEveryPortKeepsWhatItAnsweredAndStopsOnASignal) {
  const TempFolder folder;
  ServerRun first(folder / "db", "--port 0 --port 0");
  const Caller game = first.caller();
  // The id comes from the second port and is used on the first, as both serve the same database.
  const std::string id = first.caller().new_id();
  EXPECT_EQ(game.upload(id, "save"), "success");
  EXPECT_EQ(game.enrol("sara", id), "0");
  // This signal cannot be caught, so whatever was answered must already be stored.
  first.stop(SIGKILL);

  for (const int signal : {SIGTERM, SIGINT}) {
    // Takes the same port again, which lets the old address in game reach the new process.
    ServerRun again(folder / "db", "--port " + port_of(game));
    EXPECT_EQ(again.caller().download(id), "save");
    EXPECT_EQ(game.rank("sara"), "1");
    EXPECT_EQ(again.stop(signal), 0);
  }
}

TEST(ServerProgram, SaysInOneLineWhyItCannotStart) {
  const TempFolder folder;
  ServerRun running(folder / "db", "--port 0");
  // The first port could be opened, but one that is taken is enough to refuse the start.
  expect_refusal(folder / "db", "--port 0 --port " + port_of(running.caller()), "already in use");

  std::ofstream(folder / "text") << std::string(1000, 'x');
  sql::Connection(folder / "foreign").run("CREATE TABLE recipes (name)");
  // Text instead of a database, a database with other tables, a folder that does not exist and an
  // empty path.
  for (const std::string& file : {folder / "text", folder / "foreign", folder / "missing/db", std::string()}) {
    expect_refusal(file, "--port 0", "cannot use the database");
  }
}

TEST(ServerProgram, GrantsBesideARunningServer) {
  const TempFolder folder;
  ServerRun running(folder / "db", "--port 0");
  const Caller game = running.caller();
  game.enrol("Sara K");

  expect_refusal(folder / "typo", "grant 'Sara K' money 1000", "no database");
  // A grant needs the full name; the first word of it finds nobody.
  expect_refusal(folder / "db", "grant Sara money 1000", "no player");
  for (const std::string amount :
       {"0", "-1000", "1500", "01750", "1000.5", "9000000000001000", "99999999999999999000"}) {
    expect_refusal(folder / "db", "grant 'Sara K' money " + amount, "multiple of 1000");
  }
  for (const std::string reward : {"money 1000", "income 2000", "credit 3000"}) {
    ServerRun granting(folder / "db", "grant 'Sara K' " + reward);
    EXPECT_THAT(granting.line(), HasSubstr("Granted"));
    EXPECT_EQ(granting.exit_code(), 0);
  }
  // The running server sees what another process granted, and the refused grants have added
  // nothing.
  EXPECT_EQ(game.by_name("reward.php?", "Sara K"), "1000");
  EXPECT_EQ(game.by_name("reward2.php?", "Sara K"), "2000");
  EXPECT_EQ(game.by_name("reward3.php?", "Sara K"), "3000");
}

}  // namespace
}  // namespace kavendor
