// The three requests that the account server takes.
#pragma once

#include <string>
#include <string_view>

#include "ui/game.h"

namespace kavendor {

// Ten digits. Nothing else can be typed for a cloud load, or is safe in a path and a file name.
bool is_account_id(std::string_view text);

RequestId request_account_id(Game& game);

// Uploads the bytes of the save file under the player's id.
RequestId multipart_send(Game& game, std::string_view save);

// Downloads that account's cloud save into a file of the private storage.
RequestId request_cloud_save(Game& game, std::string_view account_id, std::string file);

}  // namespace kavendor
