/*
 * Converts between Image and PNG or JPEG data through stb, whose implementation is compiled here.
 * Reading goes from readImage, which loads the file, to decodeImage, which checks the limits and
 * unpacks the pixels. Failures come back as an empty result or false, mostly with a reason that
 * readImage prefixes with the path.
 */
#include "engine/render/ImageFile.h"

#include <cstring>
#include <string>

#include "engine/core/TextFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb_image.h>

namespace engine {

namespace {
// stb's reason for the last failure, or a plain one when it gives none.
std::string failureReason() {
  const char* reason = stbi_failure_reason();
  return reason && *reason ? std::string(reason) : std::string("not a PNG or JPEG picture");
}

// Callback for stb's PNG writer: context is the vector encodePng passes in, and each chunk is
// added at its end.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  auto* p = static_cast<unsigned char*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<unsigned char> encodePng(const Image& image) {
  std::vector<unsigned char> out;
  // stb is given only a pointer and the dimensions, so a buffer of another size must be refused
  // before it reads width * height * 4 bytes.
  if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) return out;
  if (!stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4, image.pixels.data(),
                              image.width * 4))
    out.clear();
  return out;
}

bool writePng(const std::string& path, const Image& image, std::string& error) {
  if (image.empty()) {
    error = path + ": no picture to write";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    error = path + ": cannot write the PNG file";
    return false;
  }
  return true;
}

std::optional<Image> decodeImage(const std::vector<unsigned char>& bytes) {
  std::string why;
  return decodeImage(bytes, why);
}

std::optional<Image> decodeImage(const std::vector<unsigned char>& bytes, std::string& why) {
  if (bytes.empty() || bytes.size() > kMaxImageFileBytes) {
    why = bytes.empty() ? "no bytes" : "more than " + std::to_string(kMaxImageFileBytes) + " bytes";
    return std::nullopt;
  }
  // The size check above makes this cast fit: the limit is 16,777,216 bytes.
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, n = 0;
  // The header first: a small file can still claim a picture too large to hold.
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &n)) {
    why = failureReason();
    return std::nullopt;
  }
  // With both sides at 8192, the RGBA pixels take 8192 * 8192 * 4 = 268,435,456 bytes, the most a
  // decode can yield.
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
    why = std::to_string(w) + " x " + std::to_string(h) + " pixels; at most " +
          std::to_string(kMaxImageSide) + " a side";
    return std::nullopt;
  }
  // The final 4 forces RGBA output whatever the file holds; n still receives the file's own
  // channel count.
  unsigned char* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &n, 4);
  if (!data) {
    why = failureReason();
    return std::nullopt;
  }
  Image img;
  img.width = w;
  img.height = h;
  // The pixels are copied because stb owns its buffer's allocation, which must be released with
  // stbi_image_free.
  img.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return img;
}

std::optional<Image> readImage(const std::string& path, std::string& error) {
  TextFileResult file = readTextFile(path, kMaxImageFileBytes);
  if (!file.ok()) {
    error = file.message;
    return std::nullopt;
  }
  const std::vector<unsigned char> bytes(file.text.begin(), file.text.end());
  std::string why;
  std::optional<Image> img = decodeImage(bytes, why);
  if (!img) error = path + ": cannot read the picture (" + why + ")";
  return img;
}

}  // namespace engine
