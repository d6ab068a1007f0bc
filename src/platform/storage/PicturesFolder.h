// The player's own pictures folder, where the game puts pictures meant to leave it (a cover kept as a
// picture). On the desktop it is the user's pictures directory as the XDG user dirs name it (the
// XDG_PICTURES_DIR variable, else its entry in user-dirs.dirs, else ~/Pictures), with a folder named
// after the game inside. A new picture never replaces an earlier one: it gets the first free name of
// "stem", "stem-2", "stem-3", ... and appears whole or not at all; the hidden part file a game stopped
// in the middle of a Keep left behind goes at a later Keep. Main thread only; failures are
// logged as one line and reported to the caller, nothing throws.
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class PicturesFolder {
 public:
  // The folder inside the user's pictures directory.
  static constexpr const char* kGameFolder = "Dress Up Stars";
  // Attempts at a free name before giving up ("stem-10000" exists: something is wrong with the folder).
  static constexpr int kMaxNumber = 10000;

  // A hidden part file of a picture older than this was left by a game that stopped while keeping
  // it; the next Keep of the same stem removes it.
  static constexpr std::chrono::minutes kStalePart{10};

  PicturesFolder() = delete;

  // Puts the pictures straight into `dir` instead (tests, the command line); "" goes back to the
  // user's folder. Cleared by ProcessState::ResetAll.
  static void SetFolder(const std::string& dir);
  // Where pictures go now, or "" when there is no such place (no home directory).
  static std::string Folder();

  // Writes `bytes` as a new file stem + extension (or the first free numbered name) in Folder(),
  // creating the folder if needed: into a hidden temporary file, flushed to disk, then moved to a name
  // nobody holds. Returns the file's full path; nullopt with `error` set (and one line logged) when
  // it cannot be written, in which case nothing is left behind.
  static std::optional<std::string> Keep(const std::string& stem, const std::string& extension, const std::string& bytes,
                                         std::string& error);

  // The user's pictures directory as the XDG user dirs give it, for this environment: `variable` is
  // XDG_PICTURES_DIR, `config` the text of user-dirs.dirs, `home` $HOME ("" when unknown). Returns ""
  // when no directory follows from them.
  static std::string UserPicturesDir(const char* variable, const std::string& config, const std::string& home);

 private:
  static void RemoveStaleParts(const std::filesystem::path& folder, const std::string& partPrefix);
};

}  // namespace platform
