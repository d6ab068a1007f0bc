/*
 * Detects changes in the data folder by comparing two scans, path by path, on size and
 * modification time. The constructor's scan is the first baseline; AfterFrame() takes a new one
 * and, if they differ, asks the page to persist, offers new pictures and keeps the new scan as the
 * next baseline.
 */
#include "backends/web/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <utility>

namespace webbackend {
namespace {

namespace fs = std::filesystem;

EM_JS(void, dressup_persist, (), { if (Module.dressupPersist) Module.dressupPersist(); });
EM_JS(void, dressup_offer_download, (const char* path), {
  if (Module.dressupOfferDownload) Module.dressupOfferDownload(UTF8ToString(path));
});

}  // namespace

// Scan() reads data_, so data_ must stay declared before seen_.
WebStorage::WebStorage(std::string dataFolder, std::string picturesFolder)
    : data_(std::move(dataFolder)), pictures_(std::move(picturesFolder)), seen_(Scan()) {}

std::map<std::string, WebStorage::Seen> WebStorage::Scan() const {
  std::map<std::string, Seen> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(data_, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const auto when = fs::last_write_time(it->path(), ec);
    files[it->path().string()] = {it->file_size(ec), static_cast<std::int64_t>(when.time_since_epoch().count())};
  }
  return files;
}

void WebStorage::AfterFrame() {
  std::map<std::string, Seen> now = Scan();
  if (now == seen_) return;
  dressup_persist();
  // The added slash keeps a sibling folder such as pics2 from matching pics. The search for a
  // hidden name starts at that slash, so pics/.tmp is skipped too.
  const std::string inPictures = fs::path(pictures_).lexically_normal().string() + "/";
  for (const auto& [file, seen] : now) {
    // Pictures appear whole under their final name (they are written aside and moved there).
    if (file.rfind(inPictures, 0) == 0 && file.find("/.", inPictures.size() - 1) == std::string::npos && !seen_.count(file))
      dressup_offer_download(file.c_str());
  }
  // Replaced only after the loop, which needs the old scan to tell a new picture from a rewritten
  // one.
  seen_ = std::move(now);
}

}  // namespace webbackend
