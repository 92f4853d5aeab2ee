/*
 * Answers the game's HTTP requests out of the database. screen_request sees a request before any
 * page does; a page then returns its text or throws, and answer_failure turns the exception into a
 * 400 or a 500. The web pages take their arguments from the query, the account pages from a body,
 * a form or the path. The server runs the handlers on several threads, and the Database that they
 * hold by reference is the state they share.
 */
#include "server/routes.h"

#include <fmt/core.h>
#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cmath>

#include "server/query.h"
#include "text/numbers.h"

namespace kavendor {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::int64_t kTopListRows = 10;

struct RewardPages {
  RewardKind kind;
  const char* question;
  const char* acknowledgement;
};
// add_web_pages makes two pages from each row, so a new kind of reward needs only a new row.
constexpr std::array kRewardPages{
    RewardPages{RewardKind::money, "reward", "update"},
    RewardPages{RewardKind::income, "reward2", "update2"},
    RewardPages{RewardKind::credit, "reward3", "update3"},
};

void answer(Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text, "text/plain");
}

// A score goes as a string of digits: as a JSON number, a long one would be rounded or refused by its reader.
std::string scores_json(const std::vector<PlayerScore>& scores) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer json(buffer);
  json.StartArray();
  for (const auto& [name, score] : scores) {
    json.StartObject();
    json.Key("name");
    json.String(name.c_str());
    json.Key("score");
    json.String(plain_digits(score).c_str());
    json.EndObject();
  }
  json.EndArray();
  return buffer.GetString();
}

// Here "0" means success, unlike for set_score, which answers "1" for it.
std::string register_answer(RegisterResult result) {
  if (result == RegisterResult::registered) return "0";
  return result == RegisterResult::name_taken ? "2" : "1";
}

// Until it has a name the game asks with an empty one, which is as unknown as any other and no error.
std::string leaderboard_answer(Database& database, const QueryValues& query) {
  const std::string& type = query_value(query, "type");
  if (type == "register") return register_answer(database.register_player(query_player(query)));
  if (type == "high_score") return scores_json(database.top_scores(kTopListRows));
  if (type == "my_rank") {
    const auto rank = database.rank_of(query_text(query, "name"));
    return rank ? std::to_string(*rank) : "";  // The game would draw any text as a rank.
  }
  if (type == "get_score") {
    const std::string name = query_text(query, "name");
    const auto score = database.score_of(name);
    // Takes the shape of the high-score list, with one row, or "[]" for an unknown name.
    return score ? scores_json({{name, *score}}) : scores_json({});
  }
  if (type == "set_score") {
    // A score of 1234.9 goes in as 1234. query_player demands the whole profile here too, so a
    // request with only a name and a score is refused.
    return database.set_score(query_player(query), std::floor(query_number(query, "score"))) ? "1" : "0";
  }
  throw MalformedRequest("type");
}

void add_page(httplib::Server& http, const char* page, std::function<std::string(const QueryValues&)> text) {
  // The path is a regular expression that must match as a whole, so the page "reward" does not
  // answer for "reward2".
  http.Get(fmt::format(R"(/games/kavendor/{}\.php)", page),
           [text = std::move(text)](const Request& request, Response& response) {
             answer(response, 200, text(request.params));
           });
}

void add_web_pages(httplib::Server& http, Database& database) {
  add_page(http, "server2", [&database](const QueryValues& query) { return leaderboard_answer(database, query); });
  for (const RewardPages& pages : kRewardPages) {
    add_page(http, pages.question, [&database, kind = pages.kind](const QueryValues& query) {
      return std::to_string(database.offer_reward(query_text(query, "name"), kind));
    });
    add_page(http, pages.acknowledgement, [&database, kind = pages.kind](const QueryValues& query) {
      database.acknowledge_reward(query_text(query, "name"), kind);
      return "1";
    });
  }
  add_page(http, "newlogin", [&database](const QueryValues& query) {
    // The time is read from the server's own clock, never from the query.
    return std::to_string(database.see_device(query_device(query), std::chrono::system_clock::now()).count());
  });
  add_page(http, "newupdate", [&database](const QueryValues& query) {
    database.see_device(query_device(query), std::chrono::system_clock::now());
    return "1";
  });
}

const std::string& form_part(const Request& request, const std::string& name) {
  const auto part = request.files.find(name);
  // The count must be tested first: with no such part, find gives the end iterator, which must not
  // be followed. An empty part is refused like a missing one.
  if (request.files.count(name) != 1 || part->second.content.empty()) throw MalformedRequest(name);
  return part->second.content;
}

void add_account_pages(httplib::Server& http, Database& database) {
  http.Post("/recovery", [&database](const Request& request, Response& response) {
    if (request.body != "type=0") throw MalformedRequest("type");
    answer(response, 200, database.issue_account_id());
  });
  http.Post(R"(/games/Uploads/SaveData_Kavendor2\.php)", [&database](const Request& request, Response& response) {
    const std::string& save = form_part(request, "UploadFile");
    // A save of exactly 8 MiB still passes. The server reads bodies of up to twice that, so a
    // somewhat larger save gets this answer rather than the library's refusal.
    if (save.size() > kMaxUploadBytes) return answer(response, 413, "save too large");
    if (!database.store_save(form_part(request, "id"), save)) return answer(response, 403, "unknown account id");
    answer(response, 200, "success");
  });
  http.Get(R"(/games/Uploads/Kavendor/(\d{10})\.json)", [&database](const Request& request, Response& response) {
    const auto save = database.load_save(request.matches.str(1));
    if (!save) return answer(response, 404, "no such save");
    response.set_content(*save, "application/octet-stream");
  });
}

// Rethrows the failure to sort it by type. MalformedRequest is a std::exception too, so its catch
// must stay first, or a bad key would get a 500 and a log line. Its message names the key; other
// failures tell the client only "server error".
void answer_failure(const Request& /*request*/, Response& response, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const MalformedRequest& error) {
    answer(response, 400, error.what());
  } catch (const std::exception& error) {
    // The request stays out of the log: its query holds the profile, and its path may hold an account id.
    fmt::print(stderr, "kavendor-server: a request failed: {}\n", error.what());
    answer(response, 500, "server error");
  }
}

// Left alone, the library would run a GET page for a HEAD too, and change things without telling. It would also guess
// at a length that is no number, and wait for ever for a body that has none.
httplib::Server::HandlerResponse screen_request(const Request& request, Response& response) {
  const std::string length = request.get_header_value("Content-Length");
  // "12" and "0" count as measured; "", "-5" and "1x" do not. A GET passes without a length, but a
  // POST sent in chunks, which has none, gets 411.
  const bool measured = !length.empty() && length.find_first_not_of("0123456789") == std::string::npos;
  if (request.method != "GET" && request.method != "POST") {
    answer(response, 405, "method not allowed");
  } else if (request.method == "POST" && !measured) {
    answer(response, 411, "length required");
  } else {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

void add_routes(httplib::Server& http, Database& database) {
  http.set_pre_routing_handler(screen_request);
  http.set_exception_handler(answer_failure);
  add_web_pages(http, database);
  add_account_pages(http, database);
}

}  // namespace kavendor
