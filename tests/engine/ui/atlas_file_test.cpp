/*
 * Checks how a painted picture is stored in a file and taken back, first for plain sprite atlases
 * and then for the icon atlas built on them. A file carries a stamp and its picture's size, and a
 * reader gets the picture only if both match what it expects and the bytes are intact; otherwise
 * it gets nothing and an error text. The icon tests go one level up: a list of paths is tried in
 * order, and the icons are painted when no file can be used. Temporary folders keep the tests' own
 * files apart, and captured log lines show which files were turned down.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/art/SpriteAtlas.h"
#include "engine/ui/art/SpriteAtlasFile.h"
#include "shell/art/IconAtlas.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The stamp that sample files are written with. It has to equal the one in kExpect, or an
// undamaged file would be refused as stale.
constexpr std::uint64_t kStamp = 0x1234abcd5678ef90ull;

// A small picture whose every byte differs from its neighbours.
Image sample(int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * h * 4);
  // 37 is odd, so the values repeat only after 256 bytes: 11, 48, 85 and so on. The 60 bytes of a
  // 5 x 3 picture are therefore all different, and a shifted or swapped byte shows up in a
  // comparison.
  for (size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return img;
}

// Binary mode matters: in text mode some platforms rewrite newline bytes, which would change the
// file's length and content.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Matches sample(5, 3) written with kStamp; the tests that change the picture's size or stamp must
// pass their own.
const SpriteAtlasFile::Expect kExpect{kStamp, 5, 3};

TEST(SpriteAtlasFile, PictureWrittenIsReadBackExactly) {
  testsupport::TempDir dir("atlas-file");
  const Image img = sample(5, 3);
  std::string error;
  ASSERT_TRUE(SpriteAtlasFile::write(dir.file("a.atlas"), img, kStamp, error)) << error;
  auto back = SpriteAtlasFile::read(dir.file("a.atlas"), kExpect, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 5);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->pixels, img.pixels);
  // The same round trip without a disk, so that a fault in the encoding can be told from one in
  // the file handling.
  const std::vector<std::uint8_t> bytes = SpriteAtlasFile::encode(img, kStamp);
  auto parsed = SpriteAtlasFile::parse(bytes.data(), bytes.size(), kExpect, "memory", error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->pixels, img.pixels);
}

// Every way a file can be wrong is refused, by the file reader and by the parser alike, with a
// reason that names the file.
TEST(SpriteAtlasFile, DamagedOrForeignFilesAreRefusedWithTheirName) {
  // The damage edits a valid encoding in place, and the reason is a piece of text that the error
  // must contain.
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* reason;
  };
  // A 5 x 3 picture has 5 * 3 * 4 = 60 pixel bytes, which with a 32-byte header makes the 92 in
  // the reasons. Each entry should break one thing only, so that the expected reason is the one
  // reported.
  const std::vector<Case> cases = {
      {"other magic", [](auto& b) { b[0] = 'X'; }, "not a sprite atlas file"},
      {"other painters", [](auto& b) { b[8] ^= 1; }, "stale"},
      {"picture of another shape",
       [](auto& b) {
         // Bytes 16 and 20 hold the low bytes of width and height. Swapping 5 x 3 to 3 x 5 keeps
         // the pixel count and so the file length, which leaves the shape itself as the thing to
         // refuse.
         b[16] = 3;
         b[20] = 5;
       },
       "holds a 3x5 picture"},
      {"one pixel byte changed", [](auto& b) { b[SpriteAtlasFile::kHeaderBytes + 7] ^= 0x40; }, "damaged"},
      {"checksum changed", [](auto& b) { b[24] ^= 0x01; }, "damaged"},
      {"cut short", [](auto& b) { b.pop_back(); }, "not the 92 expected"},
      {"a byte too many", [](auto& b) { b.push_back(0); }, "not the 92 expected"},
      {"header only", [](auto& b) { b.resize(SpriteAtlasFile::kHeaderBytes); }, "not the 92 expected"},
      {"empty", [](auto& b) { b.clear(); }, "0 bytes"},
  };
  testsupport::TempDir dir("atlas-file");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Encoded afresh for each case, so damage does not pile up from one to the next.
    std::vector<std::uint8_t> bytes = SpriteAtlasFile::encode(sample(5, 3), kStamp);
    c.damage(bytes);
    const std::string path = dir.file("bad.atlas");
    writeBytes(path, bytes);
    std::string error;
    EXPECT_FALSE(SpriteAtlasFile::read(path, kExpect, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Cleared so that the text left by the file reader cannot satisfy the checks on the parser.
    error.clear();
    EXPECT_FALSE(SpriteAtlasFile::parse(bytes.data(), bytes.size(), kExpect, "bytes", error));
    // The parser has no path and puts the name it was given in front of its reason.
    EXPECT_NE(error.find("bytes: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(SpriteAtlasFile, MissingFilesAndFoldersAreRefusedWithTheirName) {
  testsupport::TempDir dir("atlas-file");
  std::string error;
  EXPECT_FALSE(SpriteAtlasFile::read(dir.file("none.atlas"), kExpect, error));
  EXPECT_NE(error.find(dir.file("none.atlas") + ": missing"), std::string::npos) << error;
  // The folder exists but holds no bytes to read, so it needs a reason of its own rather than
  // "missing".
  EXPECT_FALSE(SpriteAtlasFile::read(dir.path(), kExpect, error));
  EXPECT_NE(error.find(dir.path() + ": not a regular file"), std::string::npos) << error;
}

TEST(SpriteAtlasFile, AnUnreasonableExpectedSizeReadsNothing) {
  testsupport::TempDir dir("atlas-file");
  writeBytes(dir.file("a.atlas"), SpriteAtlasFile::encode(sample(5, 3), kStamp));
  // The file is valid; only the expected size is wrong: zero, negative, or so large that 100000 *
  // 100000 * 4 = 40,000,000,000 bytes no longer fit in 32 bits.
  for (const SpriteAtlasFile::Expect& e :
       {SpriteAtlasFile::Expect{kStamp, 0, 3}, SpriteAtlasFile::Expect{kStamp, 5, -1},
        SpriteAtlasFile::Expect{kStamp, 100000, 100000}}) {
    std::string error;
    EXPECT_FALSE(SpriteAtlasFile::read(dir.file("a.atlas"), e, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(SpriteAtlasFile, AFailedWriteLeavesNoFileBehind) {
  testsupport::TempDir dir("atlas-file");
  std::string error;
  // The parent folder does not exist, which makes the write fail, and the writer must not create
  // it.
  const std::string path = dir.file("no-such-folder/a.atlas");
  EXPECT_FALSE(SpriteAtlasFile::write(path, sample(5, 3), kStamp, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SpriteAtlasFile, AnAtlasFromItsImageHasThePaintedAtlasCells) {
  const SpriteAtlas::Layout layout{6, 1, 2};
  const std::vector<std::string> names = {"a", "b", "c"};
  // The painter is called with a cell's index and its size in pixels. Reds of 0.2, 0.4 and 0.6
  // make the cells distinct, so cells in the wrong order would show.
  const SpriteAtlas painted(names, layout, [](int i, int pixels) {
    return Image::filled(pixels, pixels, {0.2f * static_cast<float>(i + 1), 0, 0, 1});
  });
  EXPECT_EQ(SpriteAtlas::imageWidth(3, layout), painted.image().width);
  EXPECT_EQ(SpriteAtlas::imageHeight(3, layout), painted.image().height);
  // No painter is passed here: the picture is taken as it is, and the cells follow from the names
  // and the layout. That is why the image size has to fit both, as the last check shows.
  auto loaded = SpriteAtlas::fromImage(names, layout, painted.image());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->image().pixels, painted.image().pixels);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(loaded->sprite(i).ref.uvMin, painted.sprite(i).ref.uvMin);
    EXPECT_EQ(loaded->sprite(i).ref.uvMax, painted.sprite(i).ref.uvMax);
    EXPECT_EQ(loaded->sprite(i).size, painted.sprite(i).size);
  }
  EXPECT_EQ(loaded->find("c").ref.uvMin, painted.find("c").ref.uvMin);
  EXPECT_FALSE(SpriteAtlas::fromImage(names, layout, sample(5, 3))) << "an image of another size";
}

// The file the build paints is what this program's painters draw, pixel for pixel: a start that
// loads it shows the same icons as one that paints them.
TEST(IconAtlasCache, TheBuildsAtlasFileEqualsAFreshPainting) {
  // The first path must be the one the build writes to. After a change to the painters the file
  // there has to be made again, or this test fails.
  const std::vector<std::string> paths = IconAtlas::cachePaths();
  ASSERT_FALSE(paths.empty());
  std::string error;
  auto loaded = IconAtlas::fromCache(paths.front(), error);
  ASSERT_TRUE(loaded) << error;
  // Built without a path, the atlas is painted on the spot and serves as the reference.
  const IconAtlas painted;
  ASSERT_EQ(loaded->atlas().image().width, painted.atlas().image().width);
  ASSERT_EQ(loaded->atlas().image().height, painted.atlas().image().height);
  EXPECT_TRUE(loaded->atlas().image().pixels == painted.atlas().image().pixels);
  for (int i = 0; i < kIconCount; ++i)
    EXPECT_EQ(loaded->sprite(static_cast<Icon>(i)).ref.uvMin, painted.sprite(static_cast<Icon>(i)).ref.uvMin);
}

TEST(IconAtlasCache, AStaleFileIsRefusedByNameAndTheNextOneTaken) {
  testsupport::TempDir dir("icon-cache");
  const IconAtlas painted;
  std::string error;
  ASSERT_TRUE(painted.writeCache(dir.file("good.atlas"), error)) << error;
  // The pixels are right and only the stamp is off by one, so a refusal can come from nothing but
  // the stamp.
  ASSERT_TRUE(SpriteAtlasFile::write(dir.file("stale.atlas"), painted.atlas().image(),
                                     IconAtlas::paintStamp() + 1, error))
      << error;
  // Capturing starts after the files are written, so the count below covers the loading alone.
  testsupport::LogCapture log;
  auto atlas =
      IconAtlas::loadOrPaint({dir.file("missing.atlas"), dir.file("stale.atlas"), dir.file("good.atlas")});
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(atlas->atlas().image().pixels == painted.atlas().image().pixels);
  // One line for three paths: the missing file is passed over silently, the stale one is reported,
  // and the good one ends the search.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(dir.file("stale.atlas")), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("stale"), std::string::npos) << log.lines()[0];
}

TEST(IconAtlasCache, WithoutAUsableFileTheIconsArePaintedAndTheLogSaysWhy) {
  testsupport::TempDir dir("icon-cache");
  const IconAtlas painted;
  // Four bytes are shorter than the header, so the file is refused for its length.
  writeBytes(dir.file("cut.atlas"), {'S', 'B', 'A', 'T'});
  struct Case {
    std::vector<std::string> paths;
    std::string logged;
  };
  // When no path has a file, the log lists where it looked; when a file is there but unusable, the
  // log names it and the reason.
  const std::vector<Case> cases = {
      {{dir.file("missing.atlas")}, "no painted atlas (looked in " + dir.file("missing.atlas") + ")"},
      {{dir.file("cut.atlas")}, dir.file("cut.atlas") + ": 4 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // A new capture for each case, so the count of one line does not include the case before.
    testsupport::LogCapture log;
    auto atlas = IconAtlas::loadOrPaint(c.paths);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->atlas().image().pixels == painted.atlas().image().pixels);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
  }
}

}  // namespace
