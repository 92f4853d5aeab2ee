// kavendor-server: serves the game until it is told to stop, or grants one reward.
#include <fmt/core.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "server/database.h"
#include "server/server.h"

namespace kavendor {
namespace {

struct Options {
  std::string file;
  std::string host = "127.0.0.1";
  std::vector<int> ports{8080, 8081};  // The game asks for account ids on 8081 unless told otherwise.
  std::string name;
  std::string kind;
  std::string amount;  // As text, because CLI11 would read a leading 0 as octal.
};

void serve(const Options& options) {
  // Blocked before any thread starts, so that all inherit it and only the wait below sees them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  Database database(options.file);
  Server server(database);
  std::string addresses;  // Printed only once every port is had.
  for (const int port : options.ports) addresses += fmt::format("Listening on {}\n", server.listen(options.host, port));
  fmt::print("{}", addresses);
  std::fflush(stdout);

  int received = 0;
  sigwait(&stop_signals, &received);
}

// 0, which no grant accepts, for anything but a whole number.
std::int64_t read_amount(std::string_view digits) {
  std::int64_t amount = 0;
  return std::from_chars(digits.begin(), digits.end(), amount).ptr == digits.end() ? amount : 0;
}

void grant(const Options& options, RewardKind kind) {
  if (!std::filesystem::exists(options.file)) throw std::runtime_error("there is no database " + options.file);
  const std::int64_t amount = read_amount(options.amount);
  switch (Database(options.file).grant(options.name, kind, amount)) {
    case GrantResult::granted: fmt::print("Granted {} {} to {}\n", amount, options.kind, options.name); break;
    case GrantResult::unknown_name: throw std::runtime_error(fmt::format("no player is named \"{}\"", options.name));
    case GrantResult::bad_amount:
      throw std::runtime_error(
          fmt::format("the amount must be a multiple of {0}, from {0} to {1}", kRewardStep, kMaxReward));
  }
}

int run(int argc, char** argv) {
  const std::map<std::string, RewardKind> kinds{
      {"money", RewardKind::money}, {"income", RewardKind::income}, {"credit", RewardKind::credit}};

  Options options;
  CLI::App app("Kavendor's leaderboard, rewards, time away and cloud saves.", "kavendor-server");
  app.add_option("--db", options.file, "The database; created if it is missing")->type_name("FILE")->required();
  app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
  app.add_option("--port", options.ports, "A port to listen on, 0 for a free one; may be repeated")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  CLI::App* const granting = app.add_subcommand("grant", "Grant a reward, also while a server runs on the database");
  granting->add_option("NAME", options.name, "The player's leaderboard name")->required();
  granting->add_option("KIND", options.kind, "Money, a raise of the hourly incomes, or free-purchase credit")
      ->check(CLI::IsMember(kinds))
      ->required();
  granting->add_option("AMOUNT", options.amount, "A positive multiple of 1000")->required();
  CLI11_PARSE(app, argc, argv);

  umask(S_IRWXG | S_IRWXO);  // The database holds profiles and account ids.
  if (granting->parsed()) {
    grant(options, kinds.at(options.kind));
  } else {
    serve(options);
  }
  return 0;
}

}  // namespace
}  // namespace kavendor

int main(int argc, char** argv) {
  try {
    return kavendor::run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kavendor-server: %s\n", error.what());
    return 1;
  }
}
