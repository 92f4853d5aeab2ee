// The three requests that the account server takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/game.h"

namespace kavendor {

// Whatever the server issues: ten characters on one line, without markup.
bool is_account_id(std::string_view text);

// A typed code goes into a path and a file name, so it has to be ten digits. They may be Persian ones, as the game
// shows them.
std::optional<std::string> read_account_code(std::string_view typed);

RequestId request_account_id(Game& game);

// Uploads the bytes of the save file under the player's id.
RequestId multipart_send(Game& game, std::string_view save);

// Downloads that account's cloud save into a file of the private storage.
RequestId request_cloud_save(Game& game, std::string_view account_id, std::string file);

}  // namespace kavendor
