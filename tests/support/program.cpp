/*
 * Runs a command in a shell that prints its process id and then becomes the command through exec,
 * so the id stays right for signals. The constructor takes that first line; later reads get the
 * command's own output.
 */
#include "support/program.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <utility>

namespace kavendor {

Program::Program(const std::string& command)
    : output_(popen(fmt::format("echo $$; exec {} 2>&1", command).c_str(), "re")), pid_(std::stoi(line())) {}

Program::~Program() {
  if (output_ != nullptr) stop(SIGKILL);
}

std::string Program::built(std::string_view name) {
  return fmt::format("'{}'", std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string());
}

// The newline stays in the text, so a blank line differs from the end. Lines over 8191 characters
// come in pieces.
std::string Program::line() {
  std::array<char, 8192> text{};
  return std::fgets(text.data(), text.size(), output_) != nullptr ? text.data() : "";
}

int Program::exit_code() {
  while (!line().empty()) continue;  // A closed pipe would kill a program that still has something to say.
  // The null tells the destructor that nothing is left to kill or close.
  const int status = pclose(std::exchange(output_, nullptr));
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Program::stop(int signal) {
  kill(pid_, signal);
  return exit_code();
}

void Program::expect_refusal(const std::string& reason) {
  ASSERT_THAT(line(), testing::HasSubstr(reason));
  EXPECT_EQ(line(), "");
  EXPECT_EQ(exit_code(), 1);
}

}  // namespace kavendor
