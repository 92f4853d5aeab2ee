// The companion server: answers the game over HTTP, on threads of its own, until it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/database.h"

namespace kavendor {

class Server {
 public:
  // The database must outlive the server.
  explicit Server(Database& database);
  ~Server();

  // Serves every path on one more port, a free one for 0, and returns its address: "http://127.0.0.1:8080".
  // Throws std::runtime_error when the port cannot be had.
  std::string listen(const std::string& host, int port);

 private:
  class Listener;

  Database& database_;
  std::vector<std::unique_ptr<Listener>> listeners_;
};

}  // namespace kavendor
