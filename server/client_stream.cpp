#include "server/client_stream.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace kavendor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kMaxSilence{15};
constexpr std::chrono::minutes kMaxExchange{5};  // The largest save at under 10 kB a second.
constexpr int kStopCheckMilliseconds = 20;

}  // namespace

ClientStream::ClientStream(int socket, std::size_t allowed_bytes, const std::atomic<bool>& stopping)
    : socket_(socket), bytes_left_(allowed_bytes), stopping_(stopping), deadline_(Clock::now() + kMaxExchange) {}

ClientStream::~ClientStream() {
  ::shutdown(socket_, SHUT_RDWR);
  ::close(socket_);
}

bool ClientStream::is_readable() const { return !unread_.empty() || wait_for(POLLIN); }

bool ClientStream::is_writable() const { return wait_for(POLLOUT); }

ssize_t ClientStream::read(char* bytes, std::size_t size) {
  if (unread_.empty()) {
    if (bytes_left_ == 0 || !wait_for(POLLIN)) return -1;
    const ssize_t received = ::recv(socket_, buffer_.data(), std::min(buffer_.size(), bytes_left_), MSG_DONTWAIT);
    if (received <= 0) return received;
    bytes_left_ -= received;
    unread_ = std::span(buffer_).first(received);
  }
  const std::size_t count = std::min(size, unread_.size());
  std::ranges::copy(unread_.first(count), bytes);
  unread_ = unread_.subspan(count);
  return static_cast<ssize_t>(count);
}

ssize_t ClientStream::write(const char* bytes, std::size_t size) {
  // Whole or not at all, since the library does not always come back with the rest.
  for (std::size_t done = 0; done < size;) {
    if (!wait_for(POLLOUT)) return -1;
    const ssize_t sent = ::send(socket_, bytes + done, size - done, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0) return -1;
    done += sent;
  }
  return static_cast<ssize_t>(size);
}

// A stop ends only the waiting, so an answer that is ready still goes out.
bool ClientStream::wait_for(short event) const {
  const Clock::time_point limit = std::min(deadline_, Clock::now() + kMaxSilence);
  pollfd watched{.fd = socket_, .events = event};
  while (Clock::now() < limit) {
    const bool stopping = stopping_;
    if (::poll(&watched, 1, stopping ? 0 : kStopCheckMilliseconds) > 0) return true;
    if (stopping) break;
  }
  return false;
}

}  // namespace kavendor
