#include "platform/storage/Prefs.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value>;

struct State {
  Store store;
  // The file was there at Load but could not be read then: it must not be written over.
  bool fileUnread = false;
  // What the file holds as this run last read or wrote it: a save of the same store writes nothing
  // (the menu saves each time it opens, and a write is two flushes to disk on the main thread).
  std::optional<std::string> onDisk;
};
State& St() {
  static State s;
  return s;
}
Store& S() { return St().store; }
const bool kRegistered = ProcessState::Register("Prefs", [] { St() = State{}; });

// The file keeps each type in its own section, so an int never comes back as a float or the reverse:
// {"floats":{"MusicVolume":0.5},"ints":{"Age":7},"strings":{}}. Indexed like the alternatives of Value.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

template <typename T>
T Get(const std::string& key, T defaultValue) {
  auto it = S().find(key);
  if (it == S().end()) return defaultValue;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

// A float is widened to double; nlohmann-json's shortest round-trip printer then writes digits that
// read back to the very same float.
nlohmann::json ToJson(const Value& value) {
  return std::visit(
      [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
          return nlohmann::json(static_cast<double>(v));
        } else {
          return nlohmann::json(v);
        }
      },
      value);
}

std::optional<Value> ReadValue(std::size_t section, const nlohmann::json& v) {
  if (section == 0) {
    if (!v.is_number_integer()) return std::nullopt;
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return Value(static_cast<int>(u));
    }
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return Value(static_cast<int>(i));
  }
  if (section == 1) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return Value(static_cast<float>(d));
  }
  if (!v.is_string()) return std::nullopt;
  return Value(v.get<std::string>());
}

// Parses the file's text into a store; on failure says what is wrong in reason.
std::optional<Store> Parse(const std::string& text, std::string& reason) {
  // nlohmann-json reads a NUL byte as the end of the input; whatever follows one would pass unseen.
  if (text.find('\0') != std::string::npos) {
    reason = "it holds NUL bytes";
    return std::nullopt;
  }
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    reason = text.empty() ? "it is empty" : "it is not valid JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    reason = "it is not a JSON object";
    return std::nullopt;
  }
  Store store;
  for (std::size_t section = 0; section < std::size(kSections); ++section) {
    const std::string name = kSections[section];
    auto it = root.find(name);
    if (it == root.end()) continue;
    if (!it->is_object()) {
      reason = "\"" + name + "\" is not an object";
      return std::nullopt;
    }
    for (const auto& [key, v] : it->items()) {
      auto value = ReadValue(section, v);
      if (!value) {
        reason = "the value of \"" + key + "\" in \"" + name + "\" is not of that type";
        return std::nullopt;
      }
      if (!store.emplace(key, std::move(*value)).second) {
        reason = "the key \"" + key + "\" appears twice";
        return std::nullopt;
      }
    }
  }
  return store;
}

std::string Serialize() {
  nlohmann::json root = nlohmann::json::object();
  for (const char* section : kSections) root[section] = nlohmann::json::object();
  for (const auto& [key, value] : S()) root[kSections[value.index()]][key] = ToJson(value);
  return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

bool Prefs::HasKey(const std::string& key) { return S().count(key) != 0; }
int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) { return Get<std::string>(key, defaultValue); }

void Prefs::SetInt(const std::string& key, int value) { S()[key] = value; }

void Prefs::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Debug::Log("Prefs: refused to store \"" + key + "\" (not a finite number)");
    return;
  }
  S()[key] = value;
}

void Prefs::SetString(const std::string& key, const std::string& value) { S()[key] = value; }
void Prefs::DeleteKey(const std::string& key) { S().erase(key); }
void Prefs::DeleteAll() { S().clear(); }

bool Prefs::Save() {
  if (St().fileUnread) {
    Debug::Log(std::string("Prefs: did not write ") + kFileName +
               " (it could not be read at start and is left as it is; the settings of this run stay in memory)");
    return false;
  }
  // The file must stay one Load reads: a store that loaded from a file just under the limit can write
  // back longer (the empty sections, a float's digits), and a long string can be set at any time.
  std::string text = Serialize();
  if (text.size() > kMaxFileBytes) {
    Debug::Log(std::string("Prefs: did not write ") + kFileName + " (the settings take " + std::to_string(text.size()) +
               " bytes, more than the " + std::to_string(kMaxFileBytes) +
               " it may hold; the file is left as it is and the settings of this run stay in memory)");
    return false;
  }
  if (St().onDisk == text && DataFolder::Exists(kFileName)) return true;
  if (!DataFolder::WriteAtomic(kFileName, text)) return false;
  St().onDisk = std::move(text);
  return true;
}

void Prefs::Load() {
  S().clear();
  St().fileUnread = false;
  St().onDisk.reset();
  FileSystem::ReadResult read = DataFolder::Read(kFileName, kMaxFileBytes);
  std::string reason = read.reason;
  switch (read.found) {
    case FileSystem::Found::Missing: return;  // first run: nothing stored yet
    case FileSystem::Found::Failed:
      // Not the file's fault: it stays as it is, and nothing is written over it this run.
      St().fileUnread = true;
      Debug::Log(std::string("Prefs: could not read ") + kFileName + " now (" + reason +
                 "); started with an empty store and left the file as it is");
      return;
    case FileSystem::Found::File:
      if (auto store = Parse(read.bytes, reason)) {
        S() = std::move(*store);
        St().onDisk = Serialize();
        return;
      }
      break;
    case FileSystem::Found::NotAFile:
    case FileSystem::Found::TooLarge: break;
  }
  if (auto kept = DataFolder::MoveAside(kFileName, ".damaged")) {
    Debug::Log(std::string("Prefs: ") + kFileName + " was damaged (" + reason + "); kept it as " + *kept +
               " and started with an empty store");
  } else {
    Debug::Log(std::string("Prefs: ") + kFileName + " was damaged (" + reason +
               ") and could not be kept aside; started with an empty store");
  }
}

nlohmann::json Prefs::Snapshot() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : S()) out[key] = ToJson(value);
  return out;
}

void Prefs::OnQuit() { Save(); }

}  // namespace platform
