#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string>

namespace kavendor {

// Writes one line to the debug output: each value followed by a blank.
template <class... Values>
void log(const Values&... values) {
  const std::string line = (fmt::format("{} ", values) + ... + "\n");
  std::fputs(line.c_str(), stderr);
}

}  // namespace kavendor
