/*
 * Encodes interleaved samples as an Ogg Vorbis file. Chunks of samples go into the encoder's
 * analysis buffer, come out as blocks, become packets and are gathered into pages that are written
 * to disk. The header packets must go out before any audio, and a zero-length write must end the
 * stream. Library state lives in one object per call, so each early return releases it.
 */
#include "OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace artgen {
namespace {

// The encoder's state, released whatever way Write leaves.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once the stream, block and dsp state have been initialised; the destructor clears those
  // three only then, in the reverse order of their set-up.
  bool analysing = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

bool Put(std::FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f) == static_cast<std::size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f) == static_cast<std::size_t>(page.body_len);
}

}  // namespace

std::string OggFile::Write(const std::filesystem::path& file, const Sound& sound) {
  // The channel test comes first because the remainder would otherwise divide by zero.
  if (sound.channels < 1 || sound.rate <= 0 || sound.samples.size() % static_cast<std::size_t>(sound.channels) != 0) {
    return "the sound has no valid rate or channel layout";
  }
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, sound.channels, sound.rate, kQuality) != 0) return "the Vorbis encoder refused the sound's format";
  vorbis_comment_add_tag(&e.comment, "ENCODER", "artgen");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  // A fixed stream serial keeps the generated file the same from build to build.
  ogg_stream_init(&e.stream, 0x44555053);
  e.analysing = true;

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.string().c_str(), "wb"), &std::fclose);
  if (!out) return "cannot open the file for writing";

  ogg_packet id, comments, codebooks;
  // The flush loop below forces the headers onto pages of their own, so audio starts on a fresh
  // page as Vorbis requires.
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  bool ok = true;
  while (ok && ogg_stream_flush(&e.stream, &page) != 0) ok = Put(out.get(), page);

  const std::size_t frames = sound.samples.size() / static_cast<std::size_t>(sound.channels);
  constexpr std::size_t kChunk = 4096;
  // 10000 frames go in as 4096, 4096 and 1808, then a pass with n = 0 ends the stream and drains
  // what is left. An empty sound starts with that last pass.
  for (std::size_t at = 0; ok;) {
    const std::size_t n = std::min(kChunk, frames - at);
    if (n == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
      // Splits interleaved samples into one array per channel and scales them: -32768 becomes -1.0
      // and 16384 becomes 0.5.
      for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < sound.channels; ++c)
          buffer[c][i] = sound.samples[(at + i) * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(c)] / 32768.0f;
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
      at += n;
    }
    bool ended = false;
    // A chunk may yield no block or several, so each stage is drained until it has nothing more to
    // give.
    while (ok && vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ok && ogg_stream_pageout(&e.stream, &page) != 0) {
          ok = Put(out.get(), page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    if (n == 0 || ended) break;
  }
  if (!ok) return "writing the file failed";
  // Pushes out buffered bytes while a failure can still be reported; the result of the later
  // fclose is dropped.
  if (std::fflush(out.get()) != 0) return "writing the file failed";
  return {};
}

}  // namespace artgen
