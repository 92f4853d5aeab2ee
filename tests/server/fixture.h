// The game's requests written out by hand.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <string>

#include "drive/samples.h"
#include "text/encodings.h"

namespace kavendor {

// Each request gives the text of an answer with status 200, and otherwise "HTTP 404" or the like.
struct Caller {
  // A failed connection has no status and gives "no answer", so a test can tell it from a refusal.
  static std::string outcome(const httplib::Result& result) {
    if (!result) return "no answer";
    return result->status == 200 ? result->body : fmt::format("HTTP {}", result->status);
  }

  // The tail of a query, beginning with "&" so that it can follow the name or score. Texts are
  // sent as character codes, each closed by a dash: 48-57- stands for "09".
  static std::string profile(const std::string& account_id) {
    return fmt::format(
        "&fullname={}&email=&tell=48-57-&birthday=1&birthmonth=2&birthyear=1370&sex=1&city={}&level=3&minutes=40"
        "&iap=0&video=5&userid={}",
        sc_utf8("سارا \"س\""), sc_utf8("تهران"), account_id);
  }

  // Builds the form by hand, so that a test can also cut it short. The line break before each
  // boundary belongs to the boundary and not to the save, and the last boundary ends with two more
  // dashes.
  static std::string upload_body(const std::string& account_id, const std::string& save) {
    return fmt::format(
        "--{0}\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n{1}\r\n"
        "--{0}\r\nContent-Disposition: form-data; name=\"UploadFile\"; filename=\"NewData.json\"\r\n\r\n{2}\r\n"
        "--{0}--\r\n",
        kBoundary, account_id, save);
  }

  // Makes a new client for each request, so calls share no connection and may come from several
  // threads.
  std::string get(const std::string& path) const { return outcome(httplib::Client(address).Get(path)); }
  std::string page(const std::string& page) const { return get("/games/kavendor/" + page); }
  // The start has to end with "?" or "&", because the name is appended directly.
  std::string by_name(const std::string& start, const std::string& name) const {
    return page(start + "name=" + sc_utf8(name));
  }

  // Without an account id the userid field is still sent, but empty.
  std::string enrol(const std::string& name, const std::string& account_id = "") const {
    return page("server2.php?type=register&name=" + sc_utf8(name) + profile(account_id));
  }
  std::string set_score(const std::string& name, const std::string& score, const std::string& account_id = "") const {
    return page("server2.php?type=set_score&name=" + sc_utf8(name) + "&score=" + score + profile(account_id));
  }
  std::string top() const { return page("server2.php?type=high_score"); }
  std::string rank(const std::string& name) const { return by_name("server2.php?type=my_rank&", name); }
  std::string score(const std::string& name) const { return by_name("server2.php?type=get_score&", name); }

  // The default body is the one that is answered with an id; others serve to test refusals.
  std::string new_id(const std::string& body = "type=0") const {
    return outcome(httplib::Client(address).Post("/recovery", body, "application/x-www-form-urlencoded"));
  }
  std::string post_upload(const std::string& body) const {
    return outcome(httplib::Client(address).Post("/games/Uploads/SaveData_Kavendor2.php", body,
                                                 fmt::format("multipart/form-data; boundary={}", kBoundary)));
  }
  std::string upload(const std::string& id, const std::string& save) const {
    return post_upload(upload_body(id, save));
  }
  std::string download(const std::string& id) const { return get("/games/Uploads/Kavendor/" + id + ".json"); }

  // Stands both in the body and in its Content-Type header, which must agree.
  static constexpr const char* kBoundary = "0123456789abcdef0123456789abcdef01234567";
  // Scheme, host and port without a slash at the end, as every path brings its own.
  std::string address;
};

}  // namespace kavendor
