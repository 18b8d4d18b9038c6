// Pictures in memory and as PNG files, and the pictures drawn in code.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/BuiltinTextures.h"
#include "engine/render/ImageFile.h"
#include "engine/render/TextureRegistry.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Checks that PNG bytes and files give back the same pixels and that bad input fails with a
// message, that registry entries keep, drop, remake and release their pixels by id, and that the
// drawn star covers the right spots. The registry is reached through static calls, so an entry
// outlives the test that made it unless released; each test that creates one releases it. These
// tests play the renderer's part by calling uploaded() themselves, then look at the entry again
// through find() or pixels().
TEST(ImageFile, PngRoundTripKeepsEveryPixel) {
  Image img = Image::filled(7, 5, Color::hex(0x102030));
  img.set(0, 0, Color(1, 0, 0, 1));
  // The two marks sit in opposite corners of the 7 by 5 picture, so swapped axes or flipped rows
  // would show, and this one also carries partial alpha.
  img.set(6, 4, Color(0, 1, 0, 0.5f));
  auto bytes = encodePng(img);
  ASSERT_FALSE(bytes.empty());
  auto back = decodeImage(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 7);
  EXPECT_EQ(back->height, 5);
  // Pixels are stored as bytes, so 0.5 alpha was rounded once in set() and PNG loses nothing after
  // that; exact equality needs no tolerance.
  EXPECT_EQ(back->pixels, img.pixels);
}

TEST(ImageFile, WritesAndReadsFiles) {
  const testsupport::TempDir scratch("image");
  const std::string path = scratch.file("image.png");
  Image img = Image::filled(3, 3, Color(0.2f, 0.4f, 0.6f, 1));
  std::string error;
  ASSERT_TRUE(writePng(path, img, error)) << error;
  auto back = readImage(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->pixels, img.pixels);
}

