// Pictures (the heroes' cards and any picture a texture is read from): any bytes decode to a picture
// within the size limits or are refused with a reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/render/ImageFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  std::string why;
  const auto image = engine::decodeImage(bytes, why);
  if (!image) {
    fuzz::check(!why.empty(), "a refused picture has no reason");
    return 0;
  }
  fuzz::check(image->width > 0 && image->height > 0 && image->width <= engine::kMaxImageSide &&
                  image->height <= engine::kMaxImageSide,
              "a picture outside the size limits was accepted");
  fuzz::check(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height * 4,
              "a decoded picture's pixels do not match its size");
  return 0;
}
