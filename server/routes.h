// The requests of the game and their answers: leaderboard, rewards, time away, account ids and cloud saves.
#pragma once

#include <cstddef>

#include "server/database.h"

namespace httplib {
class Server;
}

namespace kavendor {

// About three times the largest save.
inline constexpr std::size_t kMaxUploadBytes = std::size_t{8} << 20;

void add_routes(httplib::Server& http, Database& database);

}  // namespace kavendor
