/*
 * Stores an atlas image in a file and reads it back if it is the picture the caller expects. The
 * file is a header followed by the raw pixels. write() saves what encode() builds, while parse()
 * works on bytes in memory and read() on a file, both with the same header and pixel checks. Both
 * compare the total size before they allocate the pixels, so a file of the wrong length is turned
 * down early. Failures return no image or false, with the reason in error.
 */
#include "engine/ui/art/SpriteAtlasFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// There is no closing zero, so this is copied and compared by its size and not as a C string.
constexpr char kMagic[8] = {'S', 'B', 'A', 'T', 'L', 'A', 'S', '1'};
// No atlas of ours comes near this; it bounds what a reader will allocate for a file.
constexpr int kMaxSide = 8192;

// Puts the lowest byte first whatever the machine's own order, so 2112 (0x840) becomes 40 08 00
// 00.
void putU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void putU64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t getU32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  // Widened before the shift: as a plain int, a high byte shifted by 24 would reach the sign bit.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}
std::uint64_t getU64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

// Has to pass before pixelBytes() is called, where a negative side would turn into a huge unsigned
// number. The largest picture let through takes 8192 * 8192 * 4 bytes, or 256 MiB.
bool sizeIsSane(const SpriteAtlasFile::Expect& expect) {
  return expect.width > 0 && expect.height > 0 && expect.width <= kMaxSide && expect.height <= kMaxSide;
}

std::size_t pixelBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Checks a header against what is expected; the pixels follow it.
bool checkHeader(const std::uint8_t* header, const SpriteAtlasFile::Expect& expect, const std::string& name,
                 std::string& error) {
  // The magic is checked first, as the other fields mean nothing in a file of another kind.
  if (std::memcmp(header, kMagic, sizeof kMagic) != 0) {
    error = name + ": not a sprite atlas file";
    return false;
  }
  if (getU64(header + 8) != expect.stamp) {
    error = name + ": drawn by other painters than this program's (stale)";
    return false;
  }
  const std::uint32_t w = getU32(header + 16), h = getU32(header + 20);
  if (w != static_cast<std::uint32_t>(expect.width) || h != static_cast<std::uint32_t>(expect.height)) {
    error = name + ": holds a " + std::to_string(w) + "x" + std::to_string(h) + " picture, not " +
            std::to_string(expect.width) + "x" + std::to_string(expect.height);
    return false;
  }
  return true;
}

bool checkPixels(const std::uint8_t* header, const Image& image, const std::string& name,
                 std::string& error) {
  // Kept apart from checkHeader() because read() checks the header before it loads the pixels.
  if (SpriteAtlasFile::checksum(image.pixels.data(), image.pixels.size()) != getU64(header + 24)) {
    error = name + ": its pixels do not match their checksum (damaged)";
    return false;
  }
  return true;
}

}  // namespace

