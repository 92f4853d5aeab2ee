/*
 * Turns one line of text into calls on the driver and one JSON reply. The first word goes to
 * act(), which performs actions and returns false for a word it does not know; query() then
 * answers it or throws. A std::runtime_error from either becomes the reply's error, and the room,
 * messages and dialog are reported in both cases, so a caller sees where the game stands after a
 * failure.
 */
#include "drive/commands.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <sstream>

#include "state/fields.h"
#include "state/table_keys.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

using Json = std::string;

// The text is decoded and encoded again before it is written, since JSON must be valid UTF-8.
Json json_text(std::string_view text) {
  const std::string valid = to_utf8(code_points(text));
  rapidjson::StringBuffer buffer;
  rapidjson::Writer(buffer).String(valid.data(), valid.size());
  return buffer.GetString();
}

// JSON has no infinity or NaN, so these become null.
Json json_number(double value) { return std::isfinite(value) ? fmt::format("{}", value) : "null"; }

Json json_place(Rect r) { return fmt::format(R"("x":{},"y":{},"w":{},"h":{})", r.x, r.y, r.w, r.h); }

template <class Item, class Write>
Json json_list(const std::vector<Item>& items, Write write) {
  std::vector<Json> written;
  for (const Item& item : items) written.push_back(write(item));
  return fmt::format("[{}]", fmt::join(written, ","));
}

// The words of a command, taken one by one.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Skips blanks before looking for the end, so that trailing blanks do not count as another word.
  bool more() { return !(stream_ >> std::ws).eof(); }

  template <class T>
  T take() {
    T value{};
    if (!(stream_ >> value)) throw std::runtime_error("an argument is missing or malformed");
    return value;
  }

  int count() {
    const int value = take<int>();
    if (value < 0) throw std::runtime_error("a count cannot be negative");
    return value;
  }

  // Braces evaluate from left to right, so x is read before y; function arguments would not
  // promise that order.
  Point point() { return {take<float>(), take<float>()}; }

  // Everything after the next blank, as it stands.
  std::string rest() {
    std::string text;
    // Takes away exactly one blank, so with two blanks after the command the second belongs to the
    // text. At the end of the line the result is empty.
    if (stream_.get() == ' ') std::getline(stream_, text);
    return text;
  }

  template <class T>
  T choice(const std::map<std::string, T>& choices) {
    const auto word = take<std::string>();
    if (!choices.contains(word)) throw std::runtime_error("unknown word " + word);
    return choices.at(word);
  }

 private:
  std::istringstream stream_;
};

Json live_value(GameState& state, const std::string& key) {
  for (const Field& field : fields_of(state)) {
    if (field.key == key) return field.text() != nullptr ? json_text(*field.text()) : json_number(field.number());
  }
  if (const auto at = parse_max_level_key(key)) return json_number(state.city[at->region][at->key].max_level());
  // The level is checked against the building's maximum before it is used as an index; a higher
  // one ends in "no such key".
  if (const auto at = parse_area_key(key); at && at->level <= state.city[at->region][at->key].max_level()) {
    return json_number(state.city[at->region][at->key][at->level]);
  }
  throw std::runtime_error("no such key: " + key);
}

// Returns false only for an unknown command, before taking any argument, so that query() can still
// read them all.
bool act(Driver& driver, const std::string& command, Words& words) {
  if (command == "frames") {
    driver.frames(words.count());
  } else if (command == "tap") {
    const auto name = words.take<std::string>();
    driver.tap(name, words.more() ? words.count() : 0);
  } else if (command == "hold") {
    const auto name = words.take<std::string>();
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed. The points of a drag are read apart for the same reason.
    const int k = words.count();
    driver.hold(name, k, words.count());
  } else if (command == "at") {
    driver.at(words.point());
  } else if (command == "drag") {
    const Point from = words.point();
    const Point to = words.point();
    driver.drag(from, to, words.count());
  } else if (command == "back") {
    driver.back();
  } else if (command == "key") {
    driver.key(words.choice<Key>({{"T", Key::t}, {"P", Key::p}}));
  } else if (command == "answer") {
    driver.answer(words.rest());
  } else if (command == "dismiss") {
    driver.dismiss();
  } else if (command == "wait") {
    driver.wait();
  } else if (command == "network") {
    driver.device().connected = words.choice<bool>({{"on", true}, {"off", false}});
  } else if (command == "shot") {
    driver.shot(words.rest());
  } else {
    return false;
  }
  return true;
}

Json query(Driver& driver, const std::string& command, Words& words) {
  if (command == "get") {
    std::vector<std::string> keys;
    while (words.more()) keys.push_back(words.take<std::string>());
    // One unknown key fails the whole command: the exception leaves before any list is returned,
    // and the reply's value stays null.
    return json_list(keys, [&](const std::string& key) { return live_value(driver.state(), key); });
  }
  if (command == "objects") {
    return json_list(driver.objects(), [](const Reachable& object) {
      return fmt::format(R"({{"name":{},"k":{},{}}})", json_text(object.name), object.k, json_place(object.bounds));
    });
  }
  if (command == "texts") {
    return json_list(driver.texts(), [](const DrawnText& line) {
      return fmt::format(R"({{"text":{},{},"color":[{},{},{}]}})", json_text(line.text), json_place(line.area),
                         line.color.r, line.color.g, line.color.b);
    });
  }
  if (command == "sounds") return json_list(driver.sounds(), json_text);
  throw std::runtime_error("unknown command " + command);
}

}  // namespace

std::string run_command(Driver& driver, const std::string& line) {
  Json value = "null";
  std::string error;
  try {
    Words words(line);
    const auto command = words.take<std::string>();
    if (act(driver, command, words)) {
      // Stepping the game does not draw it, so one frame is drawn here after each action that
      // succeeds. Queries skip this, and texts draws for itself.
      driver.draw();
    } else {
      value = query(driver, command, words);
    }
  } catch (const std::runtime_error& failure) {
    // Starts with its own comma because it is placed straight after the value. While it stays
    // empty the reply has no error field and ok is true.
    error = R"(,"error":)" + json_text(failure.what());
  }
  return fmt::format(R"({{"ok":{},"room":{},"message":{},"message2":{},"dialog":{},"ended":{},"value":{}{}}})",
                     error.empty(), json_text(driver.room()), json_text(driver.state().message),
                     json_text(driver.state().message2), json_text(driver.dialog()), driver.ended(), value, error);
}

}  // namespace kavendor
