// FileSystem with std::filesystem and <cstdio> alone, for a platform without POSIX calls. What it
// cannot do: flush a file or a folder to the disk itself (a power cut right after a save may lose
// it, though never mix old and new), and its no-replace rename looks before it renames, so only a
// second writer racing this one could lose a name.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Bounds the retries in CreateBeside and MakeTemporaryFolder. Taken answers true for a path it
// cannot look at, so without a bound CreateBeside would loop for ever in a folder that cannot be
// searched.
constexpr int kNameAttempts = 100;

// A NewFile keeps its FILE* as an integer. CreateBeside makes the opposite cast, so a handle
// passed here must come from there and still be open.
std::FILE* Stream(std::intptr_t handle) { return reinterpret_cast<std::FILE*>(handle); }

}  // namespace

FileSystem::ReadResult FileSystem::Read(const std::string& path, std::size_t limit) {
  ReadResult result;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // Tested before ec, because a missing path may set ec as well and would then be reported as
  // Failed instead of Missing.
  if (status.type() == fs::file_type::not_found) return result;
  if (ec) {
    result.found = Found::Failed;
    result.reason = ec.message();
    return result;
  }
  if (status.type() != fs::file_type::regular) {
    result.found = Found::NotAFile;
    result.reason = status.type() == fs::file_type::directory ? "it is a folder" : "it is not a regular file";
    return result;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  // A failed size query does not end the read: the loop below applies the limit again by itself.
  if (!ec && size > limit) {
    result.found = Found::TooLarge;
    result.reason = "it is " + std::to_string(size) + " bytes, more than " + std::to_string(limit);
    return result;
  }
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    result.found = Found::Failed;
    result.reason = std::strerror(errno);
    return result;
  }
  result.found = Found::File;
  char buffer[16384];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, in);
    result.bytes.append(buffer, n);
    // The file can grow after the size check, so the limit is tested after every block. At most
    // one block beyond the limit is ever held in memory.
    if (result.bytes.size() > limit) {
      result.found = Found::TooLarge;
      result.reason = "it grew past " + std::to_string(limit) + " bytes while being read";
      break;
    }
    // A short block means the end of the file or an error, and ferror tells which. A 20000-byte
    // file arrives as 16384 and 3616 bytes; one of exactly 16384 needs a second read that returns
    // 0.
    if (n < sizeof buffer) {
      if (std::ferror(in)) {
        result.found = Found::Failed;
        result.reason = "a read error";
      }
      break;
    }
  }
  std::fclose(in);
  // A caller never sees part of a file: bytes is filled only together with Found::File.
  if (result.found != Found::File) result.bytes.clear();
  return result;
}

std::optional<FileSystem::NewFile> FileSystem::CreateBeside(const std::string& target, const std::string& suffix, std::string& reason) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = target + "." + UniqueToken() + suffix;
    if (Taken(name)) continue;
    // "x": fails when the name exists, so an earlier file there is never truncated.
    std::FILE* out = std::fopen(name.c_str(), "wbx");
    if (!out) {
      reason = std::strerror(errno);
      if (Taken(name)) continue;
      return std::nullopt;
    }
    NewFile file;
    file.path_ = std::move(name);
    file.handle_ = reinterpret_cast<std::intptr_t>(out);
    return file;
  }
  reason = "no free temporary name";
  return std::nullopt;
}

bool FileSystem::Write(NewFile& file, const std::string& bytes, std::string& reason) {
  // A full count may only mean that the bytes reached the stream's buffer. A disk error can still
  // surface in Sync or Close, so their results matter too.
  if (std::fwrite(bytes.data(), 1, bytes.size(), Stream(file.handle_)) == bytes.size()) return true;
  reason = std::strerror(errno);
  return false;
}

bool FileSystem::Sync(NewFile& file, std::string& reason) {
  if (std::fflush(Stream(file.handle_)) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

bool FileSystem::Close(NewFile& file, std::string& reason) {
  std::FILE* out = Stream(file.handle_);
  // Cleared before fclose, so the destructor cannot close the same stream a second time, even when
  // fclose reports an error.
  file.handle_ = NewFile::kNoHandle;
  if (std::fclose(out) == 0) return true;
  reason = std::strerror(errno);
  return false;
}

void FileSystem::Drop(std::intptr_t handle) { std::fclose(Stream(handle)); }

bool FileSystem::Replace(const std::string& from, const std::string& to, std::string& reason) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  reason = ec.message();
  return false;
}

FileSystem::Move FileSystem::MoveNoReplace(const std::string& from, const std::string& to, std::string& reason) {
  // Replace overwrites a file already at the target, so this look has to come first.
  if (Taken(to)) return Move::Taken;
  return Replace(from, to, reason) ? Move::Moved : Move::Failed;
}

bool FileSystem::Remove(const std::string& path) {
  std::error_code ec;
  // fs::remove would also delete an empty folder, hence this test. symlink_status judges the link
  // itself, so a link to a folder is still removed, as a link.
  if (fs::is_directory(fs::symlink_status(path, ec))) return false;
  return fs::remove(path, ec);
}

bool FileSystem::Taken(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  // When the path cannot be examined the type is something other than not_found, so the answer is
  // true and the name is left alone.
  return status.type() != fs::file_type::not_found;
}

// Reports success so that a caller checking the result does not take a flush this platform lacks
// for a failed save.
bool FileSystem::SyncFolder(const std::string&, std::string&) { return true; }

// Standard C++ has no file locks: every lock is held, and two games on one folder are not told apart.
FileSystem::Lock FileSystem::LockFile(const std::string&, std::intptr_t& handle, std::string&) {
  handle = NewFile::kNoHandle;
  return Lock::Held;
}

void FileSystem::Unlock(std::intptr_t) {}

std::optional<std::string> FileSystem::MakeTemporaryFolder(const std::string& prefix, std::string& reason) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) {
    reason = ec.message();
    return std::nullopt;
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const fs::path path = base / (prefix + UniqueToken());
    // For a folder that already exists this returns false with ec clear, and the loop goes on to
    // another token. With ec set, a new name would not help.
    if (fs::create_directory(path, ec)) return path.string();
    if (ec) {
      reason = ec.message();
      return std::nullopt;
    }
  }
  reason = "no free folder name";
  return std::nullopt;
}

}  // namespace platform
