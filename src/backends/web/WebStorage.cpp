/*
 * Watches the data folder and asks the page to store what changed. AfterFrame compares a fresh
 * listing and DataFolder's change counter with the last ones; a difference in either sends the
 * counter to the page. The page later answers through dressup_kept, which reports that value back
 * to DataFolder.
 */
#include "backends/web/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <utility>

#include "platform/storage/DataFolder.h"

namespace webbackend {
namespace {

namespace fs = std::filesystem;

// clang-format off
EM_JS(void, dressup_persist, (double upTo), { if (Module.dressupPersist) Module.dressupPersist(upTo); });
EM_JS(void, dressup_offer_download, (const char* path), {
  if (Module.dressupOfferDownload) Module.dressupOfferDownload(UTF8ToString(path));
});
// clang-format on

}  // namespace

// Files already present count as seen, so they are not offered as downloads; Scan reads data_,
// which must be initialised before seen_.
WebStorage::WebStorage(std::string dataFolder, std::string picturesFolder)
    : data_(std::move(dataFolder)), pictures_(std::move(picturesFolder)), seen_(Scan()), asked_(platform::DataFolder::Changes()) {
  platform::DataFolder::SetKeptLater(true);
}

std::map<std::string, WebStorage::Seen> WebStorage::Scan() const {
  std::map<std::string, Seen> files;
  std::error_code ec;
  // A missing folder sets ec and gives an empty listing instead of throwing.
  for (fs::recursive_directory_iterator it(data_, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const auto when = fs::last_write_time(it->path(), ec);
    files[it->path().string()] = {it->file_size(ec), static_cast<std::int64_t>(when.time_since_epoch().count())};
  }
  return files;
}

void WebStorage::AfterFrame() {
  std::map<std::string, Seen> now = Scan();
  const std::uint64_t changes = platform::DataFolder::Changes();
  if (now == seen_ && changes == asked_) return;
  asked_ = changes;
  dressup_persist(static_cast<double>(changes));
  // The trailing slash matters: for "/pics/" the search below starts at index 5, so "/pics/.tmp"
  // is skipped.
  const std::string inPictures = fs::path(pictures_).lexically_normal().string() + "/";
  for (const auto& [file, seen] : now) {
    // Pictures appear whole under their final name (they are written aside and moved there).
    if (file.rfind(inPictures, 0) == 0 && file.find("/.", inPictures.size() - 1) == std::string::npos && !seen_.count(file))
      dressup_offer_download(file.c_str());
  }
  // Replaced after the loop, which needs the old listing to recognise new files.
  seen_ = std::move(now);
}

}  // namespace webbackend

// The page: the store of every change up to `upTo` landed (ok) or was refused.
extern "C" EMSCRIPTEN_KEEPALIVE void dressup_kept(double upTo, int ok) {
  platform::DataFolder::ReportKept(static_cast<std::uint64_t>(upTo), ok != 0);
}
