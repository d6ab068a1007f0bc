// What the resources read from a file's header without decoding it: a picture's size, a sound's
// length; a damaged or cut header gives no picture and a length of 0, never a crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/ProcessState.h"
#include "support/ScratchFolder.h"

namespace {

using platform::Resources;

// Lowest byte first, the order in which RIFF and Ogg files store numbers: Le32(8000) gives the
// bytes 40 1f 00 00.
std::string Le32(std::uint32_t v) { return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)}; }
std::string Be32(std::uint32_t v) { return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)}; }

// A PCM WAV of `seconds` at 8000 bytes a second, with `extra` chunks before its samples.
std::string Wav(std::uint32_t seconds, const std::string& extra = "") {
  const std::string fmt =
      "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(8000) + std::string("\x01\x00\x08\x00", 4);
  const std::string data = "data" + Le32(8000 * seconds) + std::string(8000 * seconds, '\x80');
  const std::string body = "WAVE" + fmt + extra + data;
  // The RIFF size counts only what follows it. For Wav(2) that is 4 + 24 + 8 + 16000 = 16036
  // bytes.
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

// One Ogg page: its granule position and what it holds (a single segment).
std::string OggPage(std::uint64_t granule, const std::string& packet) {
  std::string page = std::string("OggS") + '\0' + '\x02';
  for (int i = 0; i < 8; ++i) page += char((granule >> (8 * i)) & 0xff);
  // The packet's size goes into one byte, so a packet must stay below 255 bytes to fit a single
  // segment; those used here have at most 100.
  page += Le32(1) + Le32(0) + Le32(0) + '\x01' + char(packet.size()) + packet;
  return page;
}

// The Vorbis identification header at 44100 samples a second.
std::string VorbisId() { return std::string("\x01vorbis", 7) + Le32(0) + '\x02' + Le32(44100) + std::string(14, '\0'); }

std::string PngHeader(std::uint32_t w, std::uint32_t h) {
  // The width starts at byte 16 and the height at byte 20, so a cut at 20 bytes keeps the width
  // and loses the height.
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
}

class ResourceHeadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ProcessState::ResetAll();
    Resources::SetRoot(folder_.Path().string());
  }
  void TearDown() override { platform::ProcessState::ResetAll(); }
  testing_support::ScratchFolder folder_{"headers"};
};

TEST_F(ResourceHeadersTest, SoundLengthsComeFromTheirHeadersAndDamageGivesZero) {
  // The fmt chunk ends at byte 36: a cut at 30 falls inside it, and one at 36 leaves no data
  // chunk. For Ogg the last granule over the sample rate gives the length, 88200 / 44100 = 2
  // seconds, so a lone first page with granule 0 gives 0.
  const std::string wav = Wav(2);
  const struct {
    const char* file;
    std::string bytes;
    float seconds;
  } cases[] = {
      {"plain.wav", wav, 2.0f},
      {"odd-chunk.wav", Wav(2, "LIST" + Le32(3) + "abc" + '\0'), 2.0f},  // an odd chunk is padded to even
      {"cut-in-fmt.wav", wav.substr(0, 30), 0.0f},
      {"short-fmt.wav", "RIFF" + Le32(40) + "WAVE" + "fmt " + Le32(4) + std::string(24, '\0'), 0.0f},
      {"no-data.wav", wav.substr(0, 36), 0.0f},
      {"song.ogg", OggPage(0, VorbisId()) + OggPage(88200, std::string(100, 'x')), 2.0f},
      {"one-page.ogg", OggPage(0, VorbisId()), 0.0f},
      {"cut.ogg", OggPage(0, VorbisId()).substr(0, 30), 0.0f},
      {"not-vorbis.ogg", OggPage(0, std::string(30, 'y')) + OggPage(88200, "z"), 0.0f},
  };
  for (const auto& c : cases) {
    folder_.Write(c.file, c.bytes);
    // Clips are asked for without their extension, so plain.wav is loaded as plain.
    const std::string path = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
    const platform::AudioClipRef clip = Resources::LoadAudioClip(path);
    // A damaged sound still gives a clip, with length 0; null is the answer for a missing file.
    ASSERT_NE(clip, nullptr) << c.file;
    EXPECT_NEAR(clip->length, c.seconds, 1e-3) << c.file;
  }
  EXPECT_EQ(Resources::LoadAudioClip("missing"), nullptr);
}

TEST_F(ResourceHeadersTest, PictureSizesComeFromTheirHeadersAndDamageGivesNoSprite) {
  // Zero bytes stand where the picture data would be, so the size 5 by 7 can come only from the
  // header.
  folder_.Write("logo.png", PngHeader(5, 7) + std::string(40, '\0'));
  folder_.Write("cut.png", PngHeader(5, 7).substr(0, 20));
  folder_.Write("not-png.png", "GIF89a" + std::string(40, '\0'));
  folder_.Write("empty-size.png", PngHeader(0, 7));
  const platform::SpriteRef logo = Resources::LoadSprite("logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->width, 5);
  EXPECT_EQ(logo->height, 7);
  for (const char* damaged : {"cut", "not-png", "empty-size", "missing"}) EXPECT_EQ(Resources::LoadSprite(damaged), nullptr) << damaged;
  // The length 23 takes in the zero after "second" and the literal's closing zero, so the text
  // must not end at its first zero byte.
  folder_.Write("policy.txt", std::string("first line\nsecond\0line", 23));
  EXPECT_EQ(Resources::LoadText("policy"), std::string("first line\nsecond\0line", 23));
  EXPECT_EQ(Resources::LoadText("missing"), std::nullopt);
}

}  // namespace
