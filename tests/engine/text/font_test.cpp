/*
 * Checks font lookup, font loading and UTF-8 decoding, using the default fonts found on the
 * machine, so both weights have to be installed. A path from the locator goes into Font::load, or
 * raw bytes go into Font::fromBytes, and glyphIndex then gives the glyph numbers that advances and
 * rasterising work on. Loading reports failure as a null pointer plus a message holding the file
 * or buffer name, so those tests check both halves. The decoder is tested on its own with a table
 * of byte strings and expected code points.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"
#include "engine/text/Utf8.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(FontLocatorDefaults, FindsDejaVuSansRegularAndBold) {
  const auto regular = FontLocator::defaultFont(FontWeight::Regular);
  const auto bold = FontLocator::defaultFont(FontWeight::Bold);
  ASSERT_TRUE(regular.has_value());
  ASSERT_TRUE(bold.has_value());
  EXPECT_NE(*regular, *bold);
  EXPECT_NE(regular->find("DejaVuSans"), std::string::npos) << *regular;
  EXPECT_NE(bold->find("Bold"), std::string::npos) << *bold;
  EXPECT_TRUE(std::filesystem::is_regular_file(*regular));
  // The same file through fontconfig itself, not only through the fallback path.
  EXPECT_EQ(FontLocator::find("DejaVu Sans", FontWeight::Regular), regular);
}

TEST(FontLocatorDefaults, UnknownFamilyIsNotSubstituted) {
  EXPECT_FALSE(FontLocator::find("No Such Family Slidebound", FontWeight::Regular).has_value());
}

TEST(FontLoading, MetricsAreSane) {
  std::string error;
  const auto path = FontLocator::defaultFont(FontWeight::Regular);
  ASSERT_TRUE(path.has_value());
  const auto font = Font::load(*path, error);
  ASSERT_NE(font, nullptr) << error;
  EXPECT_GT(font->ascentEm(), 0.7f);
  EXPECT_GT(font->descentEm(), 0.1f);
  // Descent counts as a positive distance below the baseline, so the two can simply be added; the
  // line height may exceed their sum by a line gap.
  EXPECT_GE(font->lineHeightEm(), font->ascentEm() + font->descentEm());
  EXPECT_NE(font->glyphIndex(U'A'), 0);
  EXPECT_NE(font->glyphIndex(U'\u00e9'), 0);
  // A private-use code point the font does not cover: glyph 0 is the answer for a missing
  // character.
  EXPECT_EQ(font->glyphIndex(U'\U0010FFFD'), 0);
  EXPECT_GT(font->advanceEm(font->glyphIndex(U'W')), font->advanceEm(font->glyphIndex(U'i')));
}

TEST(FontLoading, ErrorsNameTheFile) {
  std::string error;
  EXPECT_EQ(Font::load("/nonexistent/dir/Missing.ttf", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/dir/Missing.ttf"), std::string::npos) << error;

  const std::vector<std::vector<unsigned char>> broken = {
      {},
      {'j', 'u', 'n', 'k'},
      // A TrueType header that claims 200 tables in a 64-byte file.
      {0, 1, 0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 'c', 'm', 'a', 'p', 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 4},
      // One table whose data would lie past the end.
      {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 'h', 'e', 'a', 'd', 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0},
      // A collection header with no room for its font offsets.
      {'t', 't', 'c', 'f', 0, 1, 0, 0},
  };
  // Each buffer gets its own name and a cleared message, so an error left over from the previous
  // round cannot satisfy the search.
  for (std::size_t i = 0; i < broken.size(); ++i) {
    error.clear();
    EXPECT_EQ(Font::fromBytes(broken[i], "broken" + std::to_string(i), error), nullptr) << i;
    EXPECT_NE(error.find("broken" + std::to_string(i)), std::string::npos) << error;
  }
}

// A font file is mapped, not read; what it gives is exactly what the same bytes give from memory.
TEST(FontLoading, AMappedFileMatchesTheSameBytesInMemory) {
  const auto path = FontLocator::defaultFont(FontWeight::Bold);
  ASSERT_TRUE(path.has_value());
  std::string error;
  const auto mapped = Font::load(*path, error);
  ASSERT_NE(mapped, nullptr) << error;
  EXPECT_TRUE(mapped->mapped());
  std::ifstream in(*path, std::ios::binary);
  // The empty braces are the end-of-stream iterator, so the whole file is copied into the byte
  // vector.
  const auto inMemory = Font::fromBytes({std::istreambuf_iterator<char>(in), {}}, "copy", error);
  ASSERT_NE(inMemory, nullptr) << error;
  EXPECT_FALSE(inMemory->mapped());
  EXPECT_EQ(mapped->lineHeightEm(), inMemory->lineHeightEm());
  for (const char32_t c : std::u32string(U"Wave \u00e9\u2605")) {
    const int g = mapped->glyphIndex(c);
    // An assertion that stops the test, because g is then used as a glyph number in both fonts.
    ASSERT_EQ(g, inMemory->glyphIndex(c));
    EXPECT_EQ(mapped->advanceEm(g), inMemory->advanceEm(g));
    int w1, h1, x1, y1, w2, h2, x2, y2;
    // Both calls fill in their four box values here, so the comparison of those values has to come
    // in a later statement.
    EXPECT_EQ(mapped->rasterise(g, 40, w1, h1, x1, y1), inMemory->rasterise(g, 40, w2, h2, x2, y2));
    EXPECT_EQ(std::tie(w1, h1, x1, y1), std::tie(w2, h2, x2, y2));
  }
}

// Files that are no fonts, or no files, are refused by name, whatever their shape on disk.
TEST(FontLoading, FilesThatAreNoFontsAreRefusedByName) {
  const testsupport::TempDir dir("font");
  const auto path = FontLocator::defaultFont(FontWeight::Regular);
  ASSERT_TRUE(path.has_value());
  std::ifstream in(*path, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), {}};
  // The temporary stream closes at the end of its statement, so the bytes are on disk before the
  // path is returned and loaded.
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir.dir() / name, std::ios::binary) << bytes;
    return (dir.dir() / name).string();
  };
  const std::vector<std::string> paths = {
      write("empty.ttf", ""), write("short.ttf", "junk"), write("cut.ttf", whole.substr(0, whole.size() / 3)),
      dir.path(),  // a folder
  };
  for (const std::string& p : paths) {
    std::string error;
    EXPECT_EQ(Font::load(p, error), nullptr) << p;
    EXPECT_NE(error.find(p), std::string::npos) << error;
  }
}

// The bytes are a C string, so a case cannot contain a zero byte.
struct Utf8Case {
  const char* bytes;
  std::vector<char32_t> codepoints;
};

// Where char is signed, \xc3 would widen to ffffffc3; the mask keeps the lowest two hex digits.
void PrintTo(const Utf8Case& c, std::ostream* os) {
  for (const char* b = c.bytes; *b; ++b)
    *os << "\\x" << std::hex << (static_cast<unsigned>(*b) & 0xff) << std::dec;
}

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, DecodesValidAndReplacesInvalidSequences) {
  const std::string_view text = GetParam().bytes;
  std::vector<char32_t> got;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t before = pos;
    got.push_back(Utf8::next(text, pos));
    // The decoder moves pos itself. Stopping when it stands still keeps a faulty decoder from
    // looping forever.
    ASSERT_GT(pos, before);
  }
  EXPECT_EQ(pos, text.size());
  EXPECT_EQ(got, GetParam().codepoints);
}

constexpr char32_t R = Utf8::kReplacement;

// A bad sequence costs one replacement per byte, not one for the whole: the cut-off \xe2\x9c gives
// two, and the three surrogate bytes give three. Decoding resumes at the very next byte, so the x
// after a stray \x80 survives.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Decoding,
                         ::testing::Values(Utf8Case{"az", {U'a', U'z'}}, Utf8Case{"\xc3\xa9", {U'\u00e9'}},
                                           Utf8Case{"\xe2\x9c\x93!", {U'\u2713', U'!'}},
                                           Utf8Case{"\xf0\x9f\x98\x80", {U'\U0001F600'}},
                                           Utf8Case{"\x80x", {R, U'x'}}, Utf8Case{"x\xc3", {U'x', R}},
                                           Utf8Case{"\xe2\x9c", {R, R}},
                                           Utf8Case{"\xc0\xaf", {R, R}},                // overlong '/'
                                           Utf8Case{"\xed\xa0\x80", {R, R, R}},         // a surrogate
                                           Utf8Case{"\xf4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
                                           Utf8Case{"\xff", {R}}));

}  // namespace
}  // namespace engine
