// The app's persistent data folder: the one place the game keeps files across runs (the save file,
// the preference store). Whole-file read, atomic whole-file replace, delete, keep-aside of a damaged
// file, and a listing. A relative path means "inside the data folder"; an absolute one is used as is.
// Main thread only. Every failure is written to the debug log as one line and reported to the caller;
// nothing here throws.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"

namespace platform {

class DataFolder {
 public:
  // The steps of WriteAtomic, in order; the fault hook may fail any of them.
  enum class WriteStep { CreateTemp, WriteTemp, SyncTemp, CloseTemp, Rename };
  // Ample for any file the game keeps, so nothing it wrote itself is ever refused by ReadAll.
  static constexpr std::size_t kReadAllLimit = 16u << 20;

  DataFolder() = delete;

  // Points the data folder at dir (made absolute), creating it and its parents if missing. Returns
  // false (and logs) when it cannot be created; the root is set anyway, so later writes fail loudly
  // instead of landing somewhere else. An empty dir clears the root.
  static bool SetRoot(const std::string& dir);
  // The folder's absolute path, or "" while none is set.
  static const std::string& Root();
  // The platform's path join of the root and name ("" root: name itself).
  static std::string Join(const std::string& name);

  static bool Exists(const std::string& path);
  // The file read whole if it is a regular file of at most `limit` bytes, or what stood in the way:
  // missing, not a file (never opened, so a FIFO cannot hang the game), too large (not read), or a
  // failure to read it now (out of file handles, an I/O error, ...), which says nothing about the file.
  // Nothing is logged. A relative path while no root is set is Missing.
  static FileSystem::ReadResult Read(const std::string& path, std::size_t limit);
  // The whole file as bytes; nullopt when it is missing, not a regular file, larger than
  // kReadAllLimit or cannot be read.
  static std::optional<std::string> ReadAll(const std::string& path);
  // Replaces the file's contents with text so that a crash or power cut leaves either the old or the
  // new contents, never a mix: a new temporary file beside it (created exclusively under a name of its
  // own, so nothing stale at any name can stand in the way) is written, flushed to disk, closed,
  // renamed over the old one, and the folder is flushed. On failure the old file is untouched, the
  // temporary file is removed, one line is logged and false is returned. After a write lands, the
  // temporary files an earlier crash left for the same file are removed (only one game writes a data
  // folder at a time).
  static bool WriteAtomic(const std::string& path, const std::string& text);
  // True when the file was there and has been removed. A missing file is not an error (false, no log).
  static bool Delete(const std::string& path);
  // Renames the file to path + suffix, or path + suffix + ".1", ".2", ... when earlier kept copies
  // exist (they are never overwritten). Whatever lies at path is moved as it is, never opened: a
  // folder, a FIFO, a file of any size. Returns the new full path; nullopt when the file is missing
  // (no log) or cannot be moved (logged).
  static std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix);
  // Names of the regular files directly in the root, sorted. Empty while no root is set.
  static std::vector<std::string> List();

  // The lock file that says which game has the folder; never listed.
  static constexpr const char* kLockFile = "dressup.lock";
  // Claims the folder for this game for the rest of the run (a lock on kLockFile in it). True when it
  // is ours, or when the lock cannot be taken for another reason (logged: a folder we may not lock is
  // still ours to write). False when another game holds it: logged, and from then on this run writes
  // nothing into the folder (every write, delete and keep-aside fails, logged), so it plays without
  // saving instead of writing over what the other one saves. SetRoot lets the claim go.
  static bool Claim();
  // Whether another game holds the folder (Claim returned false).
  static bool HeldElsewhere();

  // Where the host keeps the folder elsewhere after the frame (the browser copies it into IndexedDB),
  // a change that returned true above is only in memory until the host says it is kept: a save may be
  // shown as saved only then. Everywhere else a change is kept when it returns.
  enum class Kept { Yes, NotYet, Refused };
  // How many changes (writes, deletes, files kept aside) were made so far: taken right after a
  // change, the ticket to ask KeptState about it.
  static std::uint64_t Changes();
  // Whether every change up to `ticket` is kept: Yes once a store that covered it landed, Refused when
  // the last store that covered it failed and none since landed, NotYet while one is under way.
  static Kept KeptState(std::uint64_t ticket);
  // The host: changes are kept only once ReportKept says so (true), or as they are made (false).
  static void SetKeptLater(bool later);
  // The host: a store of every change up to `upTo` landed (ok) or was refused.
  static void ReportKept(std::uint64_t upTo, bool ok);

  // Test seam: called before each step of WriteAtomic; returning false makes that step fail as if the
  // disk had refused it. An empty function removes the hook (so does ProcessState::ResetAll).
  static void SetFaultHook(std::function<bool(WriteStep)> hook);
};

}  // namespace platform
