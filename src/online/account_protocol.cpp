#include "online/account_protocol.h"

#include <fmt/core.h>

namespace kavendor {
namespace {

constexpr std::size_t kAccountIdDigits = 10;

std::string multipart_generate_boundary(const Clock& clock) { return sha1_hex(std::to_string(clock.now())); }

}  // namespace

bool is_account_id(std::string_view text) {
  return text.size() == kAccountIdDigits && text.find_first_not_of("0123456789") == std::string_view::npos;
}

RequestId request_account_id(Game& game) {
  return game.http.send(
      {.url = game.settings.account_id_server + "/recovery", .method = HttpRequest::Method::post, .body = "type=0"});
}

RequestId multipart_send(Game& game, std::string_view save) {
  const std::string boundary = multipart_generate_boundary(game.clock);
  std::string body = fmt::format(
      "--{0}\r\n"
      "Content-Disposition: form-data; name=\"id\"\r\n\r\n"
      "{1}\r\n"
      "--{0}\r\n"
      "Content-Disposition: form-data; name=\"UploadFile\"; filename=\"{2}\"\r\n\r\n"
      "{3}\r\n"
      "--{0}--\r\n",
      boundary, game.state.user_id, kSaveFile, save);
  const std::size_t length = body.size();
  return game.http.send({.url = game.settings.account_server + "/games/Uploads/SaveData_Kavendor2.php",
                         .method = HttpRequest::Method::post,
                         .headers = {"Content-Type: multipart/form-data; boundary=" + boundary,
                                     "User-Agent: GenericHTTP", fmt::format("Content-Length: {}", length)},
                         .body = std::move(body)});
}

RequestId request_cloud_save(Game& game, std::string_view account_id, std::string file) {
  return game.http.send(
      {.url = fmt::format("{}/games/Uploads/Kavendor/{}.json", game.settings.account_server, account_id),
       .store_as = std::move(file)});
}

}  // namespace kavendor
