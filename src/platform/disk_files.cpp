/*
 * Keeps named files in one folder, locked for the life of the object. New contents go to a .tmp
 * file next to the target and replace it by a rename, so a name holds either its old bytes or its
 * new ones. write also flushes to disk, before and after the renames; jot skips that, so its last
 * change can be lost in a power cut.
 */
#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace kavendor {
namespace {

namespace fs = std::filesystem;

// Succeeds only when no bytes are left and close reports no error, since some file systems tell of
// a failed write that late. A single write may take just part of the bytes, hence the loop.
bool write_file(const fs::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(written);
  }
  sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE);  // The disk can start on it while the next file is written.
  return close(file) == 0 && bytes.empty();
}

// fsync works on the file, not on the descriptor, so it also covers what write_file wrote through
// one since closed.
bool flush_file(const fs::path& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool flushed = fsync(file) == 0;
  return close(file) == 0 && flushed;
}

}  // namespace

DiskFiles::DiskFiles(fs::path folder) : folder_(std::move(folder)) {
  std::signal(SIGXFSZ, SIG_IGN);  // A limit on file size should fail the write, not kill the game.

  std::error_code error;
  fs::create_directories(folder_, error);
  if (!error && access(folder_.c_str(), W_OK) == 0) descriptor_ = open(folder_.c_str(), O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw std::runtime_error("cannot write to the data folder " + folder_.string() + ": " + reason);
  }

  // Only EWOULDBLOCK means another holder; where the file system cannot lock, the game goes on
  // without a lock.
  const bool taken = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  const bool writable = !taken && write_file(folder_ / "probe.tmp", "");
  if (!writable) {
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    close(descriptor_);
    throw std::runtime_error((taken ? "another game is using the data folder " : "cannot write to the data folder ") +
                             folder_.string());
  }
  fs::remove(folder_ / "probe.tmp", error);
}

DiskFiles::~DiskFiles() { close(descriptor_); }

bool DiskFiles::exists(std::string_view name) const {
  // A file that cannot be examined counts as there, so that nobody starts afresh over it.
  std::error_code error;
  return fs::status(folder_ / name, error).type() != fs::file_type::not_found;
}

std::optional<std::string> DiskFiles::read(std::string_view name) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(folder_ / name, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(folder_ / name, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool DiskFiles::write(const std::vector<std::string_view>& names, std::string_view bytes) {
  return replace(names, bytes, true);
}

void DiskFiles::jot(std::string_view name, std::string_view bytes) { replace({name}, bytes, false); }

// Every new file is complete on disk before the first old one is given up.
bool DiskFiles::replace(const std::vector<std::string_view>& names, std::string_view bytes, bool durably) {
  const auto staged = [&](std::string_view name) { return (folder_ / name).concat(".tmp"); };
  std::error_code error;
  const auto stage = [&](std::string_view name) {
    // A rename onto a directory would fail, so that is refused here, before any name is replaced.
    return !fs::is_directory(folder_ / name, error) && write_file(staged(name), bytes);
  };
  const auto flush = [&](std::string_view name) { return !durably || flush_file(staged(name)); };
  const auto commit = [&](std::string_view name) {
    return rename(staged(name).c_str(), (folder_ / name).c_str()) == 0;
  };

  // Each stage covers all names before the next begins: for a and b, both .tmp files are written,
  // then flushed, then renamed. If renaming b fails, a already has the new bytes though the result
  // is false.
  if (!std::ranges::all_of(names, stage) || !std::ranges::all_of(names, flush) || !std::ranges::all_of(names, commit)) {
    for (const std::string_view name : names) unlink(staged(name).c_str());
    return false;
  }
  // Makes the renames themselves last through a power cut; flushing the files did not cover the
  // folder's entries.
  if (durably) fsync(descriptor_);
  return true;
}

void DiskFiles::remove(std::string_view name) { unlink((folder_ / name).c_str()); }

void DiskFiles::create_folder(std::string_view path) {
  std::error_code ignored;
  fs::create_directories(folder_ / path, ignored);
}

}  // namespace kavendor
