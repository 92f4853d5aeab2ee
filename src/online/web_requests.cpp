/*
 * Builds the path and query of each web request from the game's state or the device's identity.
 * Leaderboard requests share one page: leaderboard_request opens the query with a type, and the
 * pair helpers append the rest. The other pages take a single parameter. Nothing is sent until
 * ask_web_server puts the server in front and hands the result to the HTTP device.
 */
#include "online/web_requests.h"

#include <fmt/core.h>

#include "text/encodings.h"
#include "text/numbers.h"

namespace kavendor {
namespace {

std::string leaderboard_request(std::string_view type) {
  return fmt::format("{}?type={}", "/games/kavendor/server2.php", type);
}

// Inserts the value as it stands, so it must already be encoded; a raw & would begin another
// parameter.
std::string pair(std::string_view key, std::string_view value) { return fmt::format("&{}={}", key, value); }
std::string text_pair(std::string_view key, std::string_view text) { return pair(key, sc_utf8(text)); }
std::string number_pair(std::string_view key, double number) { return pair(key, plain_digits(number)); }

// Must follow a query that already has its first parameter, since every piece starts with &. A key
// need not match its field: "video" carries stats_startup.
std::string profile_pairs(const GameState& state) {
  std::string query = text_pair("fullname", state.profile_name);
  query += text_pair("email", state.profile_email);
  query += text_pair("tell", state.profile_phone);
  query += number_pair("birthday", state.profile_birth_day);
  query += number_pair("birthmonth", state.profile_birth_month);
  query += number_pair("birthyear", state.profile_birth_year);
  query += number_pair("sex", state.profile_sex ? 1 : 0);
  query += text_pair("city", state.profile_city);
  query += number_pair("level", state.xp_level);
  query += number_pair("minutes", state.stats_time_minute);
  query += number_pair("iap", state.iap_value);
  query += number_pair("video", state.stats_startup);
  query += pair("userid", percent_encoded(state.user_id));
  return query;
}

}  // namespace

std::string register_request(const GameState& state) {
  return leaderboard_request("register") + text_pair("name", state.php_name_get) + profile_pairs(state);
}

std::string high_score_request() { return leaderboard_request("high_score"); }

std::string my_rank_request(const GameState& state) {
  return leaderboard_request("my_rank") + text_pair("name", state.php_name);
}

std::string get_score_request(const GameState& state) {
  return leaderboard_request("get_score") + text_pair("name", state.php_name);
}

std::string set_score_request(const GameState& state) {
  return leaderboard_request("set_score") + text_pair("name", state.php_name) +
         number_pair("score", state.country_score) + profile_pairs(state);
}

std::string name_request(std::string_view page, const GameState& state) {
  return fmt::format("{}?name={}", page, sc_utf8(state.php_name));
}

// The key is misspelt on the server.
std::string device_request(std::string_view page, const Device& device) {
  const std::optional<DeviceIdentity> id = device.identity();
  // The three ids are joined without a separator and encoded as one value; a device without an
  // identity sends "PC".
  return fmt::format("{}?dvice={}", page, id ? percent_encoded(id->device_id + id->imei + id->unique_id) : "PC");
}

RequestId ask_web_server(Game& game, const std::string& request) {
  return game.http.send({.url = game.settings.web_server + request});
}

}  // namespace kavendor
