/*
 * Signs an encoded save map and checks that signature on the way back. sc_save_data() appends the
 * HMAC of the JSON, and sc_load_data() cuts the last kSignatureSize bytes off, computes the HMAC
 * of the rest again and decodes the JSON if the two agree.
 */
#include "state/signature.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace kavendor {
namespace {

using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

const unsigned char* bytes_of(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Two digits for each byte, so 10 gives "0a" and the 20 bytes always fill kSignatureSize.
std::string hex(const Digest& digest) { return fmt::format("{:02x}", fmt::join(digest, "")); }

}  // namespace

std::string sha1_hex(std::string_view bytes) {
  Digest digest{};
  SHA1(bytes_of(bytes), bytes.size(), digest.data());
  return hex(digest);
}

std::optional<std::string> hmac_sha1_binary(std::string_view key, std::string_view message) {
  Digest digest{};
  if (message.empty() || HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), bytes_of(message), message.size(),
                              digest.data(), nullptr) == nullptr) {
    return std::nullopt;
  }
  return hex(digest);
}

std::string sc_save_data(std::string_view key, std::string json) {
  // value() throws for an empty text, but an encoded map has at least its braces.
  json += hmac_sha1_binary(key, json).value();
  return json;
}

std::variant<SaveMap, LoadError> sc_load_data(std::string_view key, std::string_view bytes, double now) {
  // Exactly 40 bytes are refused too, as they leave no JSON to sign.
  if (bytes.size() <= kSignatureSize) return LoadError::too_short;
  const std::string_view json = bytes.substr(0, bytes.size() - kSignatureSize);
  if (hmac_sha1_binary(key, json) != bytes.substr(json.size())) return LoadError::wrong_signature;
  if (std::optional<SaveMap> map = decode_save_map(json, now)) return *std::move(map);
  return LoadError::damaged;
}

}  // namespace kavendor
