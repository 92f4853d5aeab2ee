/*
 * Plays registration, saving to the cloud by hand and by itself, and loading an account, mostly
 * against a scripted server that gives one fixed reply to everything. A typical test starts the
 * game against such a reply, goes through the settings board, waits for the message and then looks
 * at the save file, the state in memory or the requests that arrived. A transfer that fails must
 * leave the local save in place and no downloaded file behind. One test sends a game through the
 * real server to a second device.
 */
#include <fmt/core.h>

#include "server/server.h"
#include "support/scenario.h"
#include "support/scripted_server.h"

namespace kavendor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Reply = ScriptedServer::Reply;

constexpr const char* kId = "0123456789";
constexpr const char* kDownload = "0123456789.json";
constexpr const char* kUploadPage = "SaveData_Kavendor2.php";
constexpr const char* kSaved = "حساب کاربری شما با موفقیت ذخیره شد";
// At this limit the home screen starts a save by itself. The 0.75 that member() gives is enough
// for a save by hand but does not set off an automatic one.
constexpr double kDue = 1.5;

// Without a value the server stays silent and the game has to give up by itself. An empty reply,
// as below, ends the connection without a byte.
const Reply kHang = std::nullopt;
const Reply kDrop = "";

Reply reply(std::string_view body, int status = 200) { return ScriptedServer::reply(body, status); }

// The connection drops one byte before the announced end.
Reply cut_short(const std::string& body) {
  // The added full stop makes the announced length one too large, and then it is cut off. For kId,
  // 11 bytes are announced and the ten right digits arrive, so the text alone does not show the
  // loss.
  const std::string whole = ScriptedServer::reply(body + ".");
  return whole.substr(0, whole.size() - 1);
}

GameState member(double upload_limit = 0.75) {
  GameState state = free_game();
  state.user_id = kId;
  state.upload_limit = upload_limit;
  return state;
}

class Account : public Scenario {
 protected:
  // Starts against a server that gives this reply to everything.
  void start_against(const Reply& always, const GameState& state = member()) {
    // The old game ends while the server that it talks to still stands.
    game.reset();
    scripted.emplace([always](const std::string& /*request*/) { return always; });
    options.settings.use_server(scripted->address());
    // A silent server is given up after 200 ms, so that waiting for the outcome stays short.
    options.http_silence_ms = always ? 0 : 200;
    start(state);
  }

  void press(std::string_view control) {
    game->tap("home_settings");
    game->tap(control);
  }

  void save() {
    press("home_settings_save");
    game->tap("home_settings_save_ok");
  }

  void load(const std::string& code) {
    press("home_settings_load");
    game->tap("home_settings_load_ok");
    game->answer(code);
  }

  std::string outcome() {
    game->wait();
    return take_message().first;
  }

  std::optional<ScriptedServer> scripted;
};

TEST_F(Account, TheLargestGameTravelsToAnotherDeviceThroughTheRealServer) {
  const TempFolder server_folder;
  Database database(server_folder.path() / "server.db");
  Server server(database);
  options.settings.use_server(server.listen("127.0.0.1", 0));
  GameState traveller = largest_game();
  traveller.profile_name = "شهربانو";
  start(traveller);
  game->wait();
  const std::string id = saved().user_id;
  game->tap("home_settings");
  EXPECT_TRUE(shows("شناسه کاربری " + id));
  game->back();
  // The id is registered by now, but nothing has been uploaded under it.
  load(id);
  EXPECT_EQ(outcome(), "حساب کاربری با این کد شناسایی وجود ندارد");
  EXPECT_FALSE(folder.read(id + ".json"));

  save();
  game->wait();
  EXPECT_EQ(take_message(), (Message{kSaved, "برای بازیابی از کد " + id + " استفاده کنید"}));
  // The wait between two saves must outlast a new launch.
  launch();
  press("home_settings_save");
  EXPECT_EQ(take_message().first, "از آخرین ذخیره، باید 12 ساعت گذشته باشد");

  const TempFolder other;
  // The second device is a second folder with a game of its own, on the same server.
  options.data = other.path();
  other.write(kSaveFile, signed_save(free_game()));
  launch();
  load(id);
  game->wait();
  EXPECT_FALSE(other.read(id + ".json"));
  // A new launch shows that the loaded account was written to the save and not just held in
  // memory.
  launch();
  EXPECT_EQ(state().user_id, id);
  EXPECT_EQ(state().profile_name, traveller.profile_name);
  EXPECT_TRUE(state().city == traveller.city);
  // The server and its database are locals and would be destroyed before the fixture's game, so
  // the game has to end here.
  game.reset();
}

