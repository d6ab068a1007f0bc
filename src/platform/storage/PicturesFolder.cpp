#include "platform/storage/PicturesFolder.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Serves both as the environment variable's name and as the key looked for in user-dirs.dirs.
constexpr const char* kVariable = "XDG_PICTURES_DIR";

struct State {
  std::string folder;  // set by SetFolder; "" means the user's folder
};
State& S() {
  static State s;
  return s;
}
// Runs during static initialisation. The callback puts back a default State, which drops the
// override.
const bool kRegistered = ProcessState::Register("PicturesFolder", [] { S() = State{}; });

// An unset variable and an empty one look the same to callers. The null test is needed because a
// std::string must not be built from a null pointer.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The value of one user-dirs.dirs line, XDG_PICTURES_DIR="$HOME/yyy" or XDG_PICTURES_DIR="/yyy" (the only
// two forms the file has), with $HOME expanded; "" when the line is another one or malformed.
std::string ConfigValue(const std::string& line, const std::string& home) {
  // With the "=" in the key, a longer name that merely begins the same way does not match. Comment
  // lines fail the comparison too, as they start with "#".
  const std::string key = std::string(kVariable) + "=";
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, key.size(), key) != 0) return "";
  at += key.size();
  if (at >= line.size() || line[at] != '"') return "";
  std::string value;
  bool closed = false;
  for (std::size_t i = at + 1; i < line.size(); ++i) {
    // A backslash makes the next character literal, so an escaped quote does not end the value:
    // "/a\"b" yields /a"b.
    if (line[i] == '\\' && i + 1 < line.size()) {
      value += line[++i];
    } else if (line[i] == '"') {
      closed = true;
      break;
    } else {
      value += line[i];
    }
  }
  if (!closed) return "";
  // $HOME must be the whole value or be followed by a slash. With home /home/u, $HOME/Art becomes
  // /home/u/Art, while $HOMEX/Art falls through and is refused below for not starting with a
  // slash.
  if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
    if (home.empty()) return "";
    return home + value.substr(5);
  }
  return value.rfind('/', 0) == 0 ? value : "";
}

std::string ReadUserDirsConfig(const std::string& home) {
  std::string configHome = Env("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored like an empty one; DataFolder would otherwise look for
  // it inside the game's data folder.
  if (configHome.empty() || configHome[0] != '/') {
    if (home.empty()) return "";
    configHome = home + "/.config";
  }
  // An unreadable or missing file counts as an empty config, which leads UserPicturesDir to its
  // fallback.
  return DataFolder::ReadAll(configHome + "/user-dirs.dirs").value_or("");
}

// Returning nullopt_t lets a caller set the error, log it and leave in one return statement. It
// cleans up nothing, so Keep removes its temporary file before calling it.
std::nullopt_t Fail(std::string& error, std::string message) {
  error = std::move(message);
  Debug::Log("PicturesFolder: " + error);
  return std::nullopt;
}

}  // namespace

void PicturesFolder::SetFolder(const std::string& dir) { S().folder = dir; }

std::string PicturesFolder::UserPicturesDir(const char* variable, const std::string& config, const std::string& home) {
  if (variable && variable[0] == '/') return variable;
  // The file is read as a shell would source it: the last line for the key wins.
  std::string found;
  // Lines that give no value are skipped, so a malformed later entry does not undo a good earlier
  // one.
  std::istringstream lines(config);
  for (std::string line; std::getline(lines, line);)
    if (std::string value = ConfigValue(line, home); !value.empty()) found = value;
  if (!found.empty()) return found;
  return home.empty() ? "" : home + "/Pictures";
}

std::string PicturesFolder::Folder() {
  // The override is used as it stands, without kGameFolder. With only home /home/u known, the
  // result is /home/u/Pictures/Dress Up Stars.
  if (!S().folder.empty()) return S().folder;
  const std::string home = Env("HOME");
  const std::string dir = UserPicturesDir(std::getenv(kVariable), ReadUserDirsConfig(home), home);
  return dir.empty() ? "" : (fs::path(dir) / kGameFolder).string();
}

void PicturesFolder::RemoveStaleParts(const std::filesystem::path& folder, const std::string& partPrefix) {
  // A picture is written in milliseconds: a part file this old was left by a game that was killed or
  // lost its power while keeping one, and no game will ever finish it. Younger ones may be another
  // game's write in progress (the pictures folder is the user's, shared by every game of hers).
  const auto cutoff = fs::file_time_type::clock::now() - kStalePart;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeEc;
    if (name.rfind(partPrefix, 0) != 0 || !it->is_regular_file(typeEc) || it->is_symlink(typeEc)) continue;
    const auto written = fs::last_write_time(it->path(), typeEc);
    if (!typeEc && written < cutoff) FileSystem::Remove(it->path().string());
  }
}

std::optional<std::string> PicturesFolder::Keep(const std::string& stem, const std::string& extension, const std::string& bytes,
                                                std::string& error) {
  if (stem.empty() || stem[0] == '.' || (stem + extension).find('/') != std::string::npos)
    return Fail(error, "\"" + stem + extension + "\" is not a file name");
  const std::string folderText = Folder();
  if (folderText.empty()) return Fail(error, "there is no pictures folder (no home directory is known)");
  const fs::path folder(folderText);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder)) {
    return Fail(error, "could not create the folder " + folder.string() + " (" + (ec ? ec.message() : "not a folder") + ")");
  }

  // Hidden while it is being written; ours alone, so no other picture's temporary file is touched.
  const std::string partPrefix = "." + stem + ".part-";
  RemoveStaleParts(folder, partPrefix);
  const fs::path temp = folder / (partPrefix + FileSystem::UniqueToken());
  if (!DataFolder::WriteAtomic(temp.string(), bytes))
    return Fail(error, "could not write a picture into " + folder.string() + " (the line before says why)");

  for (int number = 1; number <= kMaxNumber; ++number) {
    // Built piece by piece: GCC 12's -Wrestrict misreads the one-expression form in optimised builds.
    std::string name = stem;
    if (number > 1) {
      name += '-';
      name += std::to_string(number);
    }
    name += extension;
    const fs::path target = folder / name;
    std::string reason;
    const FileSystem::Move moved = FileSystem::MoveNoReplace(temp.string(), target.string(), reason);
    if (moved == FileSystem::Move::Taken) continue;
    if (moved == FileSystem::Move::Failed) {
      FileSystem::Remove(temp.string());
      return Fail(error, "could not name the picture " + target.string() + " (" + reason + ")");
    }
    FileSystem::SyncFolder(folder.string(), reason);
    return target.string();
  }
  FileSystem::Remove(temp.string());
  return Fail(error, "no free name for \"" + stem + extension + "\" in " + folder.string());
}

}  // namespace platform
