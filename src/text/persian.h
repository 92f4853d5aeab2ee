// Persian for a renderer that draws one glyph per character, strictly from left to right.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavendor {

// A letter's presentation forms lie at consecutive code points, in this order.
enum class Joining { isolated, final, initial, medial };

// The form of a letter between two neighbours; a neutral neighbour is passed as ".".
Joining sc_vaz(char32_t previous, char32_t next);

// Turns a text in reading order into the string to draw: letters joined, order reversed, digits Persian, and one
// blank added at each end. Latin words and numbers keep their own order. "#" breaks a line, and since the whole text
// is reversed, a text of several lines is composed last line first.
std::string sc_persian(std::string_view text);

// The same for a text that the player typed. Keyboards give characters that shaping does not know: Arabic letters
// are drawn as their Persian kin, the half space as a blank, and vowel marks not at all. Brackets face what they hold.
std::string shape_typed(std::string_view text);

// Whether a text has a letter that is read from the right. Persian digits are not.
bool has_persian_letter(std::string_view text);

// The lines of a text composed last line first, from the top line down, still in reading order.
std::vector<std::string> lines_from_top(std::string_view text);

// Breaks one line in reading order at its blanks. A word that does not fit by itself gets a line of its own.
std::vector<std::string> wrap_line(std::string_view line, const std::function<bool(std::string_view)>& fits);

}  // namespace kavendor
