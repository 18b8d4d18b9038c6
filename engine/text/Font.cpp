#include "engine/text/Font.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

namespace {

std::uint32_t readU32(const std::vector<unsigned char>& b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
         b[at + 3];
}

// stb_truetype trusts the table directory, so a truncated or damaged file must be caught here: the
// directory and every table it lists have to lie inside the bytes.
bool tablesInside(const std::vector<unsigned char>& bytes, std::size_t offset) {
  if (offset + 12 > bytes.size()) return false;
  const std::size_t tables = std::size_t(bytes[offset + 4]) << 8 | bytes[offset + 5];
  if (tables == 0 || offset + 12 + 16 * tables > bytes.size()) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t entry = offset + 12 + 16 * i;
    const std::uint64_t start = readU32(bytes, entry + 8), length = readU32(bytes, entry + 12);
    if (start + length > bytes.size()) return false;
  }
  return true;
}

}  // namespace

struct Font::Info {
  stbtt_fontinfo info{};
};

Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = path + ": cannot open the font file";
    return nullptr;
  }
  const std::streamoff length = in.tellg();
  std::vector<unsigned char> bytes(length > 0 ? static_cast<std::size_t>(length) : 0);
  in.seekg(0);
  if (length < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
    error = path + ": cannot read the font file";
    return nullptr;
  }
  return fromBytes(std::move(bytes), path, error);
}

std::unique_ptr<Font> Font::fromBytes(std::vector<unsigned char> bytes, std::string name,
                                      std::string& error) {
  // stb_truetype reads the offset table without bounds checks, so refuse anything too short to hold one.
  if (bytes.size() < 12) {
    error = name + ": not a TrueType or OpenType font";
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());  // the constructor is private, so make_unique cannot reach it
  font->name_ = std::move(name);
  font->bytes_ = std::move(bytes);
  font->info_ = std::make_unique<Info>();
  const bool collection = std::equal(font->bytes_.begin(), font->bytes_.begin() + 4, "ttcf");
  if (collection && font->bytes_.size() < 16) {
    error = font->name_ + ": not a TrueType or OpenType font";
    return nullptr;
  }
  const int offset = stbtt_GetFontOffsetForIndex(font->bytes_.data(), 0);
  if (offset < 0 || !tablesInside(font->bytes_, std::size_t(offset)) ||
      !stbtt_InitFont(&font->info_->info, font->bytes_.data(), offset)) {
    error = font->name_ + ": not a TrueType or OpenType font";
    return nullptr;
  }
  const stbtt_fontinfo* info = &font->info_->info;
  // Units per em: the scale that maps one em to one pixel.
  font->unitsPerEm_ = 1.0f / stbtt_ScaleForMappingEmToPixels(info, 1.0f);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(info, &ascent, &descent, &lineGap);
  font->ascentEm_ = ascent / font->unitsPerEm_;
  font->descentEm_ = -descent / font->unitsPerEm_;
  font->lineHeightEm_ = (ascent - descent + lineGap) / font->unitsPerEm_;
  if (font->lineHeightEm_ <= 0) {
    error = font->name_ + ": the font has no usable line metrics";
    return nullptr;
  }
  return font;
}

int Font::glyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&info_->info, static_cast<int>(codepoint));
}

float Font::scaleForEm(float pixels) const { return pixels / unitsPerEm_; }

float Font::advanceEm(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info_->info, glyph, &advance, &bearing);
  return advance / unitsPerEm_;
}

float Font::kerningEm(int left, int right) const {
  return stbtt_GetGlyphKernAdvance(&info_->info, left, right) / unitsPerEm_;
}

std::vector<unsigned char> Font::rasterise(int glyph, float pixels, int& width, int& height, int& x0,
                                           int& y0) const {
  const float scale = scaleForEm(pixels);
  int x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  width = x1 - x0;
  height = y1 - y0;
  if (width <= 0 || height <= 0 || stbtt_IsGlyphEmpty(&info_->info, glyph)) {
    width = height = 0;
    return {};
  }
  std::vector<unsigned char> bitmap(static_cast<std::size_t>(width) * height);
  stbtt_MakeGlyphBitmap(&info_->info, bitmap.data(), width, height, width, scale, scale, glyph);
  return bitmap;
}

}  // namespace engine
