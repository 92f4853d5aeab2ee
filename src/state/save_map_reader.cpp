#include <fmt/core.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "state/fields.h"
#include "state/save_map.h"
#include "state/table_keys.h"
#include "text/unicode.h"

namespace kavendor {
namespace {

using rapidjson::SizeType;

double read_number(std::string_view digits) {
  double value = 0;
  if (std::from_chars(digits.begin(), digits.end(), value).ec == std::errc()) return value;
  return capped(std::strtod(std::string(digits).c_str(), nullptr));  // Too large or too small for a double.
}

// RapidJSON refuses a number for a large exponent or for its many digits, whatever its value, as with 0e999.
std::string with_number_respelt(std::string_view json, std::size_t at) {
  double ignored = 0;
  const std::string_view digits(json.begin() + at, std::from_chars(json.begin() + at, json.end(), ignored).ptr);
  return fmt::format("{}{} {}", json.substr(0, at), capped(read_number(digits)), json.substr(at + digits.size()));
}

// Takes RapidJSON's stream of tokens. Returning false from any of them refuses the save.
class SaveReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, SaveReader> {
 public:
  explicit SaveReader(SaveMap& map) : map_(map), fields_(fields_of(map.state)) {
    for (Field& field : fields_) by_key_.emplace(field.key, &field);
  }

  bool Key(const char* text, SizeType size, bool /*copy*/) {
    if (depth_ > 1) return copy_.Key(text, size);
    key_.assign(text, size);
    area_ = parse_area_key(key_);
    max_level_ = parse_max_level_key(key_);
    const auto found = area_ || max_level_ ? by_key_.end() : by_key_.find(key_);
    field_ = found == by_key_.end() ? nullptr : found->second;
    if (field_ != nullptr) field_->missing = Field::Missing::new_game_value;
    return true;
  }

  bool RawNumber(const char* text, SizeType size, bool /*copy*/) {
    if (foreign()) return copy_.RawValue(text, size, rapidjson::kNumberType) && copied();
    if (depth_ == 0) return false;
    const double value = read_number({text, size});
    if (field_ != nullptr) return field_->assign(value);
    if (max_level_) return take_max_level(value);
    areas_.emplace_back(*area_, capped(value));
    return true;
  }

  bool String(const char* text, SizeType size, bool /*copy*/) {
    if (foreign()) return copy_.String(text, size) && copied();
    if (field_ == nullptr || field_->text() == nullptr) return false;
    *field_->text() = to_utf8(code_points({text, size}));
    return true;
  }

  bool Null() { return foreign() && copy_.Null() && copied(); }
  bool Bool(bool value) { return foreign() && copy_.Bool(value) && copied(); }
  bool StartArray() { return foreign() && copy_.StartArray() && ++depth_ > 0; }
  bool EndArray(SizeType /*count*/) { return --depth_ > 0 && copy_.EndArray() && copied(); }
  bool StartObject() { return (depth_ == 0 || (foreign() && copy_.StartObject())) && ++depth_ > 0; }
  bool EndObject(SizeType /*count*/) { return --depth_ == 0 ? finish() : copy_.EndObject() && copied(); }

 private:
  bool foreign() const { return depth_ > 0 && field_ == nullptr && !area_ && !max_level_; }

  // Keeps a foreign value once its last token has been copied.
  bool copied() {
    if (depth_ > 1) return true;
    map_.foreign[to_utf8(code_points(key_))] = to_utf8(code_points({buffer_.GetString(), buffer_.GetSize()}));
    buffer_.Clear();
    copy_.Reset(buffer_);
    return true;
  }

  bool take_max_level(double value) {
    int level = 0;
    if (!Field{.slot = &level, .lowest = 1, .highest = max_limit_building_level + 1}.assign(value)) return false;
    map_.state.city[max_level_->region][max_level_->key].set_max_level(level);
    return true;
  }

  // The areas wait until now, because the highest levels decide which of them count and keys come in any order.
  bool finish() {
    for (const auto& [at, area] : areas_) {
      BuiltAreas& built = map_.state.city[at.region][at.key];
      if (at.level <= built.max_level()) {
        built[at.level] = area;
      } else {
        const std::string key = fmt::format("{}{}_{}_{}", kAreaPrefix, index_of(at.region), at.key, at.level);
        map_.foreign[key] = fmt::format("{}", area);
      }
    }
    map_.state.tutorial = std::min(map_.state.tutorial, kTutorialEnded);  // Earlier versions could step past the end.
    return std::ranges::find(fields_, Field::Missing::damaged, &Field::missing) == fields_.end();
  }

  SaveMap& map_;
  std::vector<Field> fields_;  // `missing` is cleared as each key is met.
  std::unordered_map<std::string_view, Field*> by_key_;
  std::vector<std::pair<AreaKey, double>> areas_;

  // The key whose value is being read, and what it stands for.
  int depth_ = 0;
  std::string key_;
  Field* field_ = nullptr;
  std::optional<AreaKey> area_;
  std::optional<MaxLevelKey> max_level_;

  rapidjson::StringBuffer buffer_;
  rapidjson::Writer<rapidjson::StringBuffer> copy_{buffer_};
};

}  // namespace

std::optional<SaveMap> decode_save_map(std::string_view json, double now) {
  constexpr unsigned kFlags =
      rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
  std::string respelt;
  while (true) {
    SaveMap map{.state = new_game(now)};
    SaveReader reader(map);
    rapidjson::MemoryStream stream(json.data(), json.size());
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, reader);
    if (!result.IsError() && stream.Tell() == json.size()) return map;
    if (result.Code() != rapidjson::kParseErrorNumberTooBig) return std::nullopt;
    json = respelt = with_number_respelt(json, result.Offset());
  }
}

}  // namespace kavendor