TEST(ImageFile, FailuresNameTheFile) {
  std::string error;
  EXPECT_FALSE(writePng("/nonexistent-dir/x.png", Image::filled(1, 1, Color::white()), error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
  EXPECT_FALSE(readImage("/nonexistent-dir/y.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/y.png"), std::string::npos);
  // Four bytes are shorter than the eight-byte signature every PNG starts with.
  EXPECT_FALSE(decodeImage({1, 2, 3, 4}));
  const testsupport::TempDir scratch("image-empty");
  // The directory is writable here, which leaves the empty image as the reason to fail.
  EXPECT_FALSE(writePng(scratch.file("empty.png"), Image{}, error));
}

TEST(ImageFile, PicturesBeyondTheLimitsAreRefusedWithTheReason) {
  // A valid picture one pixel wider than the longest side read.
  const auto wide = encodePng(Image::filled(kMaxImageSide + 1, 1, Color::white()));
  ASSERT_FALSE(wide.empty());
  std::string why;
  EXPECT_FALSE(decodeImage(wide, why));
  // The message has to give the offending width itself, not just say that the picture is too
  // large.
  EXPECT_NE(why.find(std::to_string(kMaxImageSide + 1)), std::string::npos) << why;
  // The widest side accepted still reads.
  EXPECT_TRUE(decodeImage(encodePng(Image::filled(kMaxImageSide, 1, Color::white()))));
  // Devices are not read: /dev/zero would never end.
  std::string error;
  EXPECT_FALSE(readImage("/dev/zero", error));
  EXPECT_NE(error.find("/dev/zero"), std::string::npos) << error;
  EXPECT_NE(error.find("regular file"), std::string::npos) << error;
}

TEST(TextureRegistry, VersionsGoUpOnUpdateAndReleasedIdsVanish) {
  TextureId id = TextureRegistry::create(Image::filled(2, 2, Color::white()));
  EXPECT_NE(id, 0u);
  EXPECT_FALSE(isGlyphPageTexture(id));
  const TextureEntry* e = TextureRegistry::find(id);
  ASSERT_NE(e, nullptr);
  // Copied out before the update, because e may point at the live entry and would then show the
  // new number.
  unsigned v = e->version;
  EXPECT_TRUE(TextureRegistry::update(id, Image::filled(4, 4, Color::black())));
  EXPECT_GT(TextureRegistry::find(id)->version, v);
  EXPECT_EQ(TextureRegistry::find(id)->image.width, 4);
  TextureRegistry::release(id);
  EXPECT_EQ(TextureRegistry::find(id), nullptr);
  // Updating a released id fails instead of bringing the entry back.
  EXPECT_FALSE(TextureRegistry::update(id, Image{}));
  EXPECT_EQ(TextureRegistry::find(0), nullptr);
}

// A picture with one pixel set, so that a remade copy can be told from an empty or other one.
Image marked(int w, int h) {
  Image img = Image::filled(w, h, Color::hex(0x204060));
  // The mark is the last pixel of row 0, (4, 0) for a 5 by 3 picture, so both sides must be at
  // least 1.
  img.set(w - 1, 0, Color(1, 0, 0, 1));
  return img;
}

TEST(TextureRegistry, PixelsThatCanBeRemadeGoAfterTheFirstUploadAndComeBackWhenAskedFor) {
  const Image original = marked(5, 3);
  TextureId id = TextureRegistry::create(original);
  int remade = 0;
  // The callback counts its calls through a reference to a local, so the entry must be released
  // before this test returns.
  ASSERT_TRUE(TextureRegistry::setRemake(id, [&] {
    ++remade;
    return marked(5, 3);
  }));
  const unsigned version = TextureRegistry::find(id)->version;

  TextureRegistry::uploaded(id);
  // find() only looks: it shows the dropped pixels as empty and does not run the remake, as the
  // count of 0 below confirms.
  EXPECT_TRUE(TextureRegistry::find(id)->image.empty()) << "the card holds them now";
  EXPECT_EQ(TextureRegistry::find(id)->version, version) << "the picture itself did not change";
  EXPECT_EQ(remade, 0);

  // pixels() is the call that runs the remake when the bytes are gone.
  const Image* back = TextureRegistry::pixels(id);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width, 5);
  EXPECT_EQ(back->pixels, original.pixels);
  EXPECT_EQ(remade, 1);

  // Needed twice: from now on they stay, and are not drawn a third time.
  TextureRegistry::uploaded(id);
  EXPECT_EQ(TextureRegistry::find(id)->image.pixels, original.pixels);
  // Had the second upload dropped the bytes, this call would raise the count to 2.
  TextureRegistry::pixels(id);
  EXPECT_EQ(remade, 1);
  TextureRegistry::release(id);
}

TEST(TextureRegistry, PixelsStayWhenTheyCannotBeRemade) {
  struct Case {
    const char* what;
    bool remakeGiven;
    bool updatedAfter;  // new pixels were given after the remake was set
  };
  const Case cases[] = {{"no remake", false, false}, {"updated after the remake was set", true, true}};
  for (const Case& c : cases) {
    TextureId id = TextureRegistry::create(marked(4, 4));
    // The remake is plain black, unlike either marked() picture, so pixels that were wrongly
    // dropped and remade could not pass for the ones given.
    if (c.remakeGiven) TextureRegistry::setRemake(id, [] { return Image::filled(4, 4, Color::black()); });
    if (c.updatedAfter) TextureRegistry::update(id, marked(2, 6));
    const std::vector<std::uint8_t> before = TextureRegistry::find(id)->image.pixels;
    TextureRegistry::uploaded(id);
    EXPECT_EQ(TextureRegistry::find(id)->image.pixels, before) << c.what;
    EXPECT_EQ(TextureRegistry::pixels(id)->pixels, before) << c.what;
    TextureRegistry::release(id);
  }
  const TextureId target = TextureRegistry::createRenderTarget();
  EXPECT_FALSE(TextureRegistry::setRemake(target, [] { return Image{}; }))
      << "a render texture has no pixels here";
  EXPECT_FALSE(TextureRegistry::setRemake(987654u, [] { return Image{}; })) << "an unknown id";
  EXPECT_EQ(TextureRegistry::pixels(987654u), nullptr);
  TextureRegistry::release(target);
}

TEST(TextureRegistry, GlyphPageIdsAreTheirOwnRange) {
  // Page number 3 must survive the way into an id and back, while the registry holds no entry for
  // that id.
  TextureId page = glyphPageTexture(3);
  EXPECT_TRUE(isGlyphPageTexture(page));
  EXPECT_EQ(glyphPageOf(page), 3);
  EXPECT_EQ(TextureRegistry::find(page), nullptr);
}

TEST(BuiltinTextures, StarIsFilledInTheMiddleAndEmptyInTheCorners) {
  Image star = BuiltinTextures::drawStar(64, Color::white(), Color::clear());
  EXPECT_GT(star.at(32, 32).a, 0.99f);
  EXPECT_LT(star.at(1, 1).a, 0.01f);
  EXPECT_LT(star.at(62, 62).a, 0.01f);
  // The top point reaches near the top edge; the notch between the upper arms is empty.
  EXPECT_GT(star.at(32, 6).a, 0.5f);
  // This point lies 12 right of the centre and 18 above it, about 34 degrees round from the top
  // point; in a five-pointed star the notch is at 36.
  EXPECT_LT(star.at(44, 14).a, 0.1f);
}

}  // namespace
}  // namespace engine
