// A server on loopback that says exactly what a test tells it to, well or badly, and keeps every request as it came.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kavendor {

class ScriptedServer {
 public:
  // The raw bytes to send before closing: none drop the connection, and no value leaves it hanging.
  using Reply = std::optional<std::string>;

  // The script gets each request whole, on the server's thread.
  explicit ScriptedServer(std::function<Reply(const std::string& request)> script);
  ~ScriptedServer();

  static std::string reply(std::string_view body, int status = 200);

  const std::string& address() const { return address_; }

  // The requests so far that hold `part`.
  std::vector<std::string> requests(std::string_view part = "") const;

 private:
  void serve();

  std::function<Reply(const std::string&)> script_;
  int socket_;
  std::string address_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace kavendor
