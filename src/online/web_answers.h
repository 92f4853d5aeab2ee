// Readers of the web server's answers. They take any bytes at all; what they give back is finite, short and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavendor {

// Markup or a long text, such as a network's login page sends in the server's place, and with status 200.
bool is_web_page(std::string_view text);

enum class Registration { done, failed, name_taken };
std::optional<Registration> read_registration(std::string_view text);

struct ScoreRow {
  std::string name;
  std::string score;  // A whole number, as text: a late game's has more digits than any integer type.

  bool operator==(const ScoreRow&) const = default;
};

// One row of the wrong shape spoils the list, since a row's place in it is its rank.
std::optional<std::vector<ScoreRow>> read_scores(std::string_view text);

// Any text that is short enough to be one, but for a web page or a number that is not finite.
std::optional<std::string> read_rank(std::string_view text);

// All the digits of the text taken together, when they make a positive multiple of 1000 and it is no web page.
std::optional<double> read_reward(std::string_view text);

// 0 for what is not a number, and 1 for a negative one.
double read_seconds_away(std::string_view text);

}  // namespace kavendor
