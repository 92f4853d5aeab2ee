/*
 * Checks the save format in layers: first the signature over the raw bytes, then the flat JSON
 * map, then the object that keeps the files on disk. Format cases start from the encoded text of a
 * new game and change a member or two, so the rest of the text stays valid. The disk tests work in
 * a temporary folder, where they also write files directly, signed with the key that the object
 * under test uses. Their steps depend on order, because a save builds on what was loaded before it
 * and on the file the step before left behind.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "app/build_settings.h"
#include "drive/samples.h"
#include "platform/disk_files.h"
#include "platform/system.h"
#include "state/fields.h"
#include "state/saves.h"

namespace kavendor {
namespace {

using testing::HasSubstr;
using testing::Not;

// Counts colons, one for each member of a flat object. The result is the number of keys only while
// no string value holds a colon itself.
int key_count(std::string_view json) { return static_cast<int>(std::ranges::count(json, ':')); }

// A new game's text with members added at its end, where they overrule the earlier ones.
std::string with(const std::string& members) {
  std::string json = encode_save_map(new_game(1), {});
  // The last character is the closing brace, so the members land just inside it. The leading comma
  // is right because a new game's object is never empty.
  return json.insert(json.size() - 1, "," + members);
}

// Cuts from the key's opening quote through the next comma. The key must therefore exist, or erase
// throws, and must not be the last one, or the closing brace goes with it.
std::string without(const std::string& key) {
  std::string json = encode_save_map(new_game(1), {});
  const std::size_t at = json.find('"' + key + '"');
  return json.erase(at, json.find(',', at) + 1 - at);
}

TEST(Signature, AgreesWithRfc2202) {
  EXPECT_EQ(hmac_sha1_binary(std::string(20, '\x0b'), "Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(hmac_sha1_binary("Jefe", "what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(hmac_sha1_binary(std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
            "aa4ae5e15272d00e95705637ce8a3b55ed402112");
  // An empty message yields no value, not the digest of zero bytes.
  EXPECT_EQ(hmac_sha1_binary("key", ""), std::nullopt);
}

TEST(Signature, IsCheckedOnTheBytesBeforeTheyAreDecoded) {
  const std::string file = sc_save_data("secret", with(R"("profile_name":"سارا")"));
  EXPECT_EQ(std::get<SaveMap>(sc_load_data("secret", file, 0)).state.profile_name, "سارا");

  std::string upper = file;
  // The last 40 characters are the signature in hex. Upper case spells the same number, yet it
  // must fail, because the characters themselves are compared.
  std::transform(upper.end() - 40, upper.end(), upper.end() - 40, ::toupper);
  // The space and the newline would mean nothing to a JSON parser, so their refusal shows that the
  // signature covers the exact bytes. The last case is signed with the right key and fails later,
  // in decoding, because 7 is not an object.
  const std::vector<std::pair<std::string, LoadError>> cases{
      {std::string(40, 'a'), LoadError::too_short},
      {" " + file, LoadError::wrong_signature},
      {upper, LoadError::wrong_signature},
      {file + "\n", LoadError::wrong_signature},
      {sc_save_data("other", "{}"), LoadError::wrong_signature},
      {sc_save_data("secret", "7"), LoadError::damaged},
  };
  for (const auto& [bytes, error] : cases) EXPECT_EQ(std::get<LoadError>(sc_load_data("secret", bytes, 0)), error);
}

TEST(SaveMap, HasTheKeysOfTheFormat) {
  SavedState state = new_game(1);
  EXPECT_EQ(key_count(encode_save_map(state, {}, Keys::of_new_game)), 3664);
  EXPECT_EQ(key_count(encode_save_map(state, {})), 3674);
  // A second level brings one more key, city_3_120_2, which takes the count from 3674 to 3675. The
  // same place, 120, is spelled 12_0 in the key of its maximum level.
  state.city[Region::east][120].set_max_level(2);
  const std::string json = encode_save_map(state, {});
  EXPECT_EQ(key_count(json), 3675);
  for (const char* member : {R"("ministry_max_level_city_3_12_0":2,)", R"("city_3_120_2":0,)", R"("forost0":700,)",
                             R"("export7":480,)", R"("upload_limit":0.5,)", R"("ministry18":1,)", R"("user_id":"",)"}) {
    EXPECT_THAT(json, HasSubstr(member));
  }
  EXPECT_EQ(key_count(encode_save_map(largest_game(), {})), 62'480);
}

TEST(SaveMap, EveryFieldComesBackExactly) {
  SavedState state = largest_game();
  double value = 0.1;
  // The values run -0.17, 0.289, -0.4913 and so on, so neighbours differ in sign and size and a
  // mix-up of two fields would show. A field that refuses its value gets its highest one instead.
  for (const Field& field : fields_of(state)) {
    if (field.text() != nullptr) *field.text() = field.key + " \"سارا\"\n\\";
    if (!field.assign(value *= -1.7)) field.assign(field.highest);
  }
  // Step 23 would read back as 22, so the step is set to one that returns as it went.
  state.tutorial = 7;
  // This is below the smallest normal double, about 2.2e-308, so it tests that denormal values
  // keep their digits too.
  state.city[Region::south][189][1] = 1e-310;
  const std::string json = encode_save_map(state, {});
  EXPECT_THAT(json, Not(HasSubstr("\n")));
  EXPECT_TRUE(decode_save_map(json, 0).value().state == state);
}

TEST(SaveMap, WhatJsonCannotHoldStillReadsBack) {
  SavedState state = new_game(1);
  state.money = INFINITY;
  state.xp = NAN;
  state.profile_city = "a\xFF";
  const SavedState read = decode_save_map(encode_save_map(state, {}), 0).value().state;
  EXPECT_EQ(read.money, kLargestAmount);
  EXPECT_EQ(read.xp, 0);
  EXPECT_EQ(read.profile_city, "a\uFFFD");
}

TEST(SaveMap, TakesAnySpellingAndWhateverTheGameEverWrote) {
  const SavedState state = decode_save_map(with(R"( "money" : -1.25E+3, "capital":8.000000, "xp":1e-400, "sea0":9999,
      "cabinet_ministry_land":-1, "tutorial":23, "\u0074ax":0.5e1)"),
                                           0)
                               .value()
                               .state;
  EXPECT_EQ(state.money, -1250);
  EXPECT_EQ(state.capital, Region::south);
  EXPECT_EQ(state.cabinet_ministry_land, Land::none);
  EXPECT_EQ(state.tutorial, 22);
  EXPECT_EQ(state.tax, 5);
}

TEST(SaveMap, TakesNumbersOfAnyLengthAndExponent) {
  // Seven followed by 400 zeros is beyond a double until e-400 brings it back to 7, so digits and
  // exponent have to be weighed together.
  const std::string members = R"("money":0e999,"xp":-1E+400,"tax":7)" + std::string(400, '0') + "e-400";
  const SavedState state = decode_save_map(with(members), 0).value().state;
  EXPECT_EQ(std::tuple(state.money, state.xp, state.tax), std::tuple(0, -kLargestAmount, 7));
  // An exponent is whole in JSON, so the .5 makes the text malformed even though the value would
  // be zero.
  EXPECT_FALSE(decode_save_map(with(R"("money":0e999.5)"), 0));
}

TEST(SaveMap, RefusesWrongTypesAndIndices) {
  // Several values sit just outside a range: tutorial 24 is refused where 23 is taken, and a
  // maximum level fails at both 0 and 101. The bare \xFF byte is refused here, while the encoder
  // replaces it when it writes.
  for (const char* member :
       {R"("money":"5")", R"("money":null)", R"("music":true)", R"("xp":[1])", R"("xp":{})", R"("php_name":5)",
        R"("capital":9)", R"("capital":1.5)", R"("event_index":-1)", R"("tutorial":24)", R"("ach_buy":4)",
        R"("ministry_max_level_city_0_1_0":101)", R"("ministry_max_level_city_0_1_0":0)", R"("city_0_10_1":"x")",
        "\"profile_name\":\"\xFF\""}) {
    EXPECT_FALSE(decode_save_map(with(member), 0)) << member;
  }
  for (const std::string& json : {std::string("[]"), std::string("\"x\""), with("\"a\":1") + '\0', without("tour3")}) {
    EXPECT_FALSE(decode_save_map(json, 0));
  }
}

TEST(SaveMap, AMissingKeyTakesItsNewGameValue) {
  for (const char* key : {"capital", "money", "sea8", "ministry_max_level_city_0_1_0", "city_0_10_1", "date_exit"}) {
    // The decoder gets the same 1 that the text's own new game was made with, so the value it
    // fills in can be compared with the one cut out.
    EXPECT_TRUE(decode_save_map(without(key), 1).value().state == new_game(1)) << key;
  }
}

// Members are built in the order they stand: files needs the folder's path, and saves needs the
// three above it, so it has to stay last.
class SavesTest : public testing::Test {
 protected:
  TempFolder folder;
  DiskFiles files{folder.path()};
  SystemClock clock;
  std::string key = build_settings().save_key;
  Saves saves{files, clock, key};
};

TEST_F(SavesTest, UnknownKeysSurviveEverySave) {
  const std::string nested = R"("later":{"a":[1.50,"x",null,true],"money":7})";
  // At level one city_0_10_2 is not yet a field, and the extra zero in city_0_010_1 makes it a
  // different key from city_0_10_1. Both count as unknown.
  folder.write(kSaveFile, sc_save_data(key, with(nested + R"(,"city_0_10_2":5,"city_0_010_1":6)")));
  auto state = std::get<SavedState>(saves.load());
  // The file no longer holds the unknown members, so the next save can only have them from the
  // load.
  folder.write(kSaveFile, "spoilt from outside");
  ASSERT_TRUE(saves.save(state));
  for (const std::string& member : {nested, std::string(R"("city_0_10_2":5)"), std::string(R"("city_0_010_1":6)")}) {
    EXPECT_THAT(*folder.read(kSaveFile), HasSubstr(member));
  }

  // Level two turns city_0_10_2 into a field of the game, whose own value now replaces the 5 that
  // was carried along.
  state.city[Region::north][10].set_max_level(2);
  ASSERT_TRUE(saves.save(state));
  EXPECT_THAT(*folder.read(kSaveFile), Not(HasSubstr(R"("city_0_10_2":5)")));

  // This file is properly signed, so the save takes up its unknown key although it was never
  // loaded.
  folder.write(kSaveFile, sc_save_data(key, with(R"("by_hand":1)")));
  ASSERT_TRUE(saves.save(state));
  EXPECT_THAT(*folder.read(kSaveFile), HasSubstr(R"("by_hand":1)"));
}

TEST_F(SavesTest, TheBackupOnlyEverHoldsASoundGame) {
  ASSERT_TRUE(saves.write_new_game());
  auto state = std::get<SavedState>(saves.load());
  EXPECT_FALSE(saves.sc_backup_load());
  ASSERT_TRUE(saves.save(state));
  const std::string sound = *folder.read(kSaveFile);

  // A game with xp_next at zero can still be saved, but it must not reach the backup, which keeps
  // the text from before it.
  state.xp_next = 0;
  ASSERT_TRUE(saves.save(state));
  saves.sc_backup_save();
  EXPECT_EQ(folder.read(kBackupFile), sound);

  ASSERT_TRUE(saves.sc_backup_load());
  // The variable still holds the bad game, and writing it now would undo the restore.
  EXPECT_FALSE(saves.save(state)) << "nothing saves until the restored file has been read";
  EXPECT_EQ(folder.read(kSaveFile), sound);
}

// The child tells of each save through a pipe before it begins it.
TEST_F(SavesTest, AKilledGameStartsAgainFromItsLastOrLastButOneState) {
  ASSERT_TRUE(saves.write_new_game());
  std::mt19937 chance(1);
  for (int round = 0; round < 40; ++round) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    auto state = std::get<SavedState>(saves.load());
    const pid_t child = fork();
    // The child leaves this loop only through _exit or the kill, so it never runs the rest of the
    // test or the destructors of its copy of the fixture.
    while (child == 0) {
      ++state.xp;
      if (write(ends[1], &state.xp, sizeof state.xp) < 0 || !saves.save(state)) _exit(1);
    }
    // With the parent's writing end open, the read loop below would never see the end of the pipe.
    close(ends[1]);
    double begun = 0;
    ASSERT_EQ(read(ends[0], &begun, sizeof begun), sizeof begun);
    std::this_thread::sleep_for(std::chrono::microseconds(chance() % 20'000));
    kill(child, SIGKILL);
    // After this the pipe gets nothing new, so reading it empty leaves the last announced value in
    // begun.
    waitpid(child, nullptr, 0);
    while (read(ends[0], &begun, sizeof begun) > 0) continue;
    close(ends[0]);

    // If 5 was the last value announced, the file holds 5 when that save got through and 4 when
    // the kill came first.
    EXPECT_THAT(std::get<SavedState>(saves.load()).xp, testing::AnyOf(begun, begun - 1));
    if (const auto backup = folder.read(kBackupFile)) {
      EXPECT_TRUE(std::holds_alternative<SaveMap>(sc_load_data(key, *backup, 0)));
    }
  }
}

}  // namespace
}  // namespace kavendor
