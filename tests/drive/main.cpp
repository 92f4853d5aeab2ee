// kavendor-drive: reads one command a line and answers each with one line of JSON. See README.md beside this file.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "platform/system.h"

namespace kavendor {
namespace {

int run(int argc, char** argv) {
  // The present time is only the default; --now overwrites it during parsing.
  DriveOptions options{.now = SystemClock().now()};
  std::string server;
  std::string login;
  std::string edition;
  CLI::App parser("Plays Kavendor without a window");
  parser.add_option("--data", options.data, "The game's private storage")->required();
  parser.add_option("--seed", options.seed, "Fixes every random draw");
  parser.add_option("--now", options.now, "The time of the launch, in seconds since 1970");
  parser.add_option("--server", server, "Stands for all the servers; without it the device is not connected");
  parser.add_option("--login", login)->check(CLI::IsMember({"offline", "online"}));
  parser.add_option("--edition", edition)->check(CLI::IsMember({"store", "operator"}));
  parser.add_option("--scale", options.scale, "Pixels to a unit of the screen")->check(CLI::Range(0.25, 8.0));
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // CLI11 reports a request for help as an exception too; exit() prints the text and returns 0.
    // Real parsing errors are not caught here and reach main().
    return parser.exit(help);
  }
  options.settings.use_server(server);
  // Login and edition are set after use_server(), and only if given, so that otherwise the
  // settings keep what they had.
  if (!login.empty()) options.settings.login = login == "online" ? Login::online : Login::offline;
  if (!edition.empty()) options.settings.edition = edition == "operator" ? Edition::operator_ : Edition::store;

  Driver driver(options);
  // std::endl flushes each reply, so a program at the other end of a pipe can read it before it
  // sends its next command. A failed command is answered like the others and the loop goes on.
  for (std::string line; std::getline(std::cin, line);) std::cout << run_command(driver, line) << std::endl;
  return 0;
}

}  // namespace
}  // namespace kavendor

int main(int argc, char** argv) {
  // What run() throws, such as a wrong option or a game that cannot be set up, becomes one line on
  // stderr and exit code 1.
  try {
    return kavendor::run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "kavendor-drive: " << error.what() << '\n';
    return 1;
  }
}
