/*
 * Turns resource paths into sprites, sound clips and text under one root directory, reading only
 * file headers for pictures and sounds. LoadSprite and LoadAudioClip ask the caches in State first
 * and then the disk; a find is cached and shared, a miss is not remembered and is looked up again
 * next time. The sprite manifest is read with the first sprite that is not cached, and its entries
 * override the size found in the PNG. Text is read afresh on each call.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/JsonFile.h"
#include "platform/core/ProcessState.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// One manifest entry; LoadSprite puts w and h in place of the size from the PNG header.
struct Trim {
  int w = 0, h = 0;
  Rect trim;
};

struct State {
  std::string root = "assets/Resources";
  std::map<std::string, SpriteRef> sprites;
  std::map<std::string, AudioClipRef> clips;
  std::map<std::string, Trim> manifest;
  bool manifestLoaded = false;
};
State& S() {
  static State s;
  return s;
}
// The registered function clears the caches but leaves the root as it was set.
const bool kRegistered = ProcessState::Register("Resources", [] { Resources::ClearCache(); });

void LoadManifest() {
  State& s = S();
  if (s.manifestLoaded) return;
  // Set before the read, so a missing or malformed manifest is not tried again for each sprite,
  // only after ClearCache.
  s.manifestLoaded = true;
  const JsonFile::Result read = JsonFile::Read((fs::path(s.root) / "sprites.json").string());
  const nlohmann::json& j = read.value;
  if (!j.is_object()) return;
  for (auto& [key, v] : j.items()) {
    try {
      // Filled locally and stored last: an entry that throws halfway leaves nothing in the
      // manifest.
      Trim t;
      t.w = v.at("size").at(0).get<int>();
      t.h = v.at("size").at(1).get<int>();
      const auto& r = v.at("trim");
      t.trim = {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()};
      s.manifest[key] = t;
    } catch (const std::exception&) {
      // A damaged entry leaves that sprite uncropped.
    }
  }
}

// A file read with the C library: the few bytes of a header come without a C++ stream's set-up (its
// locale and buffer), which in the browser took longer than the reading itself.
class InFile {
 public:
  // A failed open leaves file_ null and each operation then reports failure, so callers need no
  // separate check.
  explicit InFile(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}
  ~InFile() {
    if (file_) std::fclose(file_);
  }
  // A copy would close the same FILE twice.
  InFile(const InFile&) = delete;
  InFile& operator=(const InFile&) = delete;

  // All of `size` bytes, or false.
  bool Read(void* into, std::size_t size) { return file_ && std::fread(into, 1, size, file_) == size; }
  bool Seek(long offset, int from) { return file_ && std::fseek(file_, offset, from) == 0; }
  long Tell() { return file_ ? std::ftell(file_) : -1; }

 private:
  std::FILE* file_;
};

// Width and height from a PNG's header, without decoding it.
bool PngSize(const std::string& file, int& w, int& h) {
  InFile in(file);
  unsigned char header[24] = {};
  if (!in.Read(header, sizeof header)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != sig[i]) return false;
  // PNG numbers are big-endian: the bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
  w = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
  h = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
  return w > 0 && h > 0;
}

// Length of a PCM WAV file in seconds from its header (0 when it cannot tell).
float WavLength(const std::string& file) {
  InFile in(file);
  char riff[12];
  if (!in.Read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return 0;
  unsigned byteRate = 0;
  // Walks the chunks until "data". The "fmt " chunk has to come first, since without its byte rate
  // the length is 0.
  for (bool more = true; more;) {
    char id[4];
    unsigned char sizeBytes[4];
    if (!in.Read(id, 4) || !in.Read(sizeBytes, 4)) break;
    const unsigned size = sizeBytes[0] | (sizeBytes[1] << 8) | (sizeBytes[2] << 16) | (static_cast<unsigned>(sizeBytes[3]) << 24);
    if (std::string(id, 4) == "fmt ") {
      unsigned char fmt[16] = {};
      if (!in.Read(fmt, 16)) break;
      byteRate = fmt[8] | (fmt[9] << 8) | (fmt[10] << 16) | (static_cast<unsigned>(fmt[11]) << 24);
      // Skips what a longer format chunk holds beyond the 16 bytes read (2 bytes for a size of
      // 18); a shorter one ends the walk.
      more = size >= 16 && in.Seek(static_cast<long>(size - 16), SEEK_CUR);
    } else if (std::string(id, 4) == "data") {
      // For example, 176400 bytes of data at 88200 bytes per second last 2 seconds.
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    } else {
      // Chunks are padded to an even length, so a size of 5 moves on by 6 bytes.
      more = in.Seek(static_cast<long>(size) + (size & 1), SEEK_CUR);
    }
  }
  return 0;
}

// Length of an Ogg Vorbis file in seconds: the last page's granule position (the stream's sample count)
// over the rate in the identification header of the first page (0 when it cannot tell).
float OggLength(const std::string& file) {
  InFile in(file);
  // Room for the fixed page header, the longest segment table and the first 16 bytes of the
  // identification packet, which end with the sample rate.
  unsigned char head[27 + 255 + 16] = {};
  if (!in.Read(head, 27) || std::string(reinterpret_cast<char*>(head), 4) != "OggS") return 0;
  const int segments = head[26];
  if (!in.Read(head + 27, static_cast<std::size_t>(segments) + 16)) return 0;
  // The packet starts after the segment table, whose length varies: with one segment, at byte 28.
  const unsigned char* id = head + 27 + segments;
  if (id[0] != 1 || std::string(reinterpret_cast<const char*>(id) + 1, 6) != "vorbis") return 0;
  const unsigned rate = id[12] | (id[13] << 8) | (id[14] << 16) | (static_cast<unsigned>(id[15]) << 24);
  if (rate == 0) return 0;
  // The last page lies within the last 64 KiB (a page holds at most 65307 bytes).
  if (!in.Seek(0, SEEK_END)) return 0;
  const long size = in.Tell();
  if (size < 0) return 0;
  // A file shorter than 64 KiB is read from its start.
  const long from = std::max(0L, size - 65536);
  std::string tail(static_cast<std::size_t>(size - from), '\0');
  if (!in.Seek(from, SEEK_SET) || !in.Read(tail.data(), tail.size())) return 0;
  const std::size_t last = tail.rfind("OggS");
  // The granule position fills bytes 6 to 13 of the page, so 14 bytes must remain after the match.
  if (last == std::string::npos || last + 14 > tail.size() || tail[last + 4] != 0) return 0;
  unsigned long long granule = 0;
  // Little-endian, so it is put together from the highest byte down. A granule of 88200 at a rate
  // of 44100 gives 2 seconds.
  for (int i = 7; i >= 0; --i) granule = (granule << 8) | static_cast<unsigned char>(tail[last + 6 + static_cast<std::size_t>(i)]);
  return static_cast<float>(static_cast<double>(granule) / rate);
}

std::string FileFor(const std::string& path, const char* ext) { return (fs::path(S().root) / (path + ext)).string(); }
bool IsFile(const std::string& f) {
  // With the error code a file system failure counts as "not a file" instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(f, ec);
}
}  // namespace

void Resources::SetRoot(const std::string& dir) {
  // The caches are keyed by path without the root, so old entries would otherwise answer for the
  // new directory.
  ClearCache();
  S().root = dir;
}

const std::string& Resources::Root() { return S().root; }

SpriteRef Resources::LoadSprite(const std::string& path) {
  State& s = S();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  LoadManifest();
  const std::string file = FileFor(path, ".png");
  int w = 0, h = 0;
  // The PNG must exist and have a readable header even when the manifest lists the sprite.
  if (!IsFile(file) || !PngSize(file, w, h)) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->path = path;
  sprite->file = file;
  sprite->width = w;
  sprite->height = h;
  sprite->trim = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  // A file of 80 x 60 listed with size 100 x 90 becomes a 100 x 90 sprite with the manifest's
  // trim; an unlisted one keeps its own size and a trim covering all of it.
  if (auto it = s.manifest.find(path); it != s.manifest.end()) {
    sprite->width = it->second.w;
    sprite->height = it->second.h;
    sprite->trim = it->second.trim;
    sprite->cropped = true;
  }
  s.sprites[path] = sprite;
  return sprite;
}

AudioClipRef Resources::LoadAudioClip(const std::string& path) {
  State& s = S();
  if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
  // A .wav wins over an .ogg of the same name. A header that cannot be read still gives a clip,
  // with length 0.
  std::string file = FileFor(path, ".wav");
  float length = 0;
  if (IsFile(file)) {
    length = WavLength(file);
  } else {
    file = FileFor(path, ".ogg");
    if (!IsFile(file)) return nullptr;
    length = OggLength(file);
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->file = file;
  clip->length = length;
  s.clips[path] = clip;
  return clip;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(FileFor(path, ".txt").c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) text.append(buffer, n);
  // fread returns 0 both at the end and on an error; only this tells a cut-off read from a whole
  // text. An empty file gives an empty string, not nullopt.
  if (std::ferror(in.get())) return std::nullopt;
  return text;
}

// Looks only for the file, so LoadSprite can still return null where this is true.
bool Resources::SpriteExists(const std::string& path) { return IsFile(FileFor(path, ".png")); }
bool Resources::AudioClipExists(const std::string& path) { return IsFile(FileFor(path, ".wav")) || IsFile(FileFor(path, ".ogg")); }
bool Resources::TextExists(const std::string& path) { return IsFile(FileFor(path, ".txt")); }

// Sprites and clips already handed out live on with their holders, but the next load of the same
// path makes a new object.
void Resources::ClearCache() {
  S().sprites.clear();
  S().clips.clear();
  S().manifest.clear();
  S().manifestLoaded = false;
}

}  // namespace platform
