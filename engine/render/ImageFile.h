#pragma once
// Reading and writing pictures as files: PNG out (screenshots, icons), PNG and JPEG in (textures).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// Writes `image` as a PNG; false with `error` naming the file when that fails.
bool writePng(const std::string& path, const Image& image, std::string& error);
/// Encodes `image` as PNG bytes (empty when it cannot).
std::vector<unsigned char> encodePng(const Image& image);
/// The largest picture file read, and the longest side of a picture decoded: far above any the game
/// ships, low enough that a damaged or hostile file cannot take the memory.
inline constexpr std::size_t kMaxImageFileBytes = 16u << 20;
inline constexpr int kMaxImageSide = 8192;

/// Reads a PNG or JPEG file as RGBA; none with `error` naming the file when it cannot (also when
/// it is not a regular file, is larger than kMaxImageFileBytes or a side exceeds kMaxImageSide).
std::optional<Image> readImage(const std::string& path, std::string& error);
/// Decodes PNG or JPEG bytes as RGBA; none when they are not a picture or break the limits.
std::optional<Image> decodeImage(const std::vector<unsigned char>& bytes);
/// The same, with why it failed in `why`.
std::optional<Image> decodeImage(const std::vector<unsigned char>& bytes, std::string& why);

}  // namespace engine
