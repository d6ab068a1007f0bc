#include "platform/storage/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct State {
  std::string root;
  std::function<bool(DataFolder::WriteStep)> faultHook;
  std::uint64_t changes = 0;
  bool keptLater = false;
  std::uint64_t keptUpTo = 0;
  std::uint64_t refusedUpTo = 0;
  std::intptr_t lock = -1;
  bool heldElsewhere = false;
};
State& S() {
  static State s;
  return s;
}
void LetGo() {
  FileSystem::Unlock(S().lock);
  S().lock = -1;
  S().heldElsewhere = false;
}
const bool kRegistered = ProcessState::Register("DataFolder", [] {
  LetGo();
  S() = State{};
});

// Every change to the folder asks first; false (logged) while another game has it.
bool MayChange(const std::string& what) {
  if (!S().heldElsewhere) return true;
  Debug::Log("DataFolder: another game has the data folder " + S().root + "; " + what + " is not written");
  return false;
}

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

const char* StepText(DataFolder::WriteStep step) {
  switch (step) {
    case DataFolder::WriteStep::CreateTemp: return "creating the temporary file";
    case DataFolder::WriteStep::WriteTemp: return "writing the temporary file";
    case DataFolder::WriteStep::SyncTemp: return "flushing the temporary file to disk";
    case DataFolder::WriteStep::CloseTemp: return "closing the temporary file";
    case DataFolder::WriteStep::Rename: return "renaming it over the old file";
  }
  return "writing";
}

// Runs the fault hook for a step; false means the step must fail as an injected fault.
bool StepAllowed(DataFolder::WriteStep step, std::string& reason) {
  if (!S().faultHook || S().faultHook(step)) return true;
  reason = std::strerror(EIO);
  return false;
}

constexpr const char* kTempSuffix = ".tmp";

// Removes the temporary files a crash left beside target ("NAME.<token>.tmp", or "NAME.tmp" from older
// versions): plain files and links only, a folder at such a name stays. Never touches target itself.
void RemoveStaleTemporaries(const fs::path& target) {
  const std::string prefix = target.filename().string() + ".";
  std::error_code ec;
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() < prefix.size() + 3 || name.rfind(prefix, 0) != 0 || !name.ends_with(kTempSuffix)) continue;
    FileSystem::Remove(it->path().string());
  }
}

}  // namespace

