// What the game asks of the web server. Every request is a plain GET; these functions give its path and query.
#pragma once

#include <string>
#include <string_view>

#include "ui/game.h"

namespace kavendor {

// A registration is for the typed name `php_name_get`; the others are for `php_name`, even while it is empty.
std::string register_request(const GameState& state);
std::string high_score_request();
std::string my_rank_request(const GameState& state);
std::string get_score_request(const GameState& state);
std::string set_score_request(const GameState& state);

// For the pages that take nothing but the player's name, or the device's identity.
std::string name_request(std::string_view page, const GameState& state);
std::string device_request(std::string_view page, const Device& device);

RequestId ask_web_server(Game& game, const std::string& request);

}  // namespace kavendor
