/*
 * Tests the server inside the test process, with requests over a real local connection. Most go
 * through Caller, as the game would send them, while RawClient writes bytes that a proper HTTP
 * client would not. Each test has its own folder, database and server, and may also write to the
 * database directly, as a grant or a second process does. Many tests end by reading the ranking or
 * the save again, to show that refused requests left no trace.
 */
#include "server/server.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <future>
#include <optional>

#include "fixture.h"
#include "server/routes.h"
#include "text/numbers.h"

namespace kavendor {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;
using testing::MatchesRegex;
using testing::StartsWith;

// The doubled braces are how fmt writes a single one.
std::string row(const std::string& name, const std::string& score) {
  return fmt::format(R"({{"name":"{}","score":"{}"}})", name, score);
}

// For what a well-behaved client would not send.
class RawClient {
 public:
  // Uses only the port of the address and connects to the local machine.
  explicit RawClient(const std::string& address) {
    const sockaddr_in target{.sin_family = AF_INET,
                             .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target), 0);
  }
  ~RawClient() { close(socket_); }

  // MSG_NOSIGNAL turns a connection closed by the server into a false result; without it the
  // signal would end the test program.
  bool write(const std::string& bytes) const { return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

  // Closes the sending side, so that the server sees the end of the request, and then reads until
  // 4,096 bytes have come or the server closes. An error gives an empty answer.
  std::string finish() const {
    shutdown(socket_, SHUT_WR);
    std::string answer(4096, '\0');
    answer.resize(std::max<ssize_t>(recv(socket_, answer.data(), answer.size(), MSG_WAITALL), 0));
    return answer;
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

// The order of the members matters: each needs the ones above it, and they are destroyed in
// reverse, so the server stops before its database closes and the folder goes last.
struct Serving : testing::Test {
  TempFolder folder;
  Database database{folder / "server.db"};
  // Optional, so that a test can stop the server early.
  std::optional<Server> server{database};
  // Port 0 asks the system for a free one.
  Caller game{server->listen("127.0.0.1", 0)};
};

// The answers are 0 for registered, 1 for a name that is not allowed and 2 for one that is taken.
TEST_F(Serving, RegistersEachAllowedNameOnce) {
  EXPECT_EQ(game.enrol("Sara K._-9", "1111111111"), "0");
  EXPECT_EQ(game.set_score("Sara K._-9", "70", "1111111111"), "1");
  EXPECT_EQ(game.enrol("Sara K._-9", "2222222222"), "2");
  EXPECT_EQ(game.enrol("Sara K._-9"), "2");
  EXPECT_EQ(game.enrol("Sara K._-9", "1111111111"), "0") << "its owner, whose first answer was lost";

  const std::string longest(20, 'a');
  EXPECT_EQ(game.enrol(longest), "0");
  EXPECT_EQ(game.enrol(longest), "2") << "having no account id does not make two players one";
  // One letter too many, no letters at all, letters outside ASCII and characters that mean
  // something in SQL.
  for (const std::string& name : {longest + "a", std::string(), std::string("سارا"), std::string("a';--")}) {
    EXPECT_EQ(game.enrol(name), "1") << name;
  }
  EXPECT_EQ(game.top(), "[" + row("Sara K._-9", "70") + "," + row(longest, "0") + "]");
}

TEST_F(Serving, TakesAScoreOnlyFromTheOwnerOfTheName) {
  game.enrol("owned", "1111111111");
  game.enrol("open");
  EXPECT_EQ(game.set_score("owned", "50", "1111111111"), "1");
  EXPECT_EQ(game.set_score("owned", "40", "1111111111"), "1") << "a score may fall";
  EXPECT_EQ(game.set_score("owned", "99", "2222222222"), "0");
  EXPECT_EQ(game.set_score("owned", "99"), "0");
  // A name registered without an account id takes scores from any id and is not tied to the first
  // that sends one.
  EXPECT_EQ(game.set_score("open", "6", "2222222222"), "1");
  EXPECT_EQ(game.set_score("open", "7", "3333333333"), "1") << "nobody takes a name over by sending a score";
  EXPECT_EQ(game.top(), "[" + row("owned", "40") + "," + row("open", "7") + "]");
}

TEST_F(Serving, TakesInAPlayerWhoseIdAndNameComeFromAnotherServer) {
  game.enrol("reza");
  EXPECT_EQ(game.upload("0123456789", "save"), "success");
  EXPECT_EQ(game.download("0123456789"), "save");
  // An unknown name that arrives with an account id is registered by its score and belongs to that
  // id from then on.
  EXPECT_EQ(game.set_score("sara", "50", "0123456789"), "1");
  EXPECT_EQ(game.rank("reza"), "2");
  EXPECT_EQ(game.enrol("sara", "2222222222"), "2");
  // A name owned by another id, and three that could not be registered, are refused and add no
  // player.
  for (const std::string& name : {std::string("sara"), std::string(), std::string(21, 'a'), std::string("سارا")}) {
    EXPECT_EQ(game.set_score(name, "99", "2222222222"), "0") << name;
  }
  EXPECT_EQ(game.top(), "[" + row("sara", "50") + "," + row("reza", "0") + "]");
}

TEST_F(Serving, AnswersEmptyAndUnknownNamesHarmlessly) {
  for (const std::string name : {"", "nobody"}) {
    // Without an account id a score does not register the unknown name, so the ranking stays
    // empty.
    EXPECT_EQ(game.set_score(name, "5"), "0");
    EXPECT_EQ(game.rank(name), "");
    EXPECT_EQ(game.score(name), "[]");
    EXPECT_EQ(game.by_name("reward.php?", name), "0");
    EXPECT_EQ(game.by_name("update.php?", name), "1");
  }
  EXPECT_EQ(game.top(), "[]");
}

TEST_F(Serving, RanksScoresOfAnySizeAndTiesByRegistration) {
  // The values go beyond 64 bits on both sides of zero, and 1000 stands before 999, which sorting
  // as text would turn round.
  const std::vector<std::string> falling{
      plain_digits(1.5e151), plain_digits(9e150), "18446744073709551616", "1000", "999", "7", "7", "7", "0", "-5", "-5",
      plain_digits(-3e151)};
  // The names run against the ranking: p99 is first and p88 last, so sorting ties by name would
  // show.
  const auto name = [](std::size_t i) { return fmt::format("p{}", 99 - i); };
  // Players 5, 6 and 7 share a score and register in that order, as do 9 and 10; the rest is
  // mixed.
  for (const std::size_t i : {11, 5, 2, 9, 0, 6, 4, 10, 1, 7, 3, 8}) game.enrol(name(i));
  // Scores are sent from the lowest up, so the time of the last score cannot pass for the time of
  // registration.
  for (std::size_t i = falling.size(); i-- > 0;) EXPECT_EQ(game.set_score(name(i), falling[i]), "1");

  std::string top;
  for (std::size_t i = 0; i < falling.size(); ++i) {
    EXPECT_EQ(game.rank(name(i)), std::to_string(i + 1));
    EXPECT_EQ(game.score(name(i)), "[" + row(name(i), falling[i]) + "]");
    // The page lists ten players, though twelve have a rank.
    if (i < 10) top += (i == 0 ? "[" : ",") + row(name(i), falling[i]);
  }
  EXPECT_EQ(game.top(), top + "]");
}

TEST_F(Serving, RanksStayTrueThroughRefusalsAndOtherWriters) {
  game.enrol("sara", "1111111111");
  game.enrol("reza");
  game.enrol("sara", "1111111111");
  game.set_score("sara", "-9", "2222222222");
  // Both have 0, and sara registered first. Neither her repeated registration nor the refused
  // score may move her.
  EXPECT_EQ(game.rank("reza"), "2");

  // A second connection to the same file, as another process would have. Its changes have to show
  // in the ranks the server gives.
  Database other(folder / "server.db");
  other.register_player({.name = "mina"});
  other.set_score({.name = "mina"}, 5);
  game.set_score("mina", "6");
  other.set_score({.name = "reza"}, 7);
  // The scores are now 7 for reza, 6 for mina and 0 for sara.
  EXPECT_EQ(game.rank("mina"), "2");
  EXPECT_EQ(game.rank("sara"), "3");
}

TEST_F(Serving, OffersEachRewardOnItsOwnPageUntilItIsAcknowledged) {
  game.enrol("sara");
  game.enrol("reza");
  database.grant("sara", RewardKind::money, 1000);
  database.grant("sara", RewardKind::income, 2000);
  // The largest reward has to arrive with all its digits, as the pages below expect.
  database.grant("sara", RewardKind::credit, kMaxReward);
  const std::vector<std::pair<std::string, std::string>> pages{{"", "1000"}, {"2", "2000"}, {"3", "9000000000000000"}};
  for (const auto& [number, amount] : pages) EXPECT_EQ(game.by_name("reward" + number + ".php?", "sara"), amount);
  for (const auto& [number, amount] : pages) {
    EXPECT_EQ(game.by_name("reward" + number + ".php?", "reza"), "0");
    game.by_name("update" + number + ".php?", "reza");
    // Neither asking for a reward nor an acknowledgement from another player uses it up.
    EXPECT_EQ(game.by_name("reward" + number + ".php?", "sara"), amount);
    game.by_name("update" + number + ".php?", "sara");
    EXPECT_EQ(game.by_name("reward" + number + ".php?", "sara"), "0");
  }
}

TEST_F(Serving, KeepsARewardGrantedBetweenQuestionAndAcknowledgement) {
  game.enrol("sara");
  database.grant("sara", RewardKind::money, 5000);
  EXPECT_EQ(game.by_name("reward.php?", "sara"), "5000");
  database.grant("sara", RewardKind::money, 2000);
  // The answer stays at 5,000 and not 7,000, because the later grant waits until the first has
  // been acknowledged.
  EXPECT_EQ(game.by_name("reward.php?", "sara"), "5000");
  game.by_name("update.php?", "sara");
  // A repeated acknowledgement finds nothing that has been offered, so the 2,000 are still there.
  game.by_name("update.php?", "sara");
  EXPECT_EQ(game.by_name("reward.php?", "sara"), "2000");
}

TEST_F(Serving, CountsTimeAwaySinceTheLastLoginOrHeartbeat) {
  // The device is called "a&b"; its "&" is escaped so that it does not end the parameter.
  const auto away = [&] { return std::stoi(game.page("newlogin.php?dvice=a%26b")); };
  const auto now = std::chrono::system_clock::now();
  EXPECT_EQ(away(), 0);
  // A device seen before gets at least 1, even straight after its last login, while 0 means that
  // it is new.
  EXPECT_GE(away(), 1);

  database.see_device("a&b", now - 1h);
  // The login of another device leaves the time of this one alone.
  EXPECT_EQ(game.page("newlogin.php?dvice=PC"), "0");
  EXPECT_THAT(away(), AllOf(Ge(3600), Lt(7200)));
  EXPECT_LT(away(), 3600) << "an hour is credited once";

  // This time the heartbeat, and not a login, ends the hour away.
  database.see_device("a&b", now - 1h);
  game.page("newupdate.php?dvice=a%26b");
  EXPECT_LT(away(), 3600);

  database.see_device("a&b", now + 1h);
  EXPECT_EQ(away(), 1) << "the server's clock was set back";
}

TEST_F(Serving, ReturnsTheLatestSaveOfAnAccountByteForByte) {
  const std::string id = game.new_id();
  const std::string other = game.new_id();
  EXPECT_THAT(id, MatchesRegex("[0-9]{10}"));
  EXPECT_EQ(game.download(id), "HTTP 404");

  std::string largest;
  // Repeats quotes, a Persian letter, line breaks, dashes, a zero byte and one that is not UTF-8.
  // The length 14 is given because the zero byte would otherwise end the text.
  while (largest.size() < 2'600'000)
    largest += std::string("\"ک\":1,\r\n--\0\xFF-", 14) + std::to_string(largest.size());
  // Ends in the same line break that comes before a boundary, and only one of the two may be
  // removed.
  largest += "\r\n";
  EXPECT_EQ(game.upload(id, "first"), "success");
  EXPECT_EQ(game.upload(other, "other"), "success");
  EXPECT_EQ(game.upload(id, largest), "success");
  EXPECT_TRUE(game.download(id) == largest);
  EXPECT_EQ(game.download(other), "other");
}

TEST_F(Serving, KeepsTheSaveThroughBadUploads) {
  const std::string id = game.new_id();
  game.upload(id, "kept");
  const std::string body = Caller::upload_body(id, "a save that is cut short");

  // An account id is ten ASCII digits: here are nine, eleven, one with a letter and ten Persian
  // digits.
  for (const char* no_id : {"123456789", "12345678901", "123456789x", "۰۱۲۳۴۵۶۷۸۹"}) {
    EXPECT_EQ(game.upload(no_id, "save"), "HTTP 403") << no_id;
  }
  EXPECT_EQ(game.upload("", "save"), "HTTP 400");
  EXPECT_EQ(game.upload(id, ""), "HTTP 400");
  EXPECT_EQ(game.upload(id, std::string(kMaxUploadBytes + 1, 'x')), "HTTP 413");
  EXPECT_EQ(game.post_upload("rubbish"), "HTTP 400");
  // The closing boundary with its line breaks takes 48 bytes, so this also cuts seven bytes off
  // the save.
  EXPECT_EQ(game.post_upload(body.substr(0, body.size() - 55)), "HTTP 400");

  const RawClient dropped(game.address);
  // Promises the length of the full body, sends 55 bytes less and then ends, like a connection
  // that is lost halfway.
  dropped.write(
      fmt::format("POST /games/Uploads/SaveData_Kavendor2.php HTTP/1.1\r\nContent-Length: {}\r\n"
                  "Content-Type: multipart/form-data; boundary={}\r\n\r\n{}",
                  body.size(), Caller::kBoundary, body.substr(0, body.size() - 55)));
  EXPECT_THAT(dropped.finish(), StartsWith("HTTP/1.1 400"));
  EXPECT_EQ(game.download(id), "kept");
}

TEST_F(Serving, RefusesMalformedRequestsAndChangesNothing) {
  game.enrol("a");
  const std::string profile = Caller::profile("");
  // A name must be a row of codes, each closed by a dash. 55296 is half of a surrogate pair,
  // 1114112 is one past the last Unicode character, and 4294967394 would become 98 if cut to 32
  // bits.
  for (const std::string name : {"b", "98", "98--", "-98-", "55296-", "1114112-", "4294967394-", "98-&name=99-"}) {
    EXPECT_EQ(game.page(fmt::format("server2.php?type=register&name={}{}", name, profile)), "HTTP 400") << name;
  }
  // The last one has 400 digits, more than a double can hold.
  for (const std::string& score : std::vector<std::string>{"", "-", "nan", "inf", "1e5", "5x", std::string(400, '9')}) {
    EXPECT_EQ(game.set_score("a", score), "HTTP 400") << score;
  }
  for (const std::string page :
       {"server2.php", "server2.php?type=drop", "server2.php?type=register&name=98-", "server2.php?type=my_rank",
        "reward.php", "update.php?name=a", "newlogin.php?dvice="}) {
    EXPECT_EQ(game.page(page), "HTTP 400") << page;
  }
  // The fourth path has an x where the dot belongs, so the dot must not match just any character.
  for (const std::string path : {"/", "/recovery", "/games/kavendor/reward4.php?name=", "/games/kavendor/server2xphp",
                                 "/games/Uploads/Kavendor/../../../server.db"}) {
    EXPECT_EQ(game.get(path), "HTTP 404") << path;
  }
  EXPECT_EQ(game.enrol("b", "123"), "HTTP 400");
  EXPECT_EQ(game.new_id("type=1"), "HTTP 400");
  const std::string registration = "/games/kavendor/server2.php?type=register&name=98-" + profile;
  // A HEAD request for this address must not register the player "b".
  EXPECT_EQ(Caller::outcome(httplib::Client(game.address).Head(registration)), "HTTP 405");
  // A missing, unreadable or negative length is refused, because the end of the body would be
  // unknown.
  for (const std::string length : {"", "Content-Length: 6x\r\n", "Content-Length: -1\r\n"}) {
    RawClient client(game.address);
    client.write("POST /recovery HTTP/1.1\r\n" + length + "\r\ntype=0");
    EXPECT_THAT(client.finish(), testing::HasSubstr("411")) << length;
  }
  EXPECT_EQ(game.top(), "[" + row("a", "0") + "]");
}

TEST_F(Serving, OutlivesHostileClients) {
  const RawClient rubbish(game.address);
  // These are the first bytes of a TLS handshake, sent to a port that speaks plain HTTP.
  rubbish.write("\x16\x03\x01 rubbish\r\n\r\n");
  EXPECT_THAT(rubbish.finish(), StartsWith("HTTP/1.1 400"));

  const RawClient ranges(game.address);
  // The request for two ranges is ignored and the whole answer comes back.
  ranges.write("GET /games/kavendor/server2.php?type=high_score HTTP/1.1\r\nRange: bytes=0-0,900-999\r\n\r\n");
  EXPECT_THAT(ranges.finish(), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("\r\n\r\n[]")));

  // A header line has 5 bytes, so 6,400 make 32,000 and 6,600 make 33,000, around the limit of
  // 32,768.
  for (const auto& [headers, served] : {std::pair{6'400, true}, {6'600, false}}) {  // Either side of 32 KB.
    std::string head = "GET /games/kavendor/server2.php?type=high_score HTTP/1.1\r\n";
    for (int i = 0; i < headers; ++i) head += "a:b\r\n";
    const RawClient wordy(game.address);
    wordy.write(head + "\r\n");
    EXPECT_EQ(wordy.finish().starts_with("HTTP/1.1 200"), served) << headers;
  }

  const RawClient endless(game.address);
  const std::string megabyte(1 << 20, 'x');
  // No line ever ends, so the server has to hang up before 100 MB have been sent.
  int sent = 0;
  while (sent < 100 && endless.write(megabyte)) ++sent;
  EXPECT_LT(sent, 100);
  EXPECT_EQ(game.top(), "[]");
}

TEST_F(Serving, GivesAContestedNameToOneOfFiftyClients) {
  std::vector<std::future<std::string>> answers(50);
  for (auto& answer : answers) {
    // Each client has an account id of its own, so a second 0 could not be the owner asking again.
    answer = std::async(std::launch::async, [&] { return game.enrol("wanted", game.new_id()); });
  }
  std::map<std::string, int> counts;
  for (auto& answer : answers) ++counts[answer.get()];
  EXPECT_EQ(counts, (std::map<std::string, int>{{"0", 1}, {"2", 49}}));
}

TEST_F(Serving, StopsWithASilentClientStillConnected) {
  const RawClient silent(game.address);
  // An answered request shows that the server is at work while the silent connection is open.
  EXPECT_EQ(game.top(), "[]");
  // Has to return even though the silent client neither sends anything nor leaves.
  server.reset();
  EXPECT_EQ(game.top(), "no answer");
}

}  // namespace
}  // namespace kavendor
