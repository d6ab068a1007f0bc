// A JSON file of the game's content (a scene, the scene list, the sprite list) read whole and parsed
// from memory. Parsing through a C++ stream takes the file a character at a time through the stream's
// buffer, which in the browser made the splash's 4 KB scene and the 55 KB sprite list take 10 and 40 ms
// to read before the game's first frame; from memory they take a fraction of that.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class JsonFile {
 public:
  JsonFile() = delete;

  enum class Outcome {
    Parsed,      // the value holds the file's JSON
    Unreadable,  // no file, no regular file, too large, or a read error
    Invalid,     // read, but not JSON
  };
  struct Result {
    Outcome outcome = Outcome::Unreadable;
    nlohmann::json value;  // discarded unless Parsed
  };
  // Content files are far below this; a larger one is refused rather than read into memory.
  static constexpr std::size_t kMaxBytes = 64u << 20;

  static Result Read(const std::string& path);
};

}  // namespace platform
