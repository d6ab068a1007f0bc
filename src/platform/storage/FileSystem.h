// The handful of file operations the storage classes need beyond what the C++ library gives every
// platform alike: reading a file without ever blocking on it, an exclusively created temporary file,
// flushing a file and its folder to disk, a rename that never replaces, a fresh temporary folder.
// One implementation is built per platform: FileSystemPosix.cpp (Linux, the BSDs, macOS, Android) or
// FileSystemPortable.cpp (std::filesystem and <cstdio> alone, for a port that has nothing more; it
// cannot flush to disk and its no-replace rename looks before it moves). A port replaces one file.
// Paths are used as given. Nothing here logs or throws: failures come back with their reason.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class FileSystem {
 public:
  FileSystem() = delete;

  // What reading a file found.
  enum class Found {
    File,      // read whole: bytes holds it
    Missing,   // nothing at the path
    NotAFile,  // something that is no regular file (a folder, a FIFO, a device): never opened for reading
    TooLarge,  // a regular file longer than the limit: not read
    Failed,    // could not be read now (out of file handles, an I/O error, no permission, ...)
  };
  struct ReadResult {
    Found found = Found::Missing;
    std::string bytes;
    std::string reason;  // why, for everything but File and Missing
  };
  // Reads the whole file at path when it is a regular file of at most `limit` bytes. Never waits on a
  // FIFO or a device: those are NotAFile.
  static ReadResult Read(const std::string& path, std::size_t limit);

  // A new file open for writing, created exclusively (a name nothing else held, not even a dangling
  // link). Close it with Close; a file dropped without Close is closed and its handle freed.
  class NewFile {
   public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&& other) noexcept;
    ~NewFile();

    const std::string& Path() const { return path_; }
    bool IsOpen() const { return handle_ != kNoHandle; }

   private:
    friend class FileSystem;
    static constexpr std::intptr_t kNoHandle = -1;
    std::string path_;
    std::intptr_t handle_ = kNoHandle;
  };
  // Creates a new file beside `target`, in the same folder, named target + "." + a unique token +
  // suffix. Whatever already lies at such names (a stale file, a folder, a link) is passed over.
  static std::optional<NewFile> CreateBeside(const std::string& target, const std::string& suffix, std::string& reason);
  static bool Write(NewFile& file, const std::string& bytes, std::string& reason);
  // Flushes the file's contents to the disk itself.
  static bool Sync(NewFile& file, std::string& reason);
  // Closes the file; the handle is gone whatever this returns (a false means the system reported a
  // write error on closing: the file cannot be trusted).
  static bool Close(NewFile& file, std::string& reason);

  // Renames from over to (atomic: readers see the old or the new file).
  static bool Replace(const std::string& from, const std::string& to, std::string& reason);
  // Renames from to `to` only if nothing lies at `to`. Moved, Taken (nothing changed), or Failed.
  enum class Move { Moved, Taken, Failed };
  static Move MoveNoReplace(const std::string& from, const std::string& to, std::string& reason);
  // Removes a file or link (never a folder, never what a link points at). False when nothing was removed.
  static bool Remove(const std::string& path);
  // Whether anything (even a dangling link) lies at path; a path that cannot be looked at counts as taken.
  static bool Taken(const std::string& path);
  // Flushes the folder's entries (a finished rename) to disk. A file system that cannot is no failure.
  static bool SyncFolder(const std::string& folder, std::string& reason);

  // Takes the lock file at path (created if missing) for this process alone, without waiting: Held
  // (the handle keeps it until Unlock or the process ends, a crash included), Busy (another process, or
  // another handle of this one, holds it), or Failed (it could not be opened or locked: the reason says
  // why). A platform without file locks holds every lock.
  enum class Lock { Held, Busy, Failed };
  static Lock LockFile(const std::string& path, std::intptr_t& handle, std::string& reason);
  static void Unlock(std::intptr_t handle);

  // Makes a new, empty folder named prefix + a unique token in the system's temporary folder; its path.
  static std::optional<std::string> MakeTemporaryFolder(const std::string& prefix, std::string& reason);

  // A token no other call in any process is likely to have made: used in the names above, and by
  // callers that need a private name of their own.
  static std::string UniqueToken();

 private:
  // Closes a handle without a word (a NewFile dropped without Close).
  static void Drop(std::intptr_t handle);
};

}  // namespace platform
