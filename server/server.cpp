#include "server/server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "server/client_stream.h"
#include "server/routes.h"

namespace kavendor {
namespace {

// A thread mostly waits for its client, so there are far more than cores.
constexpr std::size_t kThreadsPerPort = 64;

// The library keeps every header, and a short one at twenty times its size.
constexpr std::size_t kMaxHeadBytes = 32 << 10;

// With room to read an upload that is too large to its end, so that its sender gets to see the refusal.
constexpr std::size_t kMaxBodyBytes = 2 * kMaxUploadBytes;

// The library's default is SO_REUSEPORT, under which a second server would silently share the port.
void reuse_address(int socket) {
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The game uses neither, and through either a small request could take any amount of memory.
void ignore_ranges_and_compression(httplib::Request& request) {
  request.ranges.clear();
  request.headers.erase("Content-Encoding");
}

std::string bind_failure(int error) {
  const bool from_bind = error == EADDRINUSE || error == EADDRNOTAVAIL || error == EACCES;
  return from_bind ? std::generic_category().message(error) : "No such address";
}

}  // namespace

class Server::Listener final : private httplib::Server {
 public:
  Listener(Database& database, const std::string& host, int port) {
    add_routes(*this, database);
    new_task_queue = [] { return new httplib::ThreadPool(kThreadsPerPort); };
    set_payload_max_length(kMaxBodyBytes);
    set_socket_options(reuse_address);
    set_tcp_nodelay(true);  // An answer's head and body are written apart.

    errno = 0;
    if (port == 0) port_ = bind_to_any_port(host);
    if (port != 0 && bind_to_port(host, port)) port_ = port;
    if (port_ < 0) {
      throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", host, port, bind_failure(errno)));
    }
    // The library is compiled with a backlog of 5, and each client beyond it would wait a second to try again.
    ::listen(svr_sock_, SOMAXCONN);

    thread_ = std::thread([this] {
      listen_after_bind();
      stopping_ = true;
    });
    while (!is_running() && !stopping_) std::this_thread::yield();  // Until then stop() would do nothing.
  }

  ~Listener() override {
    stopping_ = true;
    stop();
    thread_.join();
  }

  int port() const { return port_; }

 private:
  // One request a connection: kept alive, the seven that a leaderboard opens would each hold a thread for nothing.
  bool process_and_close_socket(int socket) override {
    ClientStream stream(socket, kMaxHeadBytes, stopping_);
    const auto after_head = [&stream](httplib::Request& request) {
      stream.allow_more(kMaxBodyBytes);
      ignore_ranges_and_compression(request);
    };
    bool closed = false;
    try {
      return process_request(stream, /*close_connection=*/true, closed, after_head);
    } catch (const std::exception&) {
      return false;  // From the library's parsing, outside any page; it must not end the server.
    }
  }

  int port_ = -1;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

Server::Server(Database& database) : database_(database) {}

Server::~Server() = default;

std::string Server::listen(const std::string& host, int port) {
  listeners_.push_back(std::make_unique<Listener>(database_, host, port));
  const bool ipv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, listeners_.back()->port());
}

}  // namespace kavendor
