#pragma once
// Reading and writing pictures as files: PNG out (screenshots, icons), PNG and JPEG in (textures).

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// Writes `image` as a PNG; false with `error` naming the file when that fails.
bool writePng(const std::string& path, const Image& image, std::string& error);
/// Encodes `image` as PNG bytes (empty when it cannot).
std::vector<unsigned char> encodePng(const Image& image);
/// Reads a PNG or JPEG file as RGBA; none with `error` naming the file when it cannot.
std::optional<Image> readImage(const std::string& path, std::string& error);
/// Decodes PNG or JPEG bytes as RGBA; none when they are not a picture.
std::optional<Image> decodeImage(const std::vector<unsigned char>& bytes);

}  // namespace engine
