// The game's private storage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interface.h"

namespace kavendor {

class Files : public Interface {
 public:
  virtual bool exists(std::string_view name) const = 0;
  virtual std::optional<std::string> read(std::string_view name) const = 0;

  // Puts the same bytes into each of the files, so that they outlast a power cut. Whenever the game stops, each file
  // is whole, old or new; when the bytes cannot be stored, all stay as they were.
  [[nodiscard]] virtual bool write(const std::vector<std::string_view>& names, std::string_view bytes) = 0;

  // For what is cheap to lose: replaces the file whole, without waiting for the disk and without telling of failure.
  virtual void jot(std::string_view name, std::string_view bytes) = 0;

  virtual void remove(std::string_view name) = 0;
  virtual void create_folder(std::string_view path) = 0;
};

}  // namespace kavendor
