// Reads the values of the game's queries. Whatever the game could not have written throws MalformedRequest.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "server/database.h"

namespace kavendor {

using QueryValues = std::multimap<std::string, std::string>;

// Names the key at fault, never its value.
struct MalformedRequest : std::runtime_error {
  explicit MalformedRequest(const std::string& key) : std::runtime_error("missing or malformed: " + key) {}
};

// A key that stands exactly once; its value may be empty.
const std::string& query_value(const QueryValues& query, const std::string& key);

// A text that came as a code-point list: "97-98-" gives "ab".
std::string query_text(const QueryValues& query, const std::string& key);

// A finite decimal without exponent, of any length.
double query_number(const QueryValues& query, const std::string& key);

std::string query_device(const QueryValues& query);
PlayerDetails query_player(const QueryValues& query);

}  // namespace kavendor
