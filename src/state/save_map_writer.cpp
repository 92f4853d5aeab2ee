#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cstring>

#include "state/fields.h"
#include "state/save_map.h"
#include "state/table_keys.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

// Whatever a text holds, the file stays valid UTF-8, or it would never be read again.
std::string quoted(std::string_view text) {
  const std::string valid = to_utf8(code_points(text));
  rapidjson::StringBuffer buffer;
  rapidjson::Writer(buffer).String(valid.data(), valid.size());
  return {buffer.GetString(), buffer.GetSize()};
}

// One member of the object, built in a small buffer whose beginning can be used again for the next.
class Member {
 public:
  Member& operator<<(std::string_view text) {
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
    return *this;
  }

  Member& operator<<(int number) {
    end_ = std::to_chars(end_, buffer_.end(), number).ptr;
    return *this;
  }

  // The shortest digits that read back as the same number.
  Member& operator<<(double number) {
    if (std::abs(number) < 1e9 && number == static_cast<int>(number)) return *this << static_cast<int>(number);
    end_ = std::to_chars(end_, buffer_.end(), capped(number)).ptr;
    return *this;
  }

  std::string_view text() const { return {buffer_.data(), end_}; }
  void cut_to(std::size_t size) { end_ = buffer_.data() + size; }

 private:
  std::array<char, 96> buffer_{};
  char* end_ = buffer_.data();
};

void write_tables(std::string& json, Region region, const ByBuildingKey<BuiltAreas>& tables) {
  for (const int key : kBuildingKeys) {
    const BuiltAreas& areas = tables[key];
    Member member;
    member << "\"" << kMaxLevelPrefix << index_of(region) << "_" << key / 10 << "_" << key % 10 << "\":";
    json += (member << areas.max_level() << ",").text();

    member.cut_to(0);
    const std::size_t stem = (member << "\"" << kAreaPrefix << index_of(region) << "_" << key << "_").text().size();
    for (int level = 1; level <= areas.max_level(); ++level) {
      member.cut_to(stem);
      json += (member << level << "\":" << areas[level] << ",").text();
    }
  }
}

std::size_t expected_size(const SavedState& state) {
  std::size_t cells = 0;
  for (const auto& tables : state.city) {
    for (const BuiltAreas& areas : tables) cells += areas.max_level();
  }
  return 80'000 + cells * 22;
}

}  // namespace

std::string encode_save_map(const SavedState& state, const ForeignKeys& foreign, Keys keys) {
  std::string json = "{";
  json.reserve(expected_size(state));

  for (const Field& field : fields_of(const_cast<SavedState&>(state))) {  // The table only reads here.
    if (keys == Keys::of_new_game && !field.in_new_game_file) continue;
    json.append("\"").append(field.key).append("\":");
    if (const std::string* text = field.text()) {
      json += quoted(*text);
    } else {
      json += (Member() << field.number()).text();
    }
    json += ',';
  }

  for (const Region region : kRegions) write_tables(json, region, state.city[region]);

  for (const auto& [key, value] : foreign) {
    // An area above its kind's highest level was foreign when it was read, but the kind may have reached it since.
    const std::optional<AreaKey> area = parse_area_key(key);
    if (area && area->level <= state.city[area->region][area->key].max_level()) continue;
    json += fmt::format("{}:{},", quoted(key), value);
  }

  json.back() = '}';
  return json;
}

}  // namespace kavendor
