/*
 * Puts a clip on disk as a 44-byte RIFF/WAVE header followed by its samples. Every number goes
 * through put16 or put32, which send the low byte first, so the byte order does not depend on the
 * machine.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

void put16(std::FILE* f, std::uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, std::uint32_t v) {
  const unsigned char b[4] = {
      static_cast<unsigned char>(v & 0xff), static_cast<unsigned char>((v >> 8) & 0xff),
      static_cast<unsigned char>((v >> 16) & 0xff), static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}

}  // namespace

bool WavFile::write(const std::string& path, const AudioClip& clip) {
  // Closing is tied to scope, so the failure return further down releases the handle just as the
  // normal one does.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    logLine("audio: cannot write " + path);
    return false;
  }
  std::FILE* f = file.get();
  const auto channels = static_cast<std::uint16_t>(clip.channels());
  const auto dataBytes = static_cast<std::uint32_t>(clip.frames() * channels * 2);
  std::fwrite("RIFF", 1, 4, f);
  // RIFF counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples. One second of stereo at 48000 Hz has 192000 sample bytes, so 192036
  // goes here.
  put32(f, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, channels);
  put32(f, static_cast<std::uint32_t>(clip.sampleRate()));
  put32(f, static_cast<std::uint32_t>(clip.sampleRate()) * channels * 2);
  put16(f, static_cast<std::uint16_t>(channels * 2));
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, dataBytes);
  // Samples are stored little-endian whatever the machine.
  const std::int16_t* data = clip.data();
  const std::int64_t count = clip.frames() * channels;
  for (std::int64_t i = 0; i < count; ++i) put16(f, static_cast<std::uint16_t>(data[i]));
  if (std::ferror(f)) {
    logLine("audio: writing " + path + " failed");
    return false;
  }
  return true;
}

}  // namespace engine
