/*
 * Listens on a free loopback port and serves one connection after another on its own thread. Each
 * whole request goes to the script, is then recorded under the lock, and gets the script's bytes
 * as its answer. The destructor stops the accept loop, and connections left hanging are closed
 * then.
 */
#include "support/scripted_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace kavendor {
namespace {

// A request is whole once the head, its four closing bytes and the announced body are there: with
// the head's end at 100 and a length of 5, that takes 109 bytes. A length found only after the
// head counts as none.
bool is_whole(const std::string& request) {
  constexpr std::string_view kLength = "Content-Length: ";
  const std::size_t head_end = request.find("\r\n\r\n");
  if (head_end == std::string::npos) return false;
  const std::size_t length = request.find(kLength);
  const std::size_t body = length < head_end ? std::stoul(request.substr(length + kLength.size(), 20)) : 0;
  return request.size() >= head_end + 4 + body;
}

std::optional<std::string> read_request(int client) {
  const timeval patience{.tv_sec = 5};
  setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string request;
  std::array<char, 65536> buffer{};
  while (!is_whole(request)) {
    // Zero means the client closed, and a negative size includes five seconds of silence. Either
    // way the request is given up.
    const ssize_t size = recv(client, buffer.data(), buffer.size(), 0);
    if (size <= 0) return std::nullopt;
    request.append(buffer.data(), size);
  }
  return request;
}

}  // namespace

ScriptedServer::ScriptedServer(std::function<Reply(const std::string&)> script)
    : script_(std::move(script)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays zero, so the system picks a free one and getsockname reads it back.
  sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&place);
  socklen_t size = sizeof place;
  if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  address_ = fmt::format("http://127.0.0.1:{}", ntohs(place.sin_port));
  thread_ = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer() {
  // This wakes the thread from accept4. The socket is closed only after the join, while nothing
  // can still be using it.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

std::string ScriptedServer::reply(std::string_view body, int status) {
  return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::vector<std::string> ScriptedServer::requests(std::string_view part) const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> found = requests_;
  std::erase_if(found, [&](const std::string& request) { return request.find(part) == std::string::npos; });
  return found;
}

void ScriptedServer::serve() {
  std::vector<int> hanging;
  for (int client = 0; (client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    Reply answer = "";
    if (const std::optional<std::string> request = read_request(client)) {
      // The script runs before the lock is taken, so it may call requests() itself, but it won't
      // find the current request there.
      answer = script_(*request);
      const std::scoped_lock lock(mutex_);
      requests_.push_back(*request);
    }
    if (answer) {
      send(client, answer->data(), answer->size(), MSG_NOSIGNAL);
      close(client);
    } else {
      hanging.push_back(client);
    }
  }
  for (const int client : hanging) close(client);
}

}  // namespace kavendor
