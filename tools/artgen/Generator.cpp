/*
 * Turns a list of assets into files with several threads, then brings the sprite manifest up to
 * date on the calling thread. The folders are created first, before a worker starts. Workers then
 * claim assets by index and store the result in the outcome slot of that index, where an empty
 * error string means success. After the threads have joined, the outcomes are read in list order,
 * so the log and the manifest do not depend on which thread finished first.
 */
#include "Generator.h"

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <thread>

#include "OggFile.h"
#include "WavFile.h"

namespace artgen {
namespace {

struct Outcome {
  std::string error;
  std::optional<nlohmann::json> trim;  // manifest entry of a trimmed sprite
};

Outcome WriteOne(const Asset& asset, const std::filesystem::path& file) {
  Outcome out;
  if (asset.kind == Asset::Kind::kSound) {
    if (!asset.vorbis) {
      out.error = WavFile::Write(file, asset.render());
      return out;
    }
    out.error = OggFile::Write(file, asset.render());
    // A PCM copy left by an older build would be found first by the game's loader.
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(file).replace_extension(".wav"), ec);
    return out;
  }
  Canvas canvas(asset.width, asset.height, asset.scale);
  // Cairo keeps an error on the context and ignores later drawing calls, so one check here and one
  // after painting are enough.
  if (cairo_status(canvas.Context()) != CAIRO_STATUS_SUCCESS) {
    out.error = "cannot create a drawing surface";
    return out;
  }
  asset.paint(canvas);
  if (cairo_status(canvas.Context()) != CAIRO_STATUS_SUCCESS) {
    out.error = std::string("drawing failed: ") + cairo_status_to_string(cairo_status(canvas.Context()));
    return out;
  }
  std::optional<PixelRect> part;
  if (asset.crop) {
    part = canvas.VisibleBounds();
    // an empty sprite or one that fills its canvas is written whole
    if (part && part->w == canvas.PixelWidth() && part->h == canvas.PixelHeight()) part.reset();
    if (part) {
      // A canvas of 200 by 300 whose visible part is 50 by 60 at 10, 20 gives size [200, 300] and
      // trim [10, 20, 50, 60].
      out.trim = nlohmann::json{{"size", {canvas.PixelWidth(), canvas.PixelHeight()}}, {"trim", {part->x, part->y, part->w, part->h}}};
    }
  }
  out.error = canvas.WritePng(file, part, asset.quickDecode);
  return out;
}

nlohmann::json ReadManifest(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return nlohmann::json::object();
  // With exceptions turned off, malformed text gives a discarded value, which is not an object, so
  // a broken manifest counts as empty.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace

Generator::Generator(std::filesystem::path outDir, int jobs) : outDir_(std::move(outDir)), jobs_(jobs < 1 ? 1 : jobs) {}

bool Generator::Run(const std::vector<Asset>& assets, bool partial, std::ostream& log) {
  std::error_code ec;
  for (const Asset& asset : assets) {
    std::filesystem::create_directories((outDir_ / asset.FileName()).parent_path(), ec);
    if (ec) {
      log << "artgen: cannot create the folder for " << asset.FileName() << ": " << ec.message() << "\n";
      return false;
    }
  }

  std::vector<Outcome> outcomes(assets.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands out an index only once, so no two threads write the same slot and
    // the vector needs no lock.
    for (std::size_t i = next++; i < assets.size(); i = next++) {
      outcomes[i] = WriteOne(assets[i], outDir_ / assets[i].FileName());
    }
  };
  std::vector<std::thread> threads;
  // The calling thread works too: 8 jobs and 3 assets start two extra threads, and an empty list
  // starts none.
  const int count = std::min<int>(jobs_, static_cast<int>(assets.size()));
  for (int t = 1; t < count; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();

  bool ok = true;
  nlohmann::json manifest = partial ? ReadManifest(outDir_ / kManifest) : nlohmann::json::object();
  for (std::size_t i = 0; i < assets.size(); ++i) {
    if (!outcomes[i].error.empty()) {
      log << "artgen: could not write " << assets[i].FileName() << ": " << outcomes[i].error << "\n";
      ok = false;
      continue;
    }
    if (assets[i].kind != Asset::Kind::kSprite) continue;
    if (outcomes[i].trim) {
      manifest[assets[i].path] = *outcomes[i].trim;
    } else {
      // In a partial run the loaded manifest may still hold a trim for a sprite that is now
      // written whole.
      manifest.erase(assets[i].path);
    }
  }

  // replace the manifest in one step so a reader never sees half of it
  const auto target = outDir_ / kManifest;
  auto temporary = target;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << manifest.dump(1) << "\n";
    out.flush();
    if (!out) {
      log << "artgen: could not write " << temporary.string() << "\n";
      return false;
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    log << "artgen: could not replace " << target.string() << ": " << ec.message() << "\n";
    return false;
  }
  return ok;
}

}  // namespace artgen
