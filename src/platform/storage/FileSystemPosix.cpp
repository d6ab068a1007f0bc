// FileSystem on POSIX systems (Linux, Android, the BSDs, macOS).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/storage/FileSystem.h"

namespace platform {
namespace {

// How many fresh names CreateBeside and MakeTemporaryFolder try before giving up.
constexpr int kNameAttempts = 100;

std::string Reason(int error) { return std::strerror(error); }

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

FileSystem::ReadResult FileSystem::Read(const std::string& path, std::size_t limit) {
  ReadResult result;
  // Non-blocking, so a FIFO or a device at the path cannot hold the game in open(); a regular file
  // reads the same with or without the flag.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return result;  // Missing
    result.found = Found::Failed;
    result.reason = Reason(error);
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result.found = Found::Failed;
    result.reason = Reason(errno);
  } else if (!S_ISREG(st.st_mode)) {
    result.found = Found::NotAFile;
    result.reason = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
  } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    result.found = Found::TooLarge;
    result.reason = "it is " + std::to_string(st.st_size) + " bytes, more than " + std::to_string(limit);
  } else {
    result.found = Found::File;
    result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        result.found = Found::Failed;
        result.reason = Reason(errno);
        break;
      }
      result.bytes.append(buffer, static_cast<std::size_t>(n));
      if (result.bytes.size() > limit) {  // it grew while being read
        result.found = Found::TooLarge;
        result.reason = "it grew past " + std::to_string(limit) + " bytes while being read";
        break;
      }
    }
    if (result.found != Found::File) result.bytes.clear();
  }
  ::close(fd);
  return result;
}

std::optional<FileSystem::NewFile> FileSystem::CreateBeside(const std::string& target, const std::string& suffix, std::string& reason) {
  int error = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
    std::string name = target + "." + UniqueToken() + suffix;
    // O_EXCL with O_CREAT never follows a link and fails on anything already there.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      NewFile file;
      file.path_ = std::move(name);
      file.handle_ = fd;
      return file;
    }
    error = errno;
  }
  reason = Reason(error);
  return std::nullopt;
}

bool FileSystem::Write(NewFile& file, const std::string& bytes, std::string& reason) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(Fd(file.handle_), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = Reason(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool FileSystem::Sync(NewFile& file, std::string& reason) {
  if (::fsync(Fd(file.handle_)) == 0) return true;
  reason = Reason(errno);
  return false;
}

bool FileSystem::Close(NewFile& file, std::string& reason) {
  const int fd = Fd(file.handle_);
  file.handle_ = NewFile::kNoHandle;
  // Never retried on EINTR: on Linux the descriptor is gone either way.
  if (::close(fd) == 0) return true;
  reason = Reason(errno);
  return false;
}

void FileSystem::Drop(std::intptr_t handle) { ::close(static_cast<int>(handle)); }

bool FileSystem::Replace(const std::string& from, const std::string& to, std::string& reason) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  reason = Reason(errno);
  return false;
}

FileSystem::Move FileSystem::MoveNoReplace(const std::string& from, const std::string& to, std::string& reason) {
  int error = 0;
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Move::Moved;
  error = errno;
  if (error == EEXIST) return Move::Taken;
  if (error != EINVAL && error != ENOSYS) {
    reason = Reason(error);
    return Move::Failed;
  }
#endif
  // No exclusive rename here (another system, or a file system without it): a hard link fails just as
  // surely on a taken name.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return Move::Moved;
  }
  error = errno;
  if (error == EEXIST) return Move::Taken;
  // EMLINK: the browser's in-memory file system, which refuses every hard link.
  if (error != EPERM && error != ENOTSUP && error != EOPNOTSUPP && error != EMLINK) {
    reason = Reason(error);
    return Move::Failed;
  }
  // No hard links either (FAT cards, folders): look, then rename; only another writer racing us could lose.
  if (Taken(to)) return Move::Taken;
  if (::rename(from.c_str(), to.c_str()) == 0) return Move::Moved;
  reason = Reason(errno);
  return Move::Failed;
}

bool FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool FileSystem::Taken(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

bool FileSystem::SyncFolder(const std::string& folder, std::string& reason) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    reason = Reason(errno);
    return false;
  }
  // Some file systems cannot flush a folder (EINVAL); that is no fault.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  if (!ok) reason = Reason(errno);
  ::close(fd);
  return ok;
}

FileSystem::Lock FileSystem::LockFile(const std::string& path, std::intptr_t& handle, std::string& reason) {
  handle = NewFile::kNoHandle;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = Reason(errno);
    return Lock::Failed;
  }
  // flock: held by this open file, let go when it closes (or the process ends), never by a child
  // that inherits nothing (O_CLOEXEC).
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK || error == EAGAIN) return Lock::Busy;
    reason = Reason(error);
    return Lock::Failed;
  }
  handle = fd;
  return Lock::Held;
}

void FileSystem::Unlock(std::intptr_t handle) {
  if (handle != NewFile::kNoHandle) ::close(Fd(handle));
}

std::optional<std::string> FileSystem::MakeTemporaryFolder(const std::string& prefix, std::string& reason) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  int error = EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
    const std::string path = (base / (prefix + UniqueToken())).string();
    if (::mkdir(path.c_str(), 0700) == 0) return path;
    error = errno;
  }
  reason = Reason(error);
  return std::nullopt;
}

}  // namespace platform
