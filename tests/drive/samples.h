// Games to start from, and a folder to keep them in, for tests and benchmarks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/interface.h"
#include "state/game_state.h"

namespace kavendor {

// Noon of a day in June, so that nothing seasonal is on offer.
inline constexpr double kSummerNoon = 1'781'956'800;

// A new country past the tutorial, whose player will not be asked for a rating.
GameState free_game();

// Every kind at level 99 in every region, and amounts of 15 digits.
GameState largest_game();

// The bytes of a save file, under the build's key.
std::string signed_save(const SavedState& state);

// Removed with all that it holds.
class TempFolder : public Interface {
 public:
  TempFolder();
  ~TempFolder() override;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ / name; }
  std::optional<std::string> read(std::string_view name) const;
  void write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

}  // namespace kavendor
