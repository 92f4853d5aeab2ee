/*
 * Checks the functions that turn raw server text into values, mostly by feeding them text that
 * looks almost right. Lists, rewards and ranks come back as optionals that are empty when the text
 * is refused, while the time away falls back to 0.
 */
#include "online/web_answers.h"

#include <gmock/gmock.h>

namespace kavendor {
namespace {

using namespace std::string_literals;

TEST(WebAnswers, ScoresComeAsNumbersOrAsTextAndKeepEveryDigit) {
  // 152 digits are far more than a double can hold, so the score must be kept as text. Fractions
  // are rounded down, not cut: 1250.9 gives 1250 and -3.5 gives -4.
  const std::string huge(152, '7');
  const std::vector<ScoreRow> rows{{"a", huge}, {"b", huge}, {"c", "1250"}, {"", "-4"}};
  EXPECT_EQ(read_scores(R"( [{"name":"a","score":")" + huge + R"("}, {"score":)" + huge + R"(,"name":"b"},
      {"more":[{"name":1}],"name":"c","id":null,"score":1.2509e3}, {"name":"","score":"-3.5"}] )"),
            rows);
  EXPECT_EQ(read_scores("[]"), std::vector<ScoreRow>());
}

TEST(WebAnswers, NamesAreMadeFitToDraw) {
  const auto name = [](const std::string& json) {
    return read_scores(R"([{"score":1,"name":")" + json + "\"}]").value().at(0).name;
  };
  EXPECT_EQ(name(R"(a\u0000b\nc)"), "a b c");
  EXPECT_EQ(name(std::string(5000, 'x')), std::string(40, 'x'));
}

TEST(WebAnswers, AListOfTheWrongShapeIsRefusedWhole) {
  const std::string row = R"({"name":"a","score":1})";
  // One bad row spoils the whole list. The s suffix keeps the zero byte, so the x behind it must
  // be noticed; 310 nines exceed a double, and 200,000 open brackets must not exhaust the stack.
  for (const std::string& text :
       {""s, "<html>"s, row, "[" + row, "[" + row + "]x", "[" + row + "]\0x"s, "[[" + row + "]]", "[" + row + ",7]",
        "[" + row + R"(,{"name":"b"}])", R"([{"score":1}])"s, R"([{"name":5,"score":1}])"s,
        R"([{"name":["a"],"score":1}])"s, R"([{"name":"a","score":null}])"s, R"([{"name":"a","score":"12x"}])"s,
        R"([{"name":"a","score":"inf"}])"s, R"([{"name":"a","score":1e999}])"s, "[{\"name\":\"\xFF\",\"score\":1}]"s,
        R"([{"name":"a","score":")" + std::string(310, '9') + "\"}]", R"([{"deep":)" + std::string(200'000, '[')}) {
    EXPECT_EQ(read_scores(text), std::nullopt) << text.substr(0, 60);
  }
}

TEST(WebAnswers, ARewardIsItsDigitsWhenTheyMakeThousands) {
  EXPECT_EQ(read_reward("5000"), 5000);
  EXPECT_EQ(read_reward("gift: 12,000 toman\n"), 12'000);
  EXPECT_EQ(read_reward("1" + std::string(30, '0')), 1e30);
  EXPECT_EQ(read_reward("5000 ok" + std::string(393, ' ')), 5000);
  // The digits in the page's styles would join to 814000, a multiple of a thousand, yet the page
  // is refused. 100000000000000000001 would round to 1e20 as a double, so its digits must be
  // judged. Text may have 400 characters but not 401.
  for (const std::string& text :
       {""s, "0"s, "0000"s, "1500"s, "100000000000000000001"s, "1" + std::string(399, '0'),
        R"(<html><body style="margin:8px;font-size:14px;color:#000">)"s, "5000 ok" + std::string(394, ' ')}) {
    EXPECT_EQ(read_reward(text), std::nullopt) << text;
  }
}

TEST(WebAnswers, TimeAwayAndRank) {
  EXPECT_EQ(read_seconds_away(" 3600\r\n"), 3600);
  // A negative time counts as one second, which keeps it apart from the 0 for unreadable text.
  EXPECT_EQ(read_seconds_away("-7"), 1);
  for (const char* text : {"", " ", "error 500", "500 error", "nan", "inf", "1e999"}) {
    EXPECT_EQ(read_seconds_away(text), 0) << text;
  }
  EXPECT_EQ(read_rank("17\n"), "17");
  EXPECT_EQ(read_rank("\xFF"), "\uFFFD");
  for (const std::string& text :
       {"Log in to this network first"s, "<h1>Log in</h1>"s, "17" + std::string(399, '\n'), "NaN"s, "inf"s, "1e999"s}) {
    EXPECT_EQ(read_rank(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace kavendor