bool DataFolder::SetRoot(const std::string& dir) {
  LetGo();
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
    Debug::Log("DataFolder: could not create the data folder " + S().root + " (" + (ec ? ec.message() : std::string("not a folder")) + ")");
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

FileSystem::ReadResult DataFolder::Read(const std::string& path, std::size_t limit) {
  auto p = Resolve(path);
  if (!p) return {};
  return FileSystem::Read(p->string(), limit);
}

std::optional<std::string> DataFolder::ReadAll(const std::string& path) {
  FileSystem::ReadResult read = Read(path, kReadAllLimit);
  if (read.found != FileSystem::Found::File) return std::nullopt;
  return std::move(read.bytes);
}

bool DataFolder::WriteAtomic(const std::string& path, const std::string& text) {
  auto target = Resolve(path);
  if (!target) {
    Debug::Log("DataFolder: could not write \"" + path + "\" (no data folder is set)");
    return false;
  }
  if (!MayChange(target->string())) return false;
  WriteStep failed = WriteStep::CreateTemp;
  std::string reason;
  std::optional<FileSystem::NewFile> temp;
  bool ok = false;
  do {
    if (!StepAllowed(failed, reason)) break;
    temp = FileSystem::CreateBeside(target->string(), kTempSuffix, reason);
    if (!temp) break;
    failed = WriteStep::WriteTemp;
    if (!StepAllowed(failed, reason) || !FileSystem::Write(*temp, text, reason)) break;
    failed = WriteStep::SyncTemp;
    if (!StepAllowed(failed, reason) || !FileSystem::Sync(*temp, reason)) break;
    failed = WriteStep::CloseTemp;
    if (!StepAllowed(failed, reason) || !FileSystem::Close(*temp, reason)) break;
    failed = WriteStep::Rename;
    if (!StepAllowed(failed, reason) || !FileSystem::Replace(temp->Path(), target->string(), reason)) break;
    ok = true;
  } while (false);

  if (!ok) {
    // The temporary file is ours whatever state it is in; the old file was never touched.
    if (temp) {
      std::string ignored;
      if (temp->IsOpen()) FileSystem::Close(*temp, ignored);
      FileSystem::Remove(temp->Path());
    }
    Debug::Log("DataFolder: could not write " + target->string() + " (" + StepText(failed) + " failed: " + reason +
               "); the old file is unchanged");
    return false;
  }
  RemoveStaleTemporaries(*target);
  if (!FileSystem::SyncFolder(target->parent_path().string(), reason)) {
    // The new contents are in place and readable; only their survival of a power cut is uncertain.
    Debug::Log("DataFolder: wrote " + target->string() + " but could not flush its folder to disk (" + reason + ")");
  }
  ++S().changes;
  return true;
}

bool DataFolder::Delete(const std::string& path) {
  auto p = Resolve(path);
  if (!p) {
    Debug::Log("DataFolder: could not delete \"" + path + "\" (no data folder is set)");
    return false;
  }
  if (!MayChange("the removal of " + p->string())) return false;
  if (FileSystem::Remove(p->string())) {
    ++S().changes;
    return true;
  }
  if (FileSystem::Taken(p->string())) Debug::Log("DataFolder: could not delete " + p->string());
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
  if (!FileSystem::Taken(p->string())) return std::nullopt;
  if (!MayChange("keeping " + p->string() + " aside")) return std::nullopt;
  const std::string base = p->string() + suffix;
  for (int copy = 0; copy <= kMaxKeptCopies; ++copy) {
    const std::string candidate = copy == 0 ? base : base + "." + std::to_string(copy);
    std::string reason;
    switch (FileSystem::MoveNoReplace(p->string(), candidate, reason)) {
      case FileSystem::Move::Moved: ++S().changes; return candidate;
      case FileSystem::Move::Taken: continue;
      case FileSystem::Move::Failed: break;
    }
    Debug::Log("DataFolder: could not keep " + p->string() + " aside as " + candidate + " (" + reason + ")");
    return std::nullopt;
  }
  Debug::Log("DataFolder: could not keep " + p->string() + " aside (" + std::to_string(kMaxKeptCopies) + " kept copies already exist)");
  return std::nullopt;
}

std::vector<std::string> DataFolder::List() {
  std::vector<std::string> names;
  if (S().root.empty()) return names;
  std::error_code ec;
  for (fs::directory_iterator it(S().root, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(typeEc) && name != kLockFile) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool DataFolder::Claim() {
  // Once another game was found holding it, this run stays without saving: what it holds in memory
  // was read before the other one's saves.
  if (S().heldElsewhere) return false;
  if (S().lock != -1) return true;
  if (S().root.empty()) return true;
  const std::string path = Join(kLockFile);
  std::string reason;
  switch (FileSystem::LockFile(path, S().lock, reason)) {
    case FileSystem::Lock::Held: S().heldElsewhere = false; return true;
    case FileSystem::Lock::Busy:
      S().heldElsewhere = true;
      Debug::Log("DataFolder: another game has the data folder " + S().root + " open; this one plays without saving");
      return false;
    case FileSystem::Lock::Failed: break;
  }
  Debug::Log("DataFolder: could not lock " + path + " (" + reason + "); the folder is used without a lock");
  return true;
}

bool DataFolder::HeldElsewhere() { return S().heldElsewhere; }

std::uint64_t DataFolder::Changes() { return S().changes; }

DataFolder::Kept DataFolder::KeptState(std::uint64_t ticket) {
  if (!S().keptLater || ticket <= S().keptUpTo) return Kept::Yes;
  if (ticket <= S().refusedUpTo) return Kept::Refused;
  return Kept::NotYet;
}

void DataFolder::SetKeptLater(bool later) { S().keptLater = later; }

void DataFolder::ReportKept(std::uint64_t upTo, bool ok) {
  // A store copies the whole folder as it stands, so one that lands keeps every change before it.
  std::uint64_t& mark = ok ? S().keptUpTo : S().refusedUpTo;
  mark = std::max(mark, upTo);
}

void DataFolder::SetFaultHook(std::function<bool(WriteStep)> hook) { S().faultHook = std::move(hook); }

}  // namespace platform
