/*
 * Checks the way from float samples to 16-bit audio on disk. AudioClip::fromFloats does the
 * conversion, WavFile::write stores the clip, and the test decodes the raw bytes with its own
 * little-endian readers, so the header is not judged by engine code. Another test expects a failed
 * write to come back as false, and the last one probes conversion at its limits.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

std::uint32_t u32(const std::vector<unsigned char>& b, size_t at) {
  // The top byte is widened to unsigned before the shift, because 0x80 or more shifted by 24 does
  // not fit a signed int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t u16(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

TEST(AudioWav, WritesA16BitPcmFileThatOtherToolsCanRead) {
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};  // three stereo frames
  ClipRef clip = AudioClip::fromFloats("test", 44100, 2, samples);
  const testsupport::TempDir scratch("wav");
  const std::filesystem::path path = scratch.file("test.wav");
  ASSERT_TRUE(WavFile::write(path.string(), *clip));
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  // Three frames of two channels at two bytes each give 12 bytes after the 44-byte header. The
  // assert also keeps the fixed offsets below in range.
  ASSERT_EQ(b.size(), 44u + 12u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 56 - 8 = 48.
  EXPECT_EQ(u32(b, 4), 36u + 12u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u16(b, 20), 1);  // PCM
  EXPECT_EQ(u16(b, 22), 2);  // channels
  EXPECT_EQ(u32(b, 24), 44100u);
  EXPECT_EQ(u32(b, 28), 44100u * 4u);  // bytes per second
  EXPECT_EQ(u16(b, 32), 4);            // bytes per frame
  EXPECT_EQ(u16(b, 34), 16);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(u32(b, 40), 12u);
  // Samples start at byte 44, so sample 1 is at 46, and 0.5 * 32767 = 16383.5 rounds up to 16384.
  EXPECT_EQ(static_cast<std::int16_t>(u16(b, 46)), 16384);   // 0.5
  EXPECT_EQ(static_cast<std::int16_t>(u16(b, 50)), 32767);   // 1.0
  EXPECT_EQ(static_cast<std::int16_t>(u16(b, 52)), -32767);  // -1.0
}

TEST(AudioWav, UnwritablePathIsReportedNotThrown) {
  ClipRef clip = AudioClip::fromFloats("test", 48000, 1, std::vector<float>(10, 0.1f));
  setLogQuiet(true);
  EXPECT_FALSE(WavFile::write("/nonexistent-dir/x.wav", *clip));
  setLogQuiet(false);
}

TEST(AudioClipData, FloatSamplesAreClampedAndRounded) {
  ClipRef clip =
      AudioClip::fromFloats("c", 48000, 1, std::vector<float>{2.0f, -3.0f, 0.00002f, -0.00002f, 0.5f});
  EXPECT_EQ(clip->data()[0], 32767);
  EXPECT_EQ(clip->data()[1], -32767);
  // 0.00002 * 32767 is about 0.66, which rounds to 1, where truncation would give 0.
  EXPECT_EQ(clip->data()[2], 1);
  EXPECT_EQ(clip->data()[3], -1);
  EXPECT_NEAR(clip->sample(4, 0), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(clip->sample(5, 0), 0.0f);  // past the end
  EXPECT_NEAR(clip->peak(), 1.0f, 1e-4f);
  EXPECT_EQ(clip->frames(), 5);
  EXPECT_NEAR(clip->length(), 5.0 / 48000.0, 1e-12);
}
