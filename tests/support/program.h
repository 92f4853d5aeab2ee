#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

#include "engine/interface.h"

namespace kavendor {

// A running shell command, with both of its outputs in one pipe. It is killed if it outlives this object.
class Program : public Interface {
 public:
  explicit Program(const std::string& command);
  ~Program() override;

  // The quoted path of one of the project's programs.
  static std::string built(std::string_view name);

  // Empty once the program has ended.
  std::string line();

  // Both wait for the end; -1 stands for death by a signal.
  int exit_code();
  int stop(int signal);

  // Expects one line that holds `reason`, and exit code 1.
  void expect_refusal(const std::string& reason);

 private:
  std::FILE* output_;
  pid_t pid_;
};

}  // namespace kavendor
