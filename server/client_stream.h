// One client's connection, for the HTTP library to read and write. Unlike the library's own it is bounded in bytes
// and in time as a whole, so that no client can fill the memory or keep a thread, and it gives up when told to stop.
#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <span>
#include <string>

namespace kavendor {

class ClientStream final : public httplib::Stream {
 public:
  // Takes the socket over. Reading fails beyond `allowed_bytes`.
  ClientStream(int socket, std::size_t allowed_bytes, const std::atomic<bool>& stopping);
  ClientStream(const ClientStream&) = delete;
  ClientStream& operator=(const ClientStream&) = delete;
  ~ClientStream() override;

  void allow_more(std::size_t bytes) { bytes_left_ += bytes; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* bytes, std::size_t size) override;
  ssize_t write(const char* bytes, std::size_t size) override;
  int socket() const override { return socket_; }

  // No page asks who is calling.
  void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}

 private:
  bool wait_for(short event) const;

  int socket_;
  std::size_t bytes_left_;
  const std::atomic<bool>& stopping_;
  std::chrono::steady_clock::time_point deadline_;
  std::array<char, 16384> buffer_{};  // The library reads a request's head one byte at a time.
  std::span<const char> unread_;
};

}  // namespace kavendor
