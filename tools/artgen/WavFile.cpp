/*
 * Writes a 44-byte header and then the samples in one forward pass, with sizes worked out
 * beforehand so nothing is patched later. Numbers are split into bytes by shifting, so the host's
 * byte order does not matter.
 */
#include "WavFile.h"

#include <cstdint>
#include <fstream>

namespace artgen {
namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
  const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
                         static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

}  // namespace

std::string WavFile::Write(const std::filesystem::path& file, const Sound& sound) {
  // The channel test comes first so the remainder never divides by zero. Rejecting here also
  // leaves an existing file untruncated.
  if (sound.channels < 1 || sound.rate <= 0 || sound.samples.size() % static_cast<std::size_t>(sound.channels) != 0) {
    return "the sound has no valid rate or channel layout";
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot open the file for writing";
  const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  const auto blockAlign = static_cast<std::uint16_t>(sound.channels * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data header,
  // then the samples.
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<std::uint16_t>(sound.channels));
  Put32(out, static_cast<std::uint32_t>(sound.rate));
  Put32(out, static_cast<std::uint32_t>(sound.rate) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (std::int16_t s : sound.samples) Put16(out, static_cast<std::uint16_t>(s));
  // Flushing first lets the check below catch errors still held in the buffer.
  out.flush();
  if (!out) return "writing the file failed";
  return {};
}

}  // namespace artgen
