#pragma once
// A sprite atlas's picture kept in a file, so that a program can load what it would otherwise paint
// at every start. The file is a short header and the raw pixels:
//
//   "SBATLAS1"          8 bytes
//   stamp               u64, little endian: names the painters that drew the picture
//   width, height       u32 each, little endian
//   checksum            u64, little endian, of the pixel bytes
//   pixels              width * height * 4 bytes, RGBA, top row first
//
// A file is taken only when all of it is as the reader expects (its stamp and size are the ones
// the program's own painters give); anything else is refused with a reason naming the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class SpriteAtlasFile {
 public:
  /// What a file must hold to be taken.
  struct Expect {
    std::uint64_t stamp = 0;  // the painters' stamp
    int width = 0;            // the picture's size in pixels
    int height = 0;
  };
  /// Bytes before the pixels.
  static constexpr std::size_t kHeaderBytes = 32;

  /// The whole file for `image` drawn by the painters named `stamp`.
  static std::vector<std::uint8_t> encode(const Image& image, std::uint64_t stamp);
  /// Writes encode()'s bytes to `path` (through a temporary file, so a reader never sees half of
  /// one); false with `error` naming the file when it cannot.
  static bool write(const std::string& path, const Image& image, std::uint64_t stamp, std::string& error);
  /// The picture in `bytes`, or none with `error` saying what is wrong (`name` names the source).
  static std::optional<Image> parse(const std::uint8_t* bytes, std::size_t size, const Expect& expect,
                                    const std::string& name, std::string& error);
  /// The picture in the file at `path`, or none with `error` naming the file and what is wrong.
  /// Reads nothing from a file whose size is not exactly the expected one.
  static std::optional<Image> read(const std::string& path, const Expect& expect, std::string& error);
  /// The checksum stored with the pixels.
  static std::uint64_t checksum(const std::uint8_t* bytes, std::size_t size);
};

}  // namespace engine
