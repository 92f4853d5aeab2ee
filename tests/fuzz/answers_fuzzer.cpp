// Any bytes as the answer of the web server. Whatever is read from them must be finite and fit to draw.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "online/web_answers.h"
#include "text/numbers.h"
#include "text/persian.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool is_drawable(const std::string& text) { return to_utf8(code_points(text)) == text; }

void check(std::string_view text) {
  read_registration(text);
  for (const ScoreRow& row : read_scores(text).value_or(std::vector<ScoreRow>())) {
    require(is_drawable(row.name) && sc_triple(row.score).find_first_not_of("-,0123456789") == std::string::npos);
  }
  require(is_drawable(read_rank(text).value_or("")));
  const double reward = read_reward(text).value_or(1);
  const double seconds = read_seconds_away(text);
  require(std::isfinite(reward) && reward > 0 && std::isfinite(seconds) && seconds >= 0);

  // A failed cloud save shows the server's text in a box.
  require(text_length(sc_persian(text)) == text_length(text) + 2);
}

}  // namespace
}  // namespace kavendor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kavendor::check({reinterpret_cast<const char*>(data), size});
  return 0;
}