TEST_F(Account, OnlyTenCharactersOfACompleteAnswerBecomeTheId) {
  // Two of these are ten characters long as well, the one with the line break and the one with
  // tags, so the right length is not enough.
  for (const Reply& bad : {reply("123456789"), reply("12345678901"), reply("123456789\n"), reply("<p>401</p>"),
                           reply(kId, 500), cut_short(kId)}) {
    start_against(bad, free_game());
    game->wait();
    EXPECT_EQ(state().user_id, "") << *bad;
  }
  start_against(reply(kId), free_game());
  // The id must arrive and be saved while a board is open over the home screen.
  game->tap("home_advice");
  game->wait();
  EXPECT_EQ(saved().user_id, kId);
  EXPECT_THAT(scripted->requests("POST /recovery ").at(0), EndsWith("\r\n\r\ntype=0"));
}

TEST_F(Account, ACodeMayBeTypedInTheDigitsThatTheGameShows) {
  start_against(reply("", 404));
  // Persian and Latin digits are mixed in one code, and the request must name the file in Latin
  // ones.
  load("۰۱۲۳۴56789");
  game->wait();
  EXPECT_EQ(scripted->requests("GET /games/Uploads/Kavendor/0123456789.json ").size(), 1);
}

TEST_F(Account, TheUploadIsTheSaveFileByteForByte) {
  start_against(reply("success"));
  // Read before the upload, because a finished one sets the limit to 0 and saves again.
  const std::string file = folder.read(kSaveFile).value();
  save();
  EXPECT_EQ(outcome(), kSaved);
  const std::string request = scripted->requests(kUploadPage).at(0);
  const std::string boundary = request.substr(request.find("boundary=") + 9, 40);
  EXPECT_THAT(boundary, testing::MatchesRegex("[0-9a-f]{40}"));
  EXPECT_THAT(request, StartsWith("POST /games/Uploads/SaveData_Kavendor2.php "));
  EXPECT_THAT(request, HasSubstr("\r\nContent-Type: multipart/form-data; boundary=" + boundary + "\r\n"));
  EXPECT_THAT(request, HasSubstr("\r\nUser-Agent: GenericHTTP\r\n"));
  // The 271 bytes are the frame round the file: 101 for the part with the id, 122 for the boundary
  // and headers of the file, and 48 for the line break and closing boundary after it.
  EXPECT_THAT(request, HasSubstr(fmt::format("\r\nContent-Length: {}\r\n", file.size() + 271)));
  EXPECT_TRUE(request.ends_with(
      "\r\n\r\n--" + boundary + "\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n" + kId + "\r\n--" + boundary +
      "\r\nContent-Disposition: form-data; name=\"UploadFile\"; filename=\"NewData.json\"\r\n\r\n" + file + "\r\n--" +
      boundary + "--\r\n"));
}

TEST_F(Account, AnEventWaitsForTheOutcomeOfATransfer) {
  start_against(std::nullopt);
  save();
  // Makes an event due while the save is still running. Its board may come up only after the
  // message about the failure.
  state().event_t = state().event_time;
  EXPECT_THAT(outcome(), StartsWith("ذخیره حساب انجام نشد"));
  EXPECT_EQ(reachable("events_ok"), 1);
}

