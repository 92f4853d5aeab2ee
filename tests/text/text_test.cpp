/*
 * Tests the text helpers against fixed expectations: shaping Persian for display, breaking lines,
 * formatting numbers and reading UTF-8. The expected Persian strings use presentation forms in the
 * order they are drawn, from left to right.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

#include "text/encodings.h"
#include "text/numbers.h"
#include "text/persian.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

using testing::ElementsAre;

TEST(Persian, JoinsLettersAndPutsThemInVisualOrder) {
  // In the second case beh starts the word, ain joins on both sides and dal ends the join, so alef
  // stands alone. The result lists them from the left, alef first. Numbers keep their own digit
  // order.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "  "},
      {"بعدا", " \uFE8D\uFEAA\uFECC\uFE91 "},
      {"آب", " \uFE8F\uFE81 "},
      {"بآ", " \uFE81\uFE91 "},
      {"لطفا صبر کنید", " \uFEAA\uFBFF\uFEE8\uFEDB \uFEAE\uFE92\uFEBB \uFE8E\uFED4\uFEC4\uFEDF "},
      {"بد؟", "؟ \uFEAA\uFE91 "},
      {"Level 12 up", " Level ۱۲ up "},
      {"ب -1,250 ت", " \uFE95 -۱,۲۵۰ \uFE8F "},
      {"ب 12", "۱۲  \uFE8F "},
      {"a ، b", "b  ،  a"},
      {"a ؟ b", " a ؟ b "},
      {"ت#ب", " \uFE8F#\uFE95 "},
      {"a\u263Cb ب", " \uFE8F  a\u263Cb"},
  };
  for (const auto& [logical, visual] : cases) EXPECT_EQ(sc_persian(logical), visual) << logical;
}

TEST(Persian, TypedTextJoinsWhateverKeyboardItCameFrom) {
  // The typed text has Arabic kaf and yeh, which turn into the Persian letters, a vowel mark,
  // which is dropped, and a zero-width non-joiner, which acts as a space.
  EXPECT_EQ(shape_typed("م\u064Fل\u0643 عل\u064A\u200Cزاده"), sc_persian("ملک علی زاده"));
  EXPECT_TRUE(has_persian_letter("a \u064A"));
  EXPECT_FALSE(has_persian_letter("۰۹۱۲ José"));
}

TEST(Persian, TypedBracketsFaceWhatTheyHold) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"ب (ت)", " (\uFE95) \uFE8F "},
      {"[ب 12]، «ت»", " «\uFE95» ،[۱۲ \uFE8F] "},
      {"(ب (a) ت) b", "b  (\uFE95 (a) \uFE8F) "},
      {"ب (", " ) \uFE8F "},
      {"ب a (b) c ت", " \uFE95 a (b) c \uFE8F "},
      {"a :)", " a :) "},
  };
  for (const auto& [typed, visual] : cases) EXPECT_EQ(shape_typed(typed), visual) << typed;
  // Unlike shape_typed, this one reorders brackets without mirroring them, so they face outwards.
  EXPECT_EQ(sc_persian("ب (ت) ث"), " \uFE99 )\uFE95( \uFE8F ");
}

TEST(Persian, BreaksAndWrapsLinesInReadingOrder) {
  EXPECT_THAT(lines_from_top("سه#دو#یک"), ElementsAre("یک", "دو", "سه"));
  const auto fits = [](std::string_view line) { return text_length(line) <= 6; };
  // The fourth word has seven letters, over the limit of six, and gets a line of its own instead
  // of being split.
  EXPECT_THAT(wrap_line("یک دو سه چهارمین پنج", fits), ElementsAre("یک دو", "سه", "چهارمین", "پنج"));
  EXPECT_THAT(wrap_line("unbreakable ", fits), ElementsAre("unbreakable "));
}

TEST(Text, InvalidUtf8ReadsAsReplacementCharacters) {
  EXPECT_EQ(sc_utf8("a\xFF\xD8"), "97-65533-65533-");
  // The encoded surrogate gives three replacements and the cut-off byte one; with the space
  // between them and one at each end that makes 7.
  EXPECT_EQ(text_length(sc_persian("\xED\xA0\x80 \xE2")), 7);
  EXPECT_FALSE(sc_standard("\xFF"));
}

TEST(Numbers, AreFlooredAndGroupedInFull) {
  const std::vector<std::pair<double, std::string>> cases{
      {0, "0"},       {-0.0, "0"},           {999.9, "999"}, {1000, "1,000"},
      {-123, "-123"}, {-123456, "-123,456"}, {-0.3, "-1"},   {1e21, "1,000,000,000,000,000,000,000"},
      {NAN, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(sc_triple(value), text);
  // The largest double is about 1.8e308, which has 309 digits and fits no integer type.
  EXPECT_EQ(plain_digits(DBL_MAX).size(), 309);
  EXPECT_EQ(sc_triple("1234567"), "1,234,567");
  EXPECT_EQ(sc_triple(""), "");
}

TEST(Encodings, ListCodePointsAndTestNames) {
  EXPECT_EQ(sc_utf8("ab س"), "97-98-32-1587-");
  for (const char* name : {"", "Sara_2.0-b z"}) EXPECT_TRUE(sc_standard(name)) << name;
  for (const char* name : {"سارا", "é", "a&b", "a/b", "a\n"}) EXPECT_FALSE(sc_standard(name)) << name;
}

}  // namespace
}  // namespace kavendor
