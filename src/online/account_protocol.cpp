/*
 * Builds the HTTP requests of the account exchange and checks the codes that pass through it. Each
 * request function only sends, and hands back the id by which its caller picks out the answer
 * later. The checks stand at the two edges: a received id is tested before it is kept, and a typed
 * code before it becomes part of a request.
 */
#include "online/account_protocol.h"

#include <fmt/core.h>

#include "online/web_answers.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

std::string multipart_generate_boundary(const Clock& clock) { return sha1_hex(std::to_string(clock.now())); }

}  // namespace

bool is_account_id(std::string_view text) {
  return !is_web_page(text) && text_length(text) == kAccountIdLength &&
         std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

std::optional<std::string> read_account_code(std::string_view typed) {
  // ASCII digits hold places 0 to 9 and Persian ones 10 to 19, so the place modulo 10 is the
  // value: ۴ is found at 14 and adds "4".
  constexpr std::u32string_view kDigits = U"0123456789۰۱۲۳۴۵۶۷۸۹";
  std::string code;
  for (const char32_t character : code_points(typed)) {
    const std::size_t digit = kDigits.find(character);
    if (digit == std::u32string_view::npos) return std::nullopt;
    code += std::to_string(digit % 10);
  }
  // One ASCII byte was added for each typed digit, so the size is the digit count. Empty input
  // ends here as nullopt.
  return code.size() == kAccountIdLength ? std::optional(code) : std::nullopt;
}

RequestId request_account_id(Game& game) {
  return game.http.send(
      {.url = game.settings.account_id_server + "/recovery", .method = HttpRequest::Method::post, .body = "type=0"});
}

RequestId multipart_send(Game& game, std::string_view save) {
  // Made once, since the body and the Content-Type header must carry the same boundary and a
  // second call could read a later time.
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
  // Measured before the body is moved into the request.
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
