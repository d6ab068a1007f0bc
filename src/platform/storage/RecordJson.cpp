#include "platform/storage/RecordJson.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Json = RecordJson::Json;

// Builds the parsed value from nlohmann-json's SAX events and stops at the first level or key past a
// bound, or at a key named twice in one object. Built here rather than with the library's parse
// callback: that parser searches the enclosing array for a discarded value after every object and array
// it closes, so a list of n covers cost n squared steps (a 4 MB list of 65,000 covers, inside every
// bound, took minutes). Keys found unique go to the end of their ordered object directly, without the
// object's linear search for an existing one; everything here is linear in the text.
class BoundedBuilder {
 public:
  Json root;

  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool value) { return Put(value) != nullptr; }
  bool number_integer(Json::number_integer_t value) { return Put(value) != nullptr; }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value) != nullptr; }
  bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Put(value) != nullptr; }
  bool string(Json::string_t& value) { return Put(std::move(value)) != nullptr; }
  bool binary(Json::binary_t& /*value*/) { return false; }  // JSON text has none
  bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
  bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Json::string_t& name) {
    if (open_.empty() || !open_.back().value->is_object() || ++keys_ > RecordJson::kMaxKeys) return false;
    std::unordered_set<std::string>& names = open_.back().keys;
    if (names.size() >= RecordJson::kMaxKeysPerObject || !names.insert(name).second) return false;
    key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*error*/) { return false; }

 private:
  struct OpenValue {
    Json* value;
    std::unordered_set<std::string> keys;  // an object's keys so far
  };

  // Places a value in the innermost open array or object (under the last key), or as the root.
  Json* Put(Json value) {
    if (open_.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& into = *open_.back().value;
    if (into.is_array()) {
      auto& items = into.get_ref<Json::array_t&>();
      items.push_back(std::move(value));
      return &items.back();
    }
    auto& fields = into.get_ref<Json::object_t&>();
    fields.emplace_back(std::move(key_), std::move(value));
    return &fields.back().second;
  }
  // The pointer stays good while the container is open: only the innermost one grows.
  bool Open(Json empty) {
    if (open_.size() >= static_cast<std::size_t>(RecordJson::kMaxDepth)) return false;
    Json* value = Put(std::move(empty));
    open_.push_back(OpenValue{value, {}});
    return true;
  }
  bool Close() {
    if (open_.empty()) return false;
    open_.pop_back();
    return true;
  }

  std::vector<OpenValue> open_;
  std::string key_;
  std::size_t keys_ = 0;
};

}  // namespace

std::string RecordJson::Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<RecordJson::Json> RecordJson::ParseText(std::string_view text) {
  // nlohmann-json reads a NUL byte as the end of the input; whatever follows one would pass unseen.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  try {
    BoundedBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.root);
  } catch (...) {
    return std::nullopt;  // only allocation failure can get here
  }
}

}  // namespace platform
