#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/ProcessState.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct State {
  std::string root;
  std::function<bool(DataFolder::WriteStep)> faultHook;
};
State& S() {
  static State s;
  return s;
}
const bool kRegistered = ProcessState::Register("DataFolder", [] { S() = State{}; });

// How many kept copies MoveAside looks past before giving up; a folder with this many damaged copies of
// one file is itself a fault worth a log line, not an endless loop.
constexpr int kMaxKeptCopies = 10000;

// A relative path lies inside the root; an absolute one stands for itself. Nullopt when a relative
// path is given while no root is set.
std::optional<fs::path> Resolve(const std::string& path) {
  if (path.empty()) return std::nullopt;
  fs::path p(path);
  if (p.is_absolute()) return p;
  if (S().root.empty()) return std::nullopt;
  return fs::path(S().root) / p;
}

bool PathTaken(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 || errno != ENOENT;
}

const char* StepText(DataFolder::WriteStep step) {
  switch (step) {
    case DataFolder::WriteStep::CreateTemp: return "creating the temporary file";
    case DataFolder::WriteStep::WriteTemp: return "writing the temporary file";
    case DataFolder::WriteStep::SyncTemp: return "flushing the temporary file to disk";
    case DataFolder::WriteStep::Rename: return "renaming it over the old file";
  }
  return "writing";
}

// Runs the fault hook for a step; false means the step must fail as an injected fault.
bool StepAllowed(DataFolder::WriteStep step) {
  if (!S().faultHook || S().faultHook(step)) return true;
  errno = EIO;
  return false;
}

bool WriteAllBytes(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a finished rename durable. Some file systems cannot sync a folder (EINVAL); that is no fault.
bool SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

}  // namespace

bool DataFolder::SetRoot(const std::string& dir) {
  if (dir.empty()) {
    S().root.clear();
    return true;
  }
  std::error_code ec;
  fs::path p = fs::absolute(dir, ec);
  if (ec) p = dir;
  S().root = p.lexically_normal().string();
  fs::create_directories(p, ec);
  if (ec || !fs::is_directory(p, ec)) {
    Debug::Log("DataFolder: could not create the data folder " + S().root + " (" +
               (ec ? ec.message() : std::string("not a folder")) + ")");
    return false;
  }
  return true;
}

const std::string& DataFolder::Root() { return S().root; }

std::string DataFolder::Join(const std::string& name) {
  if (S().root.empty()) return name;
  return (fs::path(S().root) / name).string();
}

bool DataFolder::Exists(const std::string& path) {
  auto p = Resolve(path);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

std::optional<std::string> DataFolder::ReadAll(const std::string& path) {
  auto p = Resolve(path);
  if (!p) return std::nullopt;
  int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

bool DataFolder::WriteAtomic(const std::string& path, const std::string& text) {
  auto target = Resolve(path);
  if (!target) {
    Debug::Log("DataFolder: could not write \"" + path + "\" (no data folder is set)");
    return false;
  }
  const fs::path temp = fs::path(target->string() + ".tmp");
  WriteStep failed = WriteStep::CreateTemp;
  int fd = -1;
  bool ok = false;
  do {
    if (!StepAllowed(WriteStep::CreateTemp)) break;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) break;
    failed = WriteStep::WriteTemp;
    if (!StepAllowed(failed) || !WriteAllBytes(fd, text)) break;
    failed = WriteStep::SyncTemp;
    if (!StepAllowed(failed) || ::fsync(fd) != 0) break;
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0) break;
    failed = WriteStep::Rename;
    if (!StepAllowed(failed) || ::rename(temp.c_str(), target->c_str()) != 0) break;
    ok = true;
  } while (false);

  if (!ok) {
    const std::string reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    // The temporary file is ours whatever state it is in; the old file was never touched.
    if (failed != WriteStep::CreateTemp) ::unlink(temp.c_str());
    Debug::Log("DataFolder: could not write " + target->string() + " (" + StepText(failed) + " failed: " +
               reason + "); the old file is unchanged");
    return false;
  }
  if (!SyncFolder(target->parent_path())) {
    // The new contents are in place and readable; only their survival of a power cut is uncertain.
    Debug::Log("DataFolder: wrote " + target->string() + " but could not flush its folder to disk (" +
               std::strerror(errno) + ")");
  }
  return true;
}

bool DataFolder::Delete(const std::string& path) {
  auto p = Resolve(path);
  if (!p) {
    Debug::Log("DataFolder: could not delete \"" + path + "\" (no data folder is set)");
    return false;
  }
  if (::unlink(p->c_str()) == 0) return true;
  if (errno != ENOENT) Debug::Log("DataFolder: could not delete " + p->string() + " (" + std::strerror(errno) + ")");
  return false;
}

std::optional<std::string> DataFolder::MoveAside(const std::string& path, const std::string& suffix) {
  auto p = Resolve(path);
  if (!p) {
    Debug::Log("DataFolder: could not keep \"" + path + "\" aside (no data folder is set)");
    return std::nullopt;
  }
  if (suffix.empty() || suffix.find('/') != std::string::npos) {
    Debug::Log("DataFolder: could not keep " + p->string() + " aside (bad suffix \"" + suffix + "\")");
    return std::nullopt;
  }
  if (!PathTaken(*p)) return std::nullopt;
  const std::string base = p->string() + suffix;
  for (int copy = 0; copy <= kMaxKeptCopies; ++copy) {
    const std::string candidate = copy == 0 ? base : base + "." + std::to_string(copy);
    if (PathTaken(candidate)) continue;
    if (::rename(p->c_str(), candidate.c_str()) == 0) return candidate;
    Debug::Log("DataFolder: could not keep " + p->string() + " aside as " + candidate + " (" +
               std::strerror(errno) + ")");
    return std::nullopt;
  }
  Debug::Log("DataFolder: could not keep " + p->string() + " aside (" + std::to_string(kMaxKeptCopies) +
             " kept copies already exist)");
  return std::nullopt;
}

std::vector<std::string> DataFolder::List() {
  std::vector<std::string> names;
  if (S().root.empty()) return names;
  std::error_code ec;
  for (fs::directory_iterator it(S().root, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (it->is_regular_file(typeEc)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void DataFolder::SetFaultHook(std::function<bool(WriteStep)> hook) { S().faultHook = std::move(hook); }

}  // namespace platform
