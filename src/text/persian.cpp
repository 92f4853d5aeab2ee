/*
 * Turns text in reading order into the string to draw. Both `sc_persian` and `shape_typed` decode
 * to code points and end in `to_visual`, which walks the text from its end, picks each letter's
 * form from its two neighbours and puts left-to-right runs back in order. `shape_typed` first
 * replaces what a keyboard gives and turns brackets, marking them with a high bit that `to_visual`
 * strips again. Splitting and wrapping expect reading order, so they come before shaping.
 */
#include "text/persian.h"

#include <algorithm>
#include <array>

#include "text/unicode.h"

namespace kavendor {
namespace {

enum class Joins { both, previous, never };

struct Letter {
  char32_t code;
  char32_t isolated;
  Joins joins;
};

// Sorted by `code` for the binary search in `find_letter`; a new letter goes in its place and
// raises the count asserted below.
constexpr std::array kLetters{
    Letter{0x0621, 0xFE80, Joins::never},     // ء
    Letter{0x0622, 0xFE81, Joins::never},     // آ
    Letter{0x0624, 0xFE85, Joins::previous},  // ؤ
    Letter{0x0626, 0xFE89, Joins::both},      // ئ
    Letter{0x0627, 0xFE8D, Joins::previous},  // ا
    Letter{0x0628, 0xFE8F, Joins::both},      // ب
    Letter{0x062A, 0xFE95, Joins::both},      // ت
    Letter{0x062B, 0xFE99, Joins::both},      // ث
    Letter{0x062C, 0xFE9D, Joins::both},      // ج
    Letter{0x062D, 0xFEA1, Joins::both},      // ح
    Letter{0x062E, 0xFEA5, Joins::both},      // خ
    Letter{0x062F, 0xFEA9, Joins::previous},  // د
    Letter{0x0630, 0xFEAB, Joins::previous},  // ذ
    Letter{0x0631, 0xFEAD, Joins::previous},  // ر
    Letter{0x0632, 0xFEAF, Joins::previous},  // ز
    Letter{0x0633, 0xFEB1, Joins::both},      // س
    Letter{0x0634, 0xFEB5, Joins::both},      // ش
    Letter{0x0635, 0xFEB9, Joins::both},      // ص
    Letter{0x0636, 0xFEBD, Joins::both},      // ض
    Letter{0x0637, 0xFEC1, Joins::both},      // ط
    Letter{0x0638, 0xFEC5, Joins::both},      // ظ
    Letter{0x0639, 0xFEC9, Joins::both},      // ع
    Letter{0x063A, 0xFECD, Joins::both},      // غ
    Letter{0x0641, 0xFED1, Joins::both},      // ف
    Letter{0x0642, 0xFED5, Joins::both},      // ق
    Letter{0x0644, 0xFEDD, Joins::both},      // ل
    Letter{0x0645, 0xFEE1, Joins::both},      // م
    Letter{0x0646, 0xFEE5, Joins::both},      // ن
    Letter{0x0647, 0xFEE9, Joins::both},      // ه
    Letter{0x0648, 0xFEED, Joins::previous},  // و
    Letter{0x067E, 0xFB56, Joins::both},      // پ
    Letter{0x0686, 0xFB7A, Joins::both},      // چ
    Letter{0x0698, 0xFB8A, Joins::previous},  // ژ
    Letter{0x06A9, 0xFED9, Joins::both},      // ک
    Letter{0x06AF, 0xFB92, Joins::both},      // گ
    Letter{0x06CC, 0xFBFC, Joins::both},      // ی
};
static_assert(kLetters.size() == 36 && std::ranges::is_sorted(kLetters, {}, &Letter::code));

constexpr char32_t kNeutral = U'.';
constexpr char32_t kComma = U'\u060C';
constexpr char32_t kQuestionMark = U'\u061F';
constexpr char32_t kPersianZero = U'\u06F0';

// Marks a bracket that is read from the right, and so ends a left-to-right run. No code point has this bit.
constexpr char32_t kTurned = 1U << 31;

const Letter* find_letter(char32_t code) {
  const auto* const found = std::ranges::lower_bound(kLetters, code, {}, &Letter::code);
  return found != kLetters.end() && found->code == code ? found : nullptr;
}

bool is_turned(char32_t code) { return (code & kTurned) != 0; }

// Latin letters, digits, blanks and « » lie below 255 and so count as neutral. The Persian comma
// does not: it separates letters, but stays itself.
char32_t as_neighbour(char32_t code) { return code < 255 || code == kQuestionMark ? kNeutral : code; }

bool separates(char32_t code) { return code == kNeutral || code == U' ' || code == kComma || is_turned(code); }

// The enum's values serve as offsets: ب (0xFE8F) in medial form is 0xFE8F + 3 = 0xFE92. A letter
// that joins only the previous one has two forms, so `form % 2` turns initial into isolated and
// medial into final.
char32_t shape(const Letter& letter, Joining joining) {
  const auto form = static_cast<char32_t>(joining);
  if (letter.joins == Joins::both) return letter.isolated + form;
  if (letter.joins == Joins::previous) return letter.isolated + form % 2;
  return letter.isolated;
}

char32_t with_persian_digit(char32_t code) { return code >= U'0' && code <= U'9' ? code - U'0' + kPersianZero : code; }

char32_t known_kin(char32_t code) {
  switch (code) {
    case U'\u0623':                    // Alef with hamza above,
    case U'\u0625': return U'\u0627';  // and below.
    case U'\u0629':                    // Teh marbuta,
    case U'\u06C0': return U'\u0647';  // and heh with yeh above.
    case U'\u0643': return U'\u06A9';  // Arabic kaf.
    case U'\u0649':                    // Alef maksura,
    case U'\u064A': return U'\u06CC';  // and Arabic yeh.
    case U'\u200C': return U' ';       // The half space.
    default: return code;
  }
}

bool is_vowel_mark(char32_t code) { return code >= U'\u064B' && code <= U'\u0655'; }

// Mirrors every bracket, but for a pair that lies within one left-to-right run.
void turn_brackets(std::u32string& text) {
  // Partners differ only in the lowest bit of their index: ( is 0 and ) is 1.
  constexpr std::u32string_view kPairs = U"()[]{}<>«»";
  const auto mirrored = [&](char32_t bracket) { return kPairs[kPairs.find(bracket) ^ 1]; };
  // Pointers into `text`, which must keep its length while they are held. A character that is not
  // neutral empties the list, since a left-to-right run does not go past it.
  std::vector<char32_t*> open_in_run;
  for (char32_t& code : text) {
    if (as_neighbour(code) != kNeutral) open_in_run.clear();
    const std::size_t kind = kPairs.find(code);
    if (kind == std::u32string_view::npos) continue;
    const bool opens = kind % 2 == 0;
    if (opens || open_in_run.empty()) {
      // An opener is turned at first, and turned back if a closer comes within the same run. So
      // "(ab)" inside a Persian text ends as typed, while the letters in "(سلام)" part the two
      // brackets and both stay mirrored.
      code = mirrored(code) | kTurned;
      if (opens) open_in_run.push_back(&code);
    } else {
      *open_in_run.back() = mirrored(*open_in_run.back() & ~kTurned);
      open_in_run.pop_back();
    }
  }
}

std::string to_visual(const std::u32string& text) {
  const std::u32string logical = U' ' + text + U' ';
  std::u32string visual;
  visual.reserve(logical.size());

  // A left-to-right run is written backwards like everything else, and turned round when it ends.
  std::ptrdiff_t run = 0;
  const auto end_run = [&] {
    // `run` counts the characters at the end of `visual` that belong to the current run, so they
    // must be reversed before anything else is added.
    std::reverse(visual.end() - run, visual.end());
    run = 0;
  };

  for (std::size_t i = logical.size(); i-- > 0;) {
    const char32_t code = logical[i];
    const char32_t previous = i > 0 ? as_neighbour(logical[i - 1]) : kNeutral;
    const char32_t next = i + 1 < logical.size() ? as_neighbour(logical[i + 1]) : kNeutral;
    if (const Letter* letter = find_letter(code)) {
      end_run();
      visual += shape(*letter, sc_vaz(previous, next));
    } else if (is_turned(code) || (code == U' ' && (previous != kNeutral || next != kNeutral))) {
      // A blank between neutral neighbours does not come here but stays in the run, so that "ab
      // cd" keeps its word order.
      end_run();
      visual += code & ~kTurned;
    } else {
      visual += with_persian_digit(code);
      ++run;
    }
  }
  // A run that reaches the start of the text has no later character to end it.
  end_run();
  return to_utf8(visual);
}

}  // namespace

// The sum follows the order of `Joining`: 1 for a join to the previous letter plus 2 for one to
// the next. Whether the letter itself can join is left to `shape`.
Joining sc_vaz(char32_t previous, char32_t next) {
  const Letter* before = find_letter(previous);
  const bool joins_previous = !separates(previous) && (before == nullptr || before->joins == Joins::both);
  return static_cast<Joining>((separates(next) ? 0 : 2) + (joins_previous ? 1 : 0));
}

std::string sc_persian(std::string_view text) { return to_visual(code_points(text)); }

std::string shape_typed(std::string_view text) {
  std::u32string known = code_points(text);
  // Marks go first, so that the letters on both sides of one become neighbours and join. Kin are
  // replaced before shaping, because `kLetters` holds none of the characters that `known_kin`
  // changes.
  std::erase_if(known, is_vowel_mark);
  std::ranges::transform(known, known.begin(), known_kin);
  if (has_persian_letter(text)) turn_brackets(known);
  return to_visual(known);
}

bool has_persian_letter(std::string_view text) {
  return std::ranges::any_of(code_points(text), [](char32_t code) { return find_letter(known_kin(code)) != nullptr; });
}

std::vector<std::string> lines_from_top(std::string_view text) {
  std::vector<std::string> lines;
  // "a#b#c" gives c, b, a. Empty pieces are kept, and an empty text gives one empty line.
  for (auto mark = text.rfind('#'); mark != std::string_view::npos; mark = text.rfind('#')) {
    lines.emplace_back(text.substr(mark + 1));
    text = text.substr(0, mark);
  }
  lines.emplace_back(text);
  return lines;
}

// Puts as many words on a line as fit: with room for five characters, "ab cd efg" becomes "ab cd"
// and "efg". The blank at a break is dropped.
std::vector<std::string> wrap_line(std::string_view line, const std::function<bool(std::string_view)>& fits) {
  const auto word_end = [&](std::size_t from) { return std::min(line.find(' ', from), line.size()); };
  std::vector<std::string> lines;
  while (!fits(line)) {
    // Searching from 1 keeps a leading blank from giving an empty line, so a pass that breaks the
    // line removes at least two bytes and the loop ends.
    std::size_t end = word_end(1);
    while (end < line.size() && fits(line.substr(0, word_end(end + 1)))) end = word_end(end + 1);
    // One word is left, with at most a trailing blank. It cannot be broken, so it is added whole
    // although it does not fit.
    if (end + 1 >= line.size()) break;
    lines.emplace_back(line.substr(0, end));
    line.remove_prefix(end + 1);
  }
  lines.emplace_back(line);
  return lines;
}

}  // namespace kavendor
