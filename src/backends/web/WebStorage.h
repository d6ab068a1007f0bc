// The data folder in the browser's storage. The page mounts Emscripten's IDBFS at the data folder and
// reads it back from IndexedDB before the game starts; the game then writes into the in-memory copy as
// it does on a disk (whole-file atomic replaces). After each frame in which anything in the folder
// changed, the page copies the changes into IndexedDB with FS.syncfs, all of one sync in a single
// IndexedDB transaction, so a reload finds each file as it was before that sync or after it, never in
// part. A write counts as done once its store has completed: each store is asked for with the data
// folder's change number, and the page reports back whether the browser kept it
// (platform::DataFolder::ReportKept), so the game shows a save as saved only then (see docs/web.md for
// what a crash or a closed tab can lose). A new picture in the kept pictures' folder is also offered as
// a download.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace webbackend {

class WebStorage {
 public:
  // `dataFolder` is the mounted folder, `picturesFolder` the kept pictures' folder inside it. The
  // files there now are the ones read back at start: nothing to sync, nothing to offer.
  WebStorage(std::string dataFolder, std::string picturesFolder);

  // From now on the data folder's changes are kept only once the page says so.
  // After a frame: asks for a store when the folder changed, offers new pictures as downloads.
  void AfterFrame();

 private:
  struct Seen {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const Seen&) const = default;
  };
  std::map<std::string, Seen> Scan() const;

  std::string data_;
  std::string pictures_;
  std::map<std::string, Seen> seen_;
  std::uint64_t asked_ = 0;
};

}  // namespace webbackend
