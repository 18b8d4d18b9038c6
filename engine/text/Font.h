#pragma once
// A TrueType font file held in memory, with its metrics read through stb_truetype. A font loaded from
// a file is mapped rather than read, so only the pages its glyphs and tables need become resident.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font {
 public:
  /// The largest font file load() takes.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;

  /// The font in the file at `path`, or nullptr with `error` set to a message naming the file.
  static std::unique_ptr<Font> load(const std::string& path, std::string& error);
  /// The font in `bytes` (a TrueType or OpenType file), or nullptr with `error` set.
  static std::unique_ptr<Font> fromBytes(std::vector<unsigned char> bytes, std::string name,
                                         std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// True when the bytes are mapped from the file rather than held in memory.
  bool mapped() const { return mapped_ != nullptr; }
  /// The file name or name given at load.
  const std::string& name() const { return name_; }
  /// The glyph for a Unicode code point (0, the missing-glyph box, when the font lacks it).
  int glyphIndex(char32_t codepoint) const;
  /// Scale from font units to pixels for an em size of `pixels`.
  float scaleForEm(float pixels) const;
  /// Ascent above the baseline, in ems.
  float ascentEm() const { return ascentEm_; }
  /// Descent below the baseline, in ems (positive).
  float descentEm() const { return descentEm_; }
  /// Distance between baselines of single-spaced lines, in ems.
  float lineHeightEm() const { return lineHeightEm_; }
  /// The horizontal advance of a glyph, in ems.
  float advanceEm(int glyph) const;
  /// The kerning adjustment between two glyphs, in ems (usually negative or 0).
  float kerningEm(int left, int right) const;
  /// Rasterises a glyph at em size `pixels` into 8-bit coverage; returns the bitmap, its size and the
  /// offset of its top-left corner from the pen on the baseline (x right, y down).
  std::vector<unsigned char> rasterise(int glyph, float pixels, int& width, int& height, int& x0,
                                       int& y0) const;

 private:
  Font() = default;
  struct Info;
  // Checks the bytes in data_/size_ and reads the metrics; false with `error` set.
  bool init(std::string& error);

  std::string name_;
  std::vector<unsigned char> bytes_;  // the font's bytes when they are held in memory
  void* mapped_ = nullptr;            // or the mapping of the file
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::unique_ptr<Info> info_;
  float unitsPerEm_ = 1;
  float ascentEm_ = 0, descentEm_ = 0, lineHeightEm_ = 1;
};

}  // namespace engine
