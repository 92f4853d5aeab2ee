// Plays against the companion server, or against one that answers as a test says.
#pragma once

#include <map>
#include <mutex>

#include "server/server.h"
#include "support/scenario.h"
#include "support/scripted_server.h"

namespace kavendor {

class WebScenario : public Scenario {
 protected:
  using Reply = ScriptedServer::Reply;

  static Reply ok(std::string_view body) { return ScriptedServer::reply(body); }

  // Every way in which a server can fail to say `body`: an error page, half an answer, none, and silence.
  static std::vector<Reply> failures(std::string_view body) {
    return {ScriptedServer::reply(body, 500), "HTTP/1.1 200 -\r\nContent-Length: 999\r\n\r\n" + std::string(body), "",
            std::nullopt};
  }

  static GameState named(std::string name) {
    GameState state = free_game();
    state.php_name = std::move(name);
    return state;
  }

  WebScenario() { options.settings.use_server(scripted_.address()); }

  // The scripted server's reply to the requests that hold `part`. All others get an empty page.
  void script(const std::string& part, const Reply& reply) {
    const std::scoped_lock lock(mutex_);
    replies_[part] = reply;
  }

  // The path and query of each request so far that holds `part`.
  std::vector<std::string> sent(std::string_view part = "") const {
    std::vector<std::string> targets = scripted_.requests(part);
    for (std::string& request : targets) request = request.substr(4, request.find(" HTTP/") - 4);
    return targets;
  }

  Database& use_companion_server() {
    server_.emplace(database_.emplace(server_folder_.path() / "server.db"));
    options.settings.use_server(server_->listen("127.0.0.1", 0));
    return *database_;
  }

  // Waits for the answers, and for those of the requests that they set off.
  void settle() {
    game->wait();
    game->wait();
  }

  void open_leaderboard() {
    game->tap("home_leaderboard");
    settle();
  }

  void rebuild() {
    game->frames(151);
    settle();
  }

 private:
  Reply reply_to(const std::string& request) {
    const std::scoped_lock lock(mutex_);
    for (const auto& [part, reply] : replies_) {
      if (request.find(part) != std::string::npos) return reply;
    }
    return ok("");
  }

  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  ScriptedServer scripted_{[this](const std::string& request) { return reply_to(request); }};
  TempFolder server_folder_;
  std::optional<Database> database_;
  std::optional<Server> server_;
};

}  // namespace kavendor
