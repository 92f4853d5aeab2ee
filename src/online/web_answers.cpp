/*
 * Turns the web server's raw answers into checked values, with an empty optional or a fallback
 * number for what does not fit. Only the score list is JSON: RapidJSON's tokens drive
 * ScoresReader, which tracks its depth and last key, gathers one row at a time and stops the parse
 * at the first token out of place. The other answers are short texts, read directly.
 */
#include "online/web_answers.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

#include "text/numbers.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

using rapidjson::SizeType;

constexpr std::size_t kLongestList = 256 << 10;  // In bytes.
constexpr std::size_t kLongestPlainAnswer = 400;
constexpr std::size_t kLongestNumber = 320;  // Holds every finite double in full.
constexpr std::size_t kLongestName = 40;
constexpr std::size_t kLongestRank = 20;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For a text of blanks alone the search gives npos, so min removes it all; below, npos + 1 wraps
  // to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// The start of a text, fit to be drawn on one line.
std::string printable(std::string_view text, std::size_t longest) {
  std::u32string points = code_points(text).substr(0, longest);
  std::ranges::replace_if(
      points, [](char32_t point) { return point < U' '; }, U' ');
  return to_utf8(points);
}

// The whole text must be one finite number: "12a", " 12", "+12", "inf" and an empty text are all
// refused.
std::optional<double> read_number(std::string_view text) {
  if (text.size() > kLongestNumber) return std::nullopt;
  double number = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || stop != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Plain digits are kept as they came, so that a long score is not rounded.
std::optional<std::string> read_score(std::string_view text) {
  const std::optional<double> number = read_number(text);
  if (!number) return std::nullopt;
  return std::ranges::all_of(text, is_digit) ? std::string(text) : plain_digits(*number);
}

// Takes RapidJSON's stream of tokens. Returning false from any of them refuses the list.
class ScoresReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ScoresReader> {
 public:
  // Whatever else a row holds is passed over.
  bool Default() const { return depth_ >= kInRow && !at("name") && !at("score"); }

  bool StartArray() { return descend(depth_ == 0); }
  bool StartObject() { return descend(depth_ == kInList); }

  bool EndArray(SizeType /*count*/) {
    --depth_;
    return true;
  }

  bool EndObject(SizeType /*count*/) {
    if (--depth_ != kInList) return true;
    if (!name_ || !score_) return false;
    rows.push_back({*name_, *score_});
    // Cleared so that a row lacking a name or a score cannot inherit the last one's.
    name_ = score_ = std::nullopt;
    return true;
  }

  bool Key(const char* text, SizeType size, bool /*copy*/) {
    key_.assign(text, size);
    return true;
  }

  bool String(const char* text, SizeType size, bool copy) {
    // A score may come in quotes, so a string goes the same way as a number; a name given as a
    // number is refused.
    if (!at("name")) return RawNumber(text, size, copy);
    name_ = printable({text, size}, kLongestName);
    return true;
  }

  bool RawNumber(const char* text, SizeType size, bool /*copy*/) {
    if (!at("score")) return Default();
    score_ = read_score({text, size});
    return score_.has_value();
  }

  std::vector<ScoreRow> rows;

 private:
  static constexpr int kInList = 1;
  static constexpr int kInRow = 2;

  // Only keys of the row itself count: a "name" inside a nested object, at depth 3, is passed
  // over.
  bool at(std::string_view key) const { return depth_ == kInRow && key_ == key; }

  bool descend(bool expected) {
    // Default is asked before the depth grows, while it can still see which key of the row this
    // array or object belongs to.
    const bool allowed = expected || Default();
    ++depth_;
    return allowed;
  }

  int depth_ = 0;
  std::string key_;
  std::optional<std::string> name_;
  std::optional<std::string> score_;
};

}  // namespace

bool is_web_page(std::string_view text) {
  return text.size() > kLongestPlainAnswer || text.find('<') != std::string_view::npos;
}

std::optional<Registration> read_registration(std::string_view text) {
  if (text == "0") return Registration::done;
  if (text == "1") return Registration::failed;
  if (text == "2") return Registration::name_taken;
  return std::nullopt;
}

std::optional<std::vector<ScoreRow>> read_scores(std::string_view text) {
  constexpr unsigned kFlags =
      rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
  if (text.size() > kLongestList || !trimmed(text).starts_with('[')) return std::nullopt;
  ScoresReader reader;
  rapidjson::MemoryStream stream(text.data(), text.size());
  // A zero byte looks like the end of the stream to the parser, so the position must show that all
  // the text was used. "[]" gives an empty list, not nullopt.
  if (!rapidjson::Reader().Parse<kFlags>(stream, reader) || stream.Tell() != text.size()) return std::nullopt;
  return std::move(reader.rows);
}

std::optional<std::string> read_rank(std::string_view text) {
  if (is_web_page(text)) return std::nullopt;
  text = trimmed(text);
  if (text.empty() || text.size() > kLongestRank) return std::nullopt;
  // Only the front is parsed, and a text without a number leaves 0, so "12 of 300" passes, while
  // "1e999" and "inf" do not.
  double number = 0;
  const std::errc error = std::from_chars(text.begin(), text.end(), number).ec;
  if (error == std::errc::result_out_of_range || !std::isfinite(number)) return std::nullopt;
  return printable(text, kLongestRank);
}

std::optional<double> read_reward(std::string_view text) {
  if (is_web_page(text)) return std::nullopt;
  std::string digits;
  // "5,000 coins" gives 5000. "1500" lacks the three zeros, and "000" or no digits at all makes
  // the amount 0, so these give nullopt.
  std::ranges::copy_if(text, std::back_inserter(digits), is_digit);
  const double amount = read_number(digits).value_or(0);
  // The digits decide, since a large double is a multiple of 1000 only by chance.
  return amount > 0 && digits.ends_with("000") ? std::optional(amount) : std::nullopt;
}

double read_seconds_away(std::string_view text) {
  const double seconds = read_number(trimmed(text)).value_or(0);
  return seconds < 0 ? 1 : seconds;
}

}  // namespace kavendor
