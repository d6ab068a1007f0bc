// The preference store: small typed settings (volumes, ad switches, consent, age) kept by key in
// memory and flushed to "prefs.json" in the data folder. A key holds one int, float or string at a
// time; asking for it as another type gives the default, as if it were absent. Nothing touches the
// disk until Save (or OnQuit); a failed save keeps every value in memory for the next try.
// Main thread only; nothing here throws.
#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Prefs {
 public:
  // The store's file in the data folder.
  static constexpr const char* kFileName = "prefs.json";
  // A larger file is no store this game wrote (a real one is a few hundred bytes): it is damaged.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;

  Prefs() = delete;

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  // A value that is not a finite number cannot be stored (the file could not hold it): it is refused
  // with a log line and the key keeps what it held.
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the store crash-safely to the data folder. False (with one log line) when the disk refused,
  // when Load could not read the file that is there (it is never written over unread), or when the
  // store would take more than kMaxFileBytes (a file Load would refuse; the old one stays). A store the
  // file already holds, as this run read or wrote it, is not written again.
  static bool Save();
  // Replaces the store with the file's contents. A missing file gives an empty store. A damaged one
  // (not valid, not a regular file, or larger than kMaxFileBytes) is kept aside as
  // "prefs.json.damaged" (".1", ".2", ... after that), the store starts empty and one line is logged.
  // A file that cannot be read now (out of file handles, an I/O error, no permission) is not damaged:
  // it is left as it is, the store starts empty for this run, Save refuses to write over it, and one
  // line is logged.
  static void Load();
  // Key -> value for the driver's dump: ints as JSON integers, floats as JSON floats, strings as strings.
  static nlohmann::json Snapshot();
  // Called when the app quits: flushes the store.
  static void OnQuit();
};

}  // namespace platform
