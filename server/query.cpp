/*
 * Turns the raw strings of a query into checked values and throws MalformedRequest at the first
 * that does not fit. The readers all go through query_value, so a missing or repeated key is
 * refused before its value is parsed. query_player draws on them to put together a player's name,
 * account id and profile.
 */
#include "server/query.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>

#include "text/unicode.h"

namespace kavendor {
namespace {

constexpr std::size_t kMaxDeviceBytes = 256;
constexpr std::array kProfileTexts{"fullname", "email", "tell", "city"};
constexpr std::array kProfileNumbers{"birthday", "birthmonth", "birthyear", "sex", "level", "minutes", "iap", "video"};

// Surrogates, 0xD800 to 0xDFFF, have no UTF-8 form, and Unicode ends at 0x10FFFF.
bool is_character(std::uint32_t point) { return point < 0xD800 || (point > 0xDFFF && point <= 0x10FFFF); }

// A profile needs all twelve keys. A text may be empty, but an empty number is refused.
std::string profile_json(const QueryValues& query) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer json(buffer);
  json.StartObject();
  for (const char* key : kProfileTexts) {
    const std::string text = query_text(query, key);
    json.Key(key);
    json.String(text.data(), text.size());
  }
  for (const char* key : kProfileNumbers) {
    json.Key(key);
    json.Double(query_number(query, key));
  }
  json.EndObject();
  return buffer.GetString();
}

}  // namespace

const std::string& query_value(const QueryValues& query, const std::string& key) {
  if (query.count(key) != 1) throw MalformedRequest(key);
  return query.find(key)->second;
}

std::string query_text(const QueryValues& query, const std::string& key) {
  const std::string& list = query_value(query, key);
  const char* const end = list.data() + list.size();
  std::u32string points;
  // For "97-98-" the first round reads 97, stops at the dash and goes on behind it. "97-98"
  // without its last dash is refused, and dash must be compared with end before it is read. An
  // empty list skips the loop and gives an empty text.
  for (const char* next = list.data(); next != end;) {
    std::uint32_t point = 0;
    const auto [dash, error] = std::from_chars(next, end, point);
    if (error != std::errc() || dash == end || *dash != '-' || !is_character(point)) throw MalformedRequest(key);
    points += static_cast<char32_t>(point);
    next = dash + 1;
  }
  return to_utf8(points);
}

double query_number(const QueryValues& query, const std::string& key) {
  const std::string& digits = query_value(query, key);
  const char* const end = digits.data() + digits.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number, std::chars_format::fixed);
  // With the fixed format, "1e5" stops at the e and so is not read to its end. from_chars does
  // accept "inf" and "nan", hence the test for a finite number.
  if (error != std::errc() || stop != end || !std::isfinite(number)) throw MalformedRequest(key);
  return number;
}

std::string query_device(const QueryValues& query) {
  const std::string& device = query_value(query, "dvice");
  if (device.empty() || device.size() > kMaxDeviceBytes) throw MalformedRequest("dvice");
  return device;
}

PlayerDetails query_player(const QueryValues& query) {
  // Not looked up among the issued ids: the account server may be another one, with a file of its own.
  const std::string& account_id = query_value(query, "userid");
  if (!account_id.empty() && text_length(account_id) != kAccountIdDigits) throw MalformedRequest("userid");
  PlayerDetails player;
  player.name = query_text(query, "name");
  player.account_id = account_id;
  player.profile = profile_json(query);
  return player;
}

}  // namespace kavendor
