/*
 * Loads and saves the signed record, carrying along the keys that this version does not know.
 * load() opens the object and remembers the foreign keys and the file's signature. save() relies
 * on both: a signature that differs from the remembered one makes it read the foreign keys again
 * before it writes. replace_with() and sc_backup_save() copy bytes over a file once usable() has
 * accepted them.
 */
#include "state/saves.h"

#include "state/fields.h"

namespace kavendor {

bool Saves::write_new_game() {
  return files_.write({kSaveFile}, sc_save_data(key_, encode_save_map(new_game(clock_.now()), {}, Keys::of_new_game)));
}

std::variant<SavedState, LoadError> Saves::load() {
  // Closed first, so that after a failed load save() refuses to write.
  close();
  const bool missing = !files_.exists(kSaveFile);
  const std::string bytes = files_.read(missing ? stand_in() : kSaveFile).value_or("");
  auto loaded = sc_load_data(key_, bytes, clock_.now());
  if (const auto* error = std::get_if<LoadError>(&loaded)) return *error;

  // Should this fail, the first save that succeeds makes up for it.
  if (missing) std::ignore = files_.write({kSaveFile}, bytes);
  auto& map = std::get<SaveMap>(loaded);
  foreign_ = std::move(map.foreign);
  remember(bytes);
  open_ = true;
  return std::move(map.state);
}

bool Saves::save(const SavedState& state) {
  if (!open_) return false;

  // The file is read back for keys that something else has added. Decoding it is only worth it when it has changed.
  if (const std::string before = files_.read(kSaveFile).value_or(""); !is_known(before)) {
    // A file that is not usable leaves the foreign keys of the last good read in place.
    if (std::optional<SaveMap> changed = usable(before)) foreign_ = std::move(changed->foreign);
  }

  const std::string bytes = sc_save_data(key_, encode_save_map(state, foreign_));
  std::vector names{kSaveFile};
  // usable() refuses a record whose xp_next is 0, so such a record must not overwrite a good
  // backup.
  if (state.xp_next != 0) names.push_back(kBackupFile);
  if (!files_.write(names, bytes)) return false;
  remember(bytes);
  return true;
}

std::optional<std::string> Saves::sound_file(std::string_view name) const {
  const std::optional<std::string> bytes = files_.read(name);
  return bytes && usable(*bytes) ? bytes : std::nullopt;
}

void Saves::sc_backup_save() {
  if (files_.read(kBackupFile) == files_.read(kSaveFile)) return;
  if (const std::optional<std::string> bytes = sound_file()) std::ignore = files_.write({kBackupFile}, *bytes);
}

bool Saves::sc_backup_load() { return replace_with(files_.read(kBackupFile).value_or("")); }

bool Saves::replace_with(std::string_view bytes) {
  if (!usable(bytes) || !files_.write({kSaveFile}, bytes)) return false;
  // The running game still holds the old record, and closing keeps its next save() from
  // overwriting the new bytes.
  close();
  return true;
}

std::optional<SaveMap> Saves::usable(std::string_view bytes) const {
  auto loaded = sc_load_data(key_, bytes, clock_.now());
  auto* const map = std::get_if<SaveMap>(&loaded);
  if (map == nullptr || map->state.xp_next == 0) return std::nullopt;
  return std::move(*map);
}

bool Saves::is_known(std::string_view bytes) const { return bytes.ends_with(known_signature_); }

// Needs at least kSignatureSize bytes, or the subtraction wraps around. Both callers pass bytes
// that end in a signature.
void Saves::remember(std::string_view bytes) { known_signature_ = bytes.substr(bytes.size() - kSignatureSize); }

}  // namespace kavendor
