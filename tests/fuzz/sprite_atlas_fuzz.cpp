// Sprite atlas files (the painted icon atlas a start loads): any bytes are a picture or refused with
// a message; a picture that is taken has the expected size and encodes back to the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/ui/art/SpriteAtlasFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

namespace {

std::uint32_t readU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void tryOne(const std::uint8_t* data, std::size_t size, const engine::SpriteAtlasFile::Expect& expect) {
  std::string error;
  const auto image = engine::SpriteAtlasFile::parse(data, size, expect, "input", error);
  if (!image) {
    fuzz::check(!error.empty(), "a refused atlas file has no message");
    return;
  }
  fuzz::check(image->width == expect.width && image->height == expect.height &&
                  image->pixels.size() == static_cast<std::size_t>(expect.width) * expect.height * 4,
              "an atlas picture of another size than expected was taken");
  const auto again = engine::SpriteAtlasFile::encode(*image, expect.stamp);
  fuzz::check(again.size() == size && std::equal(again.begin(), again.end(), data),
              "a taken atlas file encodes to other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A reader that expects a small picture, and one that expects what the header claims (kept small
  // enough for the fuzzer), so that the checks past the header are reached too.
  tryOne(data, size, {0x5b1d0b0u, 2, 2});
  if (size >= engine::SpriteAtlasFile::kHeaderBytes) {
    std::uint64_t stamp = 0;
    for (int i = 0; i < 8; ++i) stamp |= static_cast<std::uint64_t>(data[8 + i]) << (8 * i);
    const int w = static_cast<int>(readU32(data + 16) % 64), h = static_cast<int>(readU32(data + 20) % 64);
    tryOne(data, size, {stamp, w, h});
  }
  return 0;
}
