// Mutated saves, signed again so that they reach the decoder. Whatever is accepted must save and load unchanged.
#include <cstdint>
#include <cstdlib>

#include "state/fields.h"
#include "state/signature.h"

namespace kavendor {
namespace {

constexpr std::string_view kKey = "fuzzer";

// The members that no save can do without, so that a short input can be accepted too.
std::string required_members() {
  std::string members;
  SavedState state;
  for (const Field& field : fields_of(state)) {
    if (field.missing == Field::Missing::damaged) members += ",\"" + field.key + "\":1";
  }
  return members;
}

void check(const std::string& json) {
  const auto first = sc_load_data(kKey, sc_save_data(kKey, json), 0);
  const auto* const map = std::get_if<SaveMap>(&first);
  if (map == nullptr) return;
  const auto second = sc_load_data(kKey, sc_save_data(kKey, encode_save_map(map->state, map->foreign)), 0);
  const auto* const again = std::get_if<SaveMap>(&second);
  if (again == nullptr || again->state != map->state || again->foreign != map->foreign) std::abort();
}

}  // namespace
}  // namespace kavendor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string required = kavendor::required_members();
  std::string json(data, data + size);
  if (json.empty()) return 0;
  if (json.back() == '}') json.insert(size - 1, required);
  kavendor::check(json);
  return 0;
}