TEST_F(Account, AFailedSaveEndsAndMayBeTriedAgainAtOnce) {
  // The second value is the text expected in a box. Only a complete answer with a good status has
  // its text shown, with line breaks turned into spaces, the end trimmed and at most 160
  // characters kept.
  const std::vector<std::pair<Reply, std::string>> replies_and_boxes{
      {kHang, ""},
      {kDrop, ""},
      {reply("success", 500), ""},
      {cut_short("success"), ""},
      {reply("disk\nfull\r\n"), "disk full"},
      {reply(std::string(100'000, 'x')), std::string(160, 'x')}};
  for (const auto& [bad, box] : replies_and_boxes) {
    start_against(bad);
    save();
    game->wait();
    ASSERT_EQ(game->dialog(), box);
    if (!box.empty()) game->answer();
    EXPECT_EQ(take_message().first, "ذخیره حساب انجام نشد. دوباره امتحان کنید");
    // A failure leaves the limit at 0.5, where a success would leave 0.
    EXPECT_EQ(saved().upload_limit, 0.5);
  }
}

TEST_F(Account, NothingButASoundSaveReplacesTheLocalOne) {
  GameState stranger = free_game();
  stranger.profile_name = "stranger";
  const std::string good = signed_save(stranger);
  // The signature stands at the end of a save. Here it is cut off and the same content is signed
  // with another key, so only the signature is wrong.
  const std::string other_key = sc_save_data("other!", good.substr(0, good.size() - kSignatureSize));
  // Changed after the good copy was made. The last reply in the list is thus signed properly but
  // holds a value that no save may have.
  stranger.xp_next = 0;
  for (const Reply& bad : {kHang, kDrop, reply(""), reply("<html>Sign in to this network before you go on</html>"),
                           reply(good, 500), cut_short(good), reply(other_key), reply(signed_save(stranger))}) {
    start_against(bad);
    load(kId);
    EXPECT_EQ(outcome(), "بازیابی حساب انجام نشد. دوباره امتحان کنید");
    EXPECT_EQ(saved().user_id, kId);
    EXPECT_FALSE(folder.read(kDownload));
  }
}

TEST_F(Account, ARefusedTransferSendsNothing) {
  start_against(reply("success"));
  // The path has ten characters, so a check of the length alone would let it into the address of
  // the request.
  for (const char* code : {"", "123456789", "../../data", "12345678901"}) {
    load(code);
    EXPECT_EQ(outcome(), "کد شناسایی، باید یک عدد 10 رقمی باشد");
  }

  folder.write(kSaveFile, "spoilt");
  save();
  EXPECT_EQ(outcome(), "در حال حاضر حساب شما قابل ذخیره سازی نیست");
  state().user_id.clear();
  save();
  EXPECT_EQ(outcome(), "ابتدا باید کد شناسایی دریافت کنید");
  press("home_settings_save");
  // The connection goes after the board has opened, which is a different case, with a different
  // message, from pressing the button while offline.
  game->device().connected = false;
  game->tap("home_settings_save_ok");
  EXPECT_EQ(outcome(), "لطفا به اینترنت متصل شوید");
  for (const char* control : {"home_settings_save", "home_settings_load"}) {
    press(control);
    EXPECT_EQ(outcome(), "دستگاه به اینترنت متصل نیست");
  }

  // Nor does an automatic save put a spoilt file over the good one in the cloud.
  game->device().connected = true;
  state().user_id = kId;
  state().upload_limit = kDue;
  folder.write(kSaveFile, "spoilt");
  enter(room_home);
  game->wait();
  EXPECT_EQ(reachable("home_settings"), 1);
  // One server has stood since the start of the test, so this covers every refusal above.
  EXPECT_THAT(scripted->requests("/games/Uploads"), IsEmpty());
}

TEST_F(Account, TheAutomaticSaveDisturbsNothingUntilThePlayerHasAskedForOne) {
  start_against(kHang, member(kDue));
  game->tap("home_advice");
  game->wait();
  EXPECT_EQ(reachable("home_advice_close"), 1);
  // Not exact, because the limit grows again as time passes.
  EXPECT_NEAR(saved().upload_limit, 0.5, 0.001);

  start_against(reply("success"), member(kDue));
  game->wait();
  EXPECT_EQ(state().message, "");
  press("home_settings_save");
  // Opening the board counts as asking even if the player cancels: the next automatic save reports
  // its success. The single request below is the one from the start.
  game->tap("home_settings_save_cancel");
  game->wait();
  EXPECT_THAT(scripted->requests(kUploadPage), SizeIs(1));

  state().upload_limit = kDue;
  enter(room_home);
  EXPECT_EQ(outcome(), kSaved);
  EXPECT_EQ(saved().upload_limit, 0);
}

TEST_F(Account, OneTransferRunsAtATimeAndTheBackKeyEndsIt) {
  start_against(kHang);
  // Lifts the limit of 200 ms, so that the transfer is still running when the test looks at it.
  options.http_silence_ms = 0;
  start(member(kDue));
  save();
  EXPECT_EQ(std::ranges::count(game->game().engine.objects(), "acount_save", &Object::name), 1);
  EXPECT_THAT(game->objects(), IsEmpty());
  const double money = state().money;
  game->frames(30);
  // The controls are out of reach during a transfer, but the country goes on earning.
  EXPECT_GT(state().money, money);
  game->back();
  EXPECT_EQ(reachable("home_settings"), 1);
}

TEST_F(Account, AnAbandonedLoadLeavesNoTrace) {
  // While the test holds this lock, the server's reply waits. It is let through only after the
  // load has been given up, first by the back key and then by the end of the game. The ten seconds
  // keep the server from waiting forever.
  std::timed_mutex gate;
  std::unique_lock closed(gate);
  const ScriptedServer slow([&](const std::string& /*request*/) {
    const std::unique_lock passed(gate, std::chrono::seconds(10));
    return reply(signed_save(free_game()));
  });
  options.settings.use_server(slow.address());
  start(member());
  load(kId);
  game->back();
  closed.unlock();
  game->wait();
  EXPECT_EQ(saved().user_id, kId);
  EXPECT_FALSE(folder.read(kDownload));

  closed.lock();
  load(kId);
  game.reset();
  closed.unlock();
  EXPECT_FALSE(folder.read(kDownload));
}

}  // namespace
}  // namespace kavendor
