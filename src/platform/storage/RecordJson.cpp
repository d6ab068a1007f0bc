#include "platform/storage/RecordJson.h"

namespace platform {

std::string RecordJson::Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<RecordJson::Json> RecordJson::ParseText(std::string_view text) {
  // nlohmann-json reads a NUL byte as the end of the input; whatever follows one would pass unseen.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  try {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace platform
