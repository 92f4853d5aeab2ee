// The save file and its backup copy in the game's private storage.
#pragma once

#include <string>
#include <string_view>

#include "engine/devices.h"
#include "state/signature.h"

namespace kavendor {

inline constexpr std::string_view kSaveFile = "NewData.json";
inline constexpr std::string_view kBackupFile = "backup.json";
inline constexpr std::string_view kLegacyFile = "data.json";

class Saves {
 public:
  Saves(Files& files, const Clock& clock, std::string key) : files_(files), clock_(clock), key_(std::move(key)) {}

  bool exist() const { return files_.exists(kSaveFile) || files_.exists(stand_in()); }
  [[nodiscard]] bool write_new_game();

  // Reads the save file. A missing one is made from a sound backup copy or, failing that, from the legacy file.
  // Success opens the file for saving.
  std::variant<SavedState, LoadError> load();

  // Nothing may be saved before a record has been read, nor once the file has been replaced under it.
  bool open() const { return open_; }
  void close() { open_ = false; }

  // Writes the save file and the backup copy; on failure both stay as they were.
  [[nodiscard]] bool save(const SavedState& state);

  // The bytes of the file, provided that a game can start from them.
  std::optional<std::string> sound_file(std::string_view name = kSaveFile) const;

  // Refreshes the backup copy, unless the save file has been spoilt from outside.
  void sc_backup_save();

  // Puts the backup copy, or other bytes, in place of the save file, provided that a game can start from them.
  // After that the whole game has to restart.
  [[nodiscard]] bool sc_backup_load();
  [[nodiscard]] bool replace_with(std::string_view bytes);

 private:
  std::string_view stand_in() const { return sound_file(kBackupFile) ? kBackupFile : kLegacyFile; }
  std::optional<SaveMap> usable(std::string_view bytes) const;
  bool is_known(std::string_view bytes) const;
  void remember(std::string_view bytes);

  Files& files_;
  const Clock& clock_;
  std::string key_;
  bool open_ = false;
  ForeignKeys foreign_;
  std::string known_signature_;  // Of the save file as this game last read or wrote it.
};

}  // namespace kavendor
