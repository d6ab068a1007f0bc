#include "platform/storage/RecordJson.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

std::string RecordJson::Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<RecordJson::Json> RecordJson::ParseText(std::string_view text) {
  // nlohmann-json reads a NUL byte as the end of the input; whatever follows one would pass unseen.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  // The keys of each object open at the moment, to find one named twice without the ordered
  // object's linear search; the parse stops at the first key or level past a bound.
  struct Refused {};
  std::vector<std::unordered_set<std::string>> open;
  std::size_t keys = 0;
  const Json::parser_callback_t guard = [&](int depth, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        if (depth >= kMaxDepth) throw Refused{};
        open.emplace_back();
        break;
      case Json::parse_event_t::array_start:
        if (depth >= kMaxDepth) throw Refused{};
        break;
      case Json::parse_event_t::object_end:
        if (!open.empty()) open.pop_back();
        break;
      case Json::parse_event_t::key:
        if (open.empty() || ++keys > kMaxKeys || open.back().size() >= kMaxKeysPerObject ||
            !open.back().insert(parsed.get<std::string>()).second)
          throw Refused{};
        break;
      default: break;
    }
    return true;
  };
  try {
    Json json = Json::parse(text.begin(), text.end(), guard, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace platform
