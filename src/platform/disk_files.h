// Private storage in a folder, which one running game holds at a time.
#pragma once

#include <filesystem>

#include "engine/files.h"

namespace kavendor {

class DiskFiles : public Files {
 public:
  // Throws when the folder cannot be written or another game holds it.
  explicit DiskFiles(std::filesystem::path folder);
  ~DiskFiles() override;

  bool exists(std::string_view name) const override;
  std::optional<std::string> read(std::string_view name) const override;
  bool write(const std::vector<std::string_view>& names, std::string_view bytes) override;
  void jot(std::string_view name, std::string_view bytes) override;
  void remove(std::string_view name) override;
  void create_folder(std::string_view path) override;

 private:
  bool replace(const std::vector<std::string_view>& names, std::string_view bytes, bool durably);

  std::filesystem::path folder_;
  int descriptor_ = -1;  // Of the folder: carries the lock, and flushes its entries.
};

}  // namespace kavendor