// Each step can be undone (an xor, a multiplication by an odd number, an xor with the value's own
// upper bits), so two inputs of the same length that differ in a single word cannot end in the
// same result.
std::uint64_t SpriteAtlasFile::checksum(const std::uint8_t* bytes, std::size_t size) {
  // Eight bytes a step: a few milliseconds for a large atlas, and any changed byte changes it.
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ size;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w = 0;
    // Copied because bytes need not be aligned for a 64-bit read.
    std::memcpy(&w, bytes + i, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  // The last size % 8 bytes go in one at a time: 20 bytes make two words and then four single
  // steps.
  for (; i < size; ++i) {
    h = (h ^ bytes[i]) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  return h;
}

std::vector<std::uint8_t> SpriteAtlasFile::encode(const Image& image, std::uint64_t stamp) {
  std::vector<std::uint8_t> out(kHeaderBytes + image.pixels.size());
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  // The offsets must match those in checkHeader() and checkPixels(): magic at 0, stamp at 8, width
  // at 16, height at 20, checksum at 24. They end at byte 32, so kHeaderBytes must be at least
  // that.
  putU64(out.data() + 8, stamp);
  putU32(out.data() + 16, static_cast<std::uint32_t>(image.width));
  putU32(out.data() + 20, static_cast<std::uint32_t>(image.height));
  putU64(out.data() + 24, checksum(image.pixels.data(), image.pixels.size()));
  // An empty vector may have a null data(), which memcpy() must not be given even for zero bytes.
  if (!image.pixels.empty()) std::memcpy(out.data() + kHeaderBytes, image.pixels.data(), image.pixels.size());
  return out;
}

bool SpriteAtlasFile::write(const std::string& path, const Image& image, std::uint64_t stamp,
                            std::string& error) {
  const std::vector<std::uint8_t> bytes = encode(image, stamp);
  // Written beside the target and renamed once complete, so a failed write leaves an earlier file
  // at path as it was. Sharing the directory lets the rename replace the file without copying it.
  const std::string temporary = path + ".part";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (!f) {
    error = path + ": cannot be written";
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered bytes may not be written out until fclose(), so a full disk can show up as late as
  // this.
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (!written || !closed) {
    std::filesystem::remove(temporary, ec);
    error = path + ": cannot be written";
    return false;
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

std::optional<Image> SpriteAtlasFile::parse(const std::uint8_t* bytes, std::size_t size, const Expect& expect,
                                            const std::string& name, std::string& error) {
  if (!sizeIsSane(expect)) {
    error = name + ": no picture of that size is expected";
    return std::nullopt;
  }
  // The match is exact, so the header and pixel reads below stay within bytes.
  if (size != kHeaderBytes + pixelBytes(expect.width, expect.height)) {
    error = name + ": " + std::to_string(size) + " bytes, not the " +
            std::to_string(kHeaderBytes + pixelBytes(expect.width, expect.height)) + " expected";
    return std::nullopt;
  }
  if (!checkHeader(bytes, expect, name, error)) return std::nullopt;
  Image image;
  image.width = expect.width;
  image.height = expect.height;
  image.pixels.assign(bytes + kHeaderBytes, bytes + size);
  if (!checkPixels(bytes, image, name, error)) return std::nullopt;
  return image;
}

std::optional<Image> SpriteAtlasFile::read(const std::string& path, const Expect& expect,
                                           std::string& error) {
  if (!sizeIsSane(expect)) {
    error = path + ": no picture of that size is expected";
    return std::nullopt;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path + (std::filesystem::exists(path, ec) ? ": not a regular file" : ": missing");
    return std::nullopt;
  }
  const std::size_t expected = kHeaderBytes + pixelBytes(expect.width, expect.height);
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // ec is tested first because the value file_size() returns on failure is not a size.
  if (ec || size != expected) {
    error = path + ": " + (ec ? std::string("size unknown") : std::to_string(size) + " bytes") +
            ", not the " + std::to_string(expected) + " expected";
    return std::nullopt;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  // The pixels go straight into the picture: the file is never held twice.
  std::uint8_t header[kHeaderBytes];
  Image image;
  // From here on a failed check clears ok instead of returning, so that the fclose() at the end is
  // reached. checkHeader() runs only when the whole header was read.
  bool ok =
      std::fread(header, 1, kHeaderBytes, f) == kHeaderBytes && checkHeader(header, expect, path, error);
  if (ok) {
    image.width = expect.width;
    image.height = expect.height;
    image.pixels.resize(pixelBytes(expect.width, expect.height));
    ok = std::fread(image.pixels.data(), 1, image.pixels.size(), f) == image.pixels.size();
    // A file that grew since its size was taken is not the one that was checked.
    if (ok && std::fgetc(f) != EOF) ok = false;
    if (!ok) error = path + ": changed or cut short while it was read";
    // Skipped after a short read, so the message set above is kept and a half-filled picture is
    // not summed.
    if (ok) ok = checkPixels(header, image, path, error);
  } else if (error.empty()) {
    // checkHeader() leaves a message of its own, but a short header leaves error as the caller
    // passed it, so it has to come in empty for this text to appear.
    error = path + ": cut short while it was read";
  }
  std::fclose(f);
  if (!ok) return std::nullopt;
  return image;
}

}  // namespace engine
