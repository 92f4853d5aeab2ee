// The signed file format: a JSON text followed at once by its HMAC-SHA1 as 40 lowercase hex digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "state/save_map.h"

namespace kavendor {

inline constexpr std::size_t kSignatureSize = 40;

// Both as 40 lowercase hex digits. An empty message has no HMAC.
std::string sha1_hex(std::string_view bytes);
std::optional<std::string> hmac_sha1_binary(std::string_view key, std::string_view message);

// The bytes of the file for an encoded save map.
std::string sc_save_data(std::string_view key, std::string json);

enum class LoadError { damaged = -1, too_short = -2, wrong_signature = -4 };

// Checks the signature on the bytes as they are, and only then decodes them.
std::variant<SaveMap, LoadError> sc_load_data(std::string_view key, std::string_view bytes, double now);

}  // namespace kavendor
