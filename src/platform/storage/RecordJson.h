// The game's plain records (the saved covers and the like) as compact JSON: fields under their own
// names in declaration order, no whitespace, UTF-8 without a byte-order mark. Reading is forgiving
// about shape and strict about values: unknown keys are ignored and a missing field keeps the value
// the record's constructor gave it, but a field of the wrong type (or an integer its field cannot hold)
// rejects the whole text. Reading never throws; any bad input gives std::nullopt.
//
// A record opts in with one line after its definition, in its own namespace:
//
//   struct Cover { std::vector<std::int32_t> Vec = std::vector<std::int32_t>(21, 0); };
//   DRESSUP_RECORD(Cover, Vec)
//
//   std::string text = platform::RecordJson::Serialize(cover);     // {"Vec":[0,0,...]}
//   std::optional<Cover> back = platform::RecordJson::Parse<Cover>(text);
//
// Field types: bool, integers, floating point (a NaN or infinity is written as null, which does not
// read back), std::string, std::vector and std::array of these (an array must have its exact length),
// and other records.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class RecordJson {
 public:
  using Json = nlohmann::ordered_json;

  RecordJson() = delete;

  template <typename T>
  static std::string Serialize(const T& record) {
    return Dump(ToJson(record));
  }

  template <typename T>
  static std::optional<T> Parse(std::string_view text) {
    try {
      auto json = ParseText(text);
      if (!json) return std::nullopt;
      T record{};
      if (!FromJson(*json, record)) return std::nullopt;
      return record;
    } catch (...) {
      return std::nullopt;  // only allocation failure can get here; the reader still must not throw
    }
  }

  template <typename T>
  static Json ToJson(const T& value) {
    if constexpr (requires(Json & j) { DressupRecordWrite(j, value); }) {
      Json json;
      DressupRecordWrite(json, value);
      return json;
    } else if constexpr (IsSequence<T>::value) {
      Json json = Json::array();
      for (const auto& item : value) json.push_back(ToJson(item));
      return json;
    } else {
      static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>, "not a record field type");
      return Json(value);
    }
  }

  // Reads json into value; false when it does not fit (value may then be partly written).
  template <typename T>
  static bool FromJson(const Json& json, T& value) {
    if constexpr (requires { DressupRecordRead(json, value); }) {
      return DressupRecordRead(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return false;
      value = json.get<bool>();
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      if (json.is_number_unsigned()) return Narrow(json.get<std::uint64_t>(), value);
      if (json.is_number_integer()) return Narrow(json.get<std::int64_t>(), value);
      return false;
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) return false;
      value = json.get<T>();
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) return false;
      value = json.get<std::string>();
      return true;
    } else if constexpr (IsSequence<T>::value) {
      if (!json.is_array()) return false;
      if constexpr (IsSequence<T>::kFixed) {
        if (json.size() != value.size()) return false;
        for (std::size_t i = 0; i < value.size(); ++i) {
          if (!FromJson(json[i], value[i])) return false;
        }
      } else {
        value.clear();
        value.reserve(json.size());
        for (const auto& item : json) {
          typename T::value_type element{};
          if (!FromJson(item, element)) return false;
          value.push_back(std::move(element));
        }
      }
      return true;
    } else {
      static_assert(sizeof(T) == 0, "not a record field type");
      return false;
    }
  }

  // Used by DRESSUP_RECORD.
  template <typename T>
  static void WriteField(Json& object, const char* name, const T& value) {
    object[name] = ToJson(value);
  }
  // A missing key is fine (the field keeps its default); a present one must read.
  template <typename T>
  static bool ReadField(const Json& object, const char* name, T& value) {
    auto it = object.find(name);
    return it == object.end() || FromJson(*it, value);
  }

  // Compact UTF-8 text; bytes that are not UTF-8 in a string are written as U+FFFD rather than failing.
  static std::string Dump(const Json& json);
  // Bounds on what a record's text may hold, far above any record the game writes (a save file of
  // eleven covers has 12 keys and a depth of 4). Past them the text is not one of ours and is refused
  // as it is read, before the ordered object's key search (linear in its keys, so quadratic over a
  // large object) or the nesting can cost seconds.
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kMaxKeysPerObject = 1024;
  static constexpr std::size_t kMaxKeys = 65536;

  // The parsed text, or nullopt for anything that is not one JSON value, that nests deeper or holds
  // more keys than the bounds above, or that names a key twice in one object (which of the two a
  // reader would take is a guess; none of our writers does it).
  static std::optional<Json> ParseText(std::string_view text);

 private:
  template <typename T>
  struct IsSequence : std::false_type {};
  template <typename U, typename A>
  struct IsSequence<std::vector<U, A>> : std::true_type {
    static constexpr bool kFixed = false;
  };
  template <typename U, std::size_t N>
  struct IsSequence<std::array<U, N>> : std::true_type {
    static constexpr bool kFixed = true;
  };

  template <typename From, typename To>
  static bool Narrow(From from, To& to) {
    if (!std::in_range<To>(from)) return false;
    to = static_cast<To>(from);
    return true;
  }
};

}  // namespace platform

// Declares the JSON form of a record: its type, then its fields in declaration order. Place it right
// after the record, in the record's namespace. The field list is walked by nlohmann-json's own
// expansion (the one behind its NLOHMANN_DEFINE_TYPE_* macros, up to 64 fields); those macros
// themselves are not used because in the 3.11 series they write into a sorted nlohmann::json (fields in
// alphabetical order) and read integers and fixed arrays without the range and length checks above.
#define DRESSUP_RECORD(Type, ...)                                                                                          \
  inline void DressupRecordWrite(::platform::RecordJson::Json& json, const Type& record) {                                 \
    json = ::platform::RecordJson::Json::object();                                                                         \
    __VA_OPT__(NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DRESSUP_RECORD_WRITE_FIELD, __VA_ARGS__)))                         \
    (void)record;                                                                                                          \
  }                                                                                                                        \
  inline bool DressupRecordRead(const ::platform::RecordJson::Json& json, Type& record) {                                  \
    (void)record;                                                                                                          \
    return json.is_object() __VA_OPT__(NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(DRESSUP_RECORD_READ_FIELD, __VA_ARGS__))); \
  }

#define DRESSUP_RECORD_WRITE_FIELD(field) ::platform::RecordJson::WriteField(json, #field, record.field);
#define DRESSUP_RECORD_READ_FIELD(field) &&::platform::RecordJson::ReadField(json, #field, record.field)
