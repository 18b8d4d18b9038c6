/*
 * Loads a font from a file or from bytes, checks its structure and answers glyph queries through
 * stb_truetype. Both loaders set data_ and size_ and then call init, which must succeed before any
 * other method is used. The bytes stay with the Font, mapped or in bytes_, because stb_truetype
 * keeps pointing into them. Metrics are divided by unitsPerEm_, so callers get fractions of an em
 * that fit any pixel size.
 */
#include "engine/text/Font.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

namespace {

// Font files store numbers with the high byte first. The caller must make sure that four bytes
// exist at `at`.
std::uint32_t readU32(const unsigned char* b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
         b[at + 3];
}

// stb_truetype trusts the table directory, so a truncated or damaged file must be caught here: the
// directory and every table it lists have to lie inside the bytes.
bool tablesInside(const unsigned char* bytes, std::size_t size, std::size_t offset) {
  // The directory is a 12-byte header, with the table count in bytes 4 and 5, followed by 16 bytes
  // per table. Ten tables need 12 + 16 * 10 = 172 bytes.
  if (offset + 12 > size) return false;
  const std::size_t tables = std::size_t(bytes[offset + 4]) << 8 | bytes[offset + 5];
  if (tables == 0 || offset + 12 + 16 * tables > size) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t entry = offset + 12 + 16 * i;
    // The sum is made in 64 bits, so two large 32-bit values cannot wrap round to a small one and
    // pass the check.
    const std::uint64_t start = readU32(bytes, entry + 8), length = readU32(bytes, entry + 12);
    if (start + length > size) return false;
  }
  return true;
}

}  // namespace

struct Font::Info {
  stbtt_fontinfo info{};
};

Font::~Font() {
  // mapped_ is set only when mmap succeeded; otherwise bytes_ owns the data and frees it by
  // itself.
  if (mapped_) munmap(mapped_, size_);
}

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": cannot open the font file";
    return nullptr;
  }
  struct stat st {};
  // Only a regular file has a size that can be relied on for the limit and the mapping below.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    error = path + ": not a regular file";
    return nullptr;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  if (size > kMaxFileBytes) {
    close(fd);
    error = path + ": the font file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());  // the constructor is private, so make_unique cannot reach it
  font->name_ = path;
#ifndef __EMSCRIPTEN__
  // (A page's files live in memory already; mapping one there would only copy it.)
  if (size > 0) {
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    // A failed mapping is not an error: mapped_ stays null and the file is read into bytes_
    // instead.
    if (map != MAP_FAILED) {
      font->mapped_ = map;
      font->data_ = static_cast<const unsigned char*>(map);
      font->size_ = size;
    }
  }
#endif
  if (!font->mapped_) {
    font->bytes_.resize(size);
    std::size_t got = 0;
    while (got < size) {
      // read may return fewer bytes than asked for, so the loop goes on until the size is reached;
      // an early end or an error shows up as got != size.
      const ssize_t n = read(fd, font->bytes_.data() + got, size - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got != size) {
      close(fd);
      error = path + ": cannot read the font file";
      return nullptr;
    }
    font->data_ = font->bytes_.data();
    font->size_ = size;
  }
  // A mapping stays valid after its descriptor is closed.
  close(fd);
  if (!font->init(error)) return nullptr;
  return font;
}

std::unique_ptr<Font> Font::fromBytes(std::vector<unsigned char> bytes, std::string name,
                                      std::string& error) {
  std::unique_ptr<Font> font(new Font());
  font->name_ = std::move(name);
  font->bytes_ = std::move(bytes);
  // Taken after the move, so that it points into the Font's own vector.
  font->data_ = font->bytes_.data();
  font->size_ = font->bytes_.size();
  if (!font->init(error)) return nullptr;
  return font;
}

bool Font::init(std::string& error) {
  // stb_truetype reads the offset table without bounds checks, so refuse anything too short to hold one.
  const bool collection = size_ >= 4 && std::memcmp(data_, "ttcf", 4) == 0;
  // A collection needs four more bytes, because the offset of its first font sits at bytes 12 to
  // 15.
  if (size_ < 12 || (collection && size_ < 16)) {
    error = name_ + ": not a TrueType or OpenType font";
    return false;
  }
  info_ = std::make_unique<Info>();
  const int offset = stbtt_GetFontOffsetForIndex(data_, 0);
  // The order matters: tablesInside has to pass before stbtt_InitFont follows the table directory.
  if (offset < 0 || !tablesInside(data_, size_, std::size_t(offset)) ||
      !stbtt_InitFont(&info_->info, data_, offset)) {
    error = name_ + ": not a TrueType or OpenType font";
    return false;
  }
  const stbtt_fontinfo* info = &info_->info;
  // Units per em: the scale that maps one em to one pixel.
  unitsPerEm_ = 1.0f / stbtt_ScaleForMappingEmToPixels(info, 1.0f);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(info, &ascent, &descent, &lineGap);
  ascentEm_ = ascent / unitsPerEm_;
  // The descent is normally negative in the font and is stored as a positive distance. With 1000
  // units per em, ascent 800, descent -200 and gap 90, the results are 0.8, 0.2 and a line height
  // of 1.09.
  descentEm_ = -descent / unitsPerEm_;
  lineHeightEm_ = (ascent - descent + lineGap) / unitsPerEm_;
  if (lineHeightEm_ <= 0) {
    error = name_ + ": the font has no usable line metrics";
    return false;
  }
  return true;
}

int Font::glyphIndex(char32_t codepoint) const {
  // Gives 0, the font's missing-glyph entry, when the font has no glyph for the code point.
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
  // The box is relative to the glyph's origin on the baseline with y growing downwards, so y0 is
  // negative for a glyph that rises above the baseline.
  stbtt_GetGlyphBitmapBox(&info_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  width = x1 - x0;
  height = y1 - y0;
  // A glyph without an outline, such as a space, gives an empty bitmap; its advance still comes
  // from advanceEm.
  if (width <= 0 || height <= 0 || stbtt_IsGlyphEmpty(&info_->info, glyph)) {
    width = height = 0;
    return {};
  }
  std::vector<unsigned char> bitmap(static_cast<std::size_t>(width) * height);
  // Writes one coverage byte per pixel. The third size argument is the row stride, equal to the
  // width here, so the rows are packed without gaps.
  stbtt_MakeGlyphBitmap(&info_->info, bitmap.data(), width, height, width, scale, scale, glyph);
  return bitmap;
}

}  // namespace engine
