#pragma once

namespace kavendor {

// The base of everything that is used through a reference: destroyed virtually, never copied.
class Interface {
 public:
  Interface() = default;
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface() = default;
};

}  // namespace kavendor
