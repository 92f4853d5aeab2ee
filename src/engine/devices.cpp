/*
 * Turns the clock's seconds into a local month; `tm_mon` counts from 0.
 */
#include "engine/devices.h"

#include <ctime>

namespace kavendor {

int Clock::month() const {
  const auto time = static_cast<std::time_t>(now());
  std::tm local{};
  localtime_r(&time, &local);
  return local.tm_mon + 1;
}

}  // namespace kavendor
