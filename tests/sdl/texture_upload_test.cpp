// What the GL back end uploads is what was drawn on this side: glyph pages as white with their
// coverage as alpha, and pictures whose own copy was let go after a first upload, in a later window.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/TextureRegistry.h"
#include "engine/sdl/GlTextureCache.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/text/Font.h"
#include "engine/text/FontLocator.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

class TextureUpload : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  // A window, so that a GL context is current.
  static bool open(SdlPlatform& platform) {
    WindowSettings s;
    s.width = 64;
    s.height = 64;
    s.vsync = false;
    return platform.open(s);
  }
};

// The texels of the texture bound to unit 0, rows in upload order, RGBA.
std::vector<std::uint8_t> readBoundTexture(int width, int height) {
  GLint texture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture),
                         0);
  std::vector<std::uint8_t> texels(static_cast<size_t>(width) * height * 4, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  } else {
    ADD_FAILURE() << "the texture cannot be read back";
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  return texels;
}

Image marked(int w, int h) {
  Image img = Image::filled(w, h, Color::hex(0x3060a0));
  for (int i = 0; i < std::min(w, h); ++i) img.set(i, i, Color(1, 0.5f, 0, 1));
  img.set(w - 1, h - 1, Color(0, 1, 0, 0.25f));
  return img;
}

TEST_F(TextureUpload, AGlyphPageArrivesWholeAsWhiteWithItsCoverageAsAlpha) {
  std::string error;
  const auto path = FontLocator::defaultFont(FontWeight::Regular);
  ASSERT_TRUE(path) << "DejaVu Sans is not installed (fonts-dejavu-core)";
  const auto font = Font::load(*path, error);
  ASSERT_NE(font, nullptr) << error;
  // A side that is not a whole number of upload bands, filled until a second page is needed, so
  // that the first has glyphs down to its last rows.
  GlyphAtlas atlas(700);
  for (int size = 90; atlas.pages().size() < 2 && size < 400; size += 10)
    for (char32_t c = U'A'; c <= U'z' && atlas.pages().size() < 2; ++c)
      atlas.glyph(*font, font->glyphIndex(c), size);
  ASSERT_EQ(atlas.pages().size(), 2u);
  const AtlasPage& page = atlas.pages()[0];

  SdlPlatform platform;
  ASSERT_TRUE(open(platform)) << platform.error();
  GlTextureCache cache;
  cache.init();
  cache.bind(glyphPageTexture(0), &atlas);
  const std::vector<std::uint8_t> texels = readBoundTexture(page.width, page.height);
  int covered = 0, wrong = 0, lastRowCovered = 0;
  for (size_t i = 0; i < page.pixels.size(); ++i) {
    const std::uint8_t* t = &texels[i * 4];
    if (t[0] != 255 || t[1] != 255 || t[2] != 255 || t[3] != page.pixels[i]) ++wrong;
    if (page.pixels[i] > 0) {
      ++covered;
      if (i / static_cast<size_t>(page.width) >= static_cast<size_t>(page.height) - 120) ++lastRowCovered;
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(covered, 1000) << "the page has glyphs on it";
  EXPECT_GT(lastRowCovered, 0) << "glyphs reach the last band";
}

TEST_F(TextureUpload, APictureLetGoAfterItsUploadIsRemadeForTheNextWindow) {
  const Image original = marked(37, 21);
  const TextureId id = TextureRegistry::create(original);
  int remade = 0;
  TextureRegistry::setRemake(id, [&] {
    ++remade;
    return marked(37, 21);
  });
  for (int window = 0; window < 2; ++window) {
    SdlPlatform platform;
    ASSERT_TRUE(open(platform)) << platform.error();
    GlTextureCache cache;
    cache.init();
    cache.bind(id, nullptr);
    EXPECT_EQ(readBoundTexture(original.width, original.height), original.pixels) << "window " << window;
    if (window == 0) {
      EXPECT_TRUE(TextureRegistry::find(id)->image.empty()) << "the card holds the first copy";
      EXPECT_EQ(remade, 0);
    }
  }
  EXPECT_EQ(remade, 1) << "drawn again once, for the second window";
  TextureRegistry::release(id);
}

}  // namespace
}  // namespace engine
