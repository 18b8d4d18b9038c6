#include "engine/sdl/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "engine/render/TextureRegistry.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

// Every texture has the same format (RGBA8) and the same sampling, whatever it holds: software
// drivers such as llvmpipe compile a shader variant for each combination they meet, which costs
// tens of milliseconds each on the first frame.
unsigned makeTexture() {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  GLint filter = GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

}  // namespace

void GlTextureCache::uploadCoverage(const AtlasPage& page, bool allocate) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (allocate)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Coverage becomes white with that much alpha, a band of rows at a time, so the texels are never
  // all held twice on this side.
  const int rows = std::max(1, std::min(page.height, kStripTexels / std::max(1, page.width)));
  std::vector<std::uint8_t> strip(static_cast<size_t>(rows) * page.width * 4);
  for (int y0 = 0; y0 < page.height; y0 += rows) {
    const int n = std::min(rows, page.height - y0);
    const std::uint8_t* src = page.pixels.data() + static_cast<size_t>(y0) * page.width;
    const size_t count = static_cast<size_t>(n) * page.width;
    for (size_t i = 0; i < count; ++i) {
      std::uint8_t* d = &strip[i * 4];
      d[0] = d[1] = d[2] = 255;
      d[3] = src[i];
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, page.width, n, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}

GlTextureCache::~GlTextureCache() {
  for (auto& [id, e] : entries_) glDeleteTextures(1, &e.texture);
  if (white_) glDeleteTextures(1, &white_);
}

void GlTextureCache::init() {
  white_ = makeTexture();
  const std::uint8_t texel[4] = {255, 255, 255, 255};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  bound_ = white_;
}

void GlTextureCache::setExternal(TextureId id, unsigned texture) {
  if (texture)
    external_[id] = texture;
  else
    external_.erase(id);
}

void GlTextureCache::bind(TextureId id, const GlyphAtlas* atlas) {
  unsigned tex = white_;
  if (auto ext = external_.find(id); ext != external_.end()) {
    tex = ext->second;
  } else if (isGlyphPageTexture(id)) {
    int page = glyphPageOf(id);
    if (atlas && page < static_cast<int>(atlas->pages().size())) {
      const AtlasPage& p = atlas->pages()[static_cast<size_t>(page)];
      Entry& e = entries_[id];
      if (!e.texture) {
        e.texture = makeTexture();
        e.version = ~std::uint64_t{0};
      }
      if (e.version != p.version) {
        glBindTexture(GL_TEXTURE_2D, e.texture);
        uploadCoverage(p, e.width != p.width || e.height != p.height);
        e.width = p.width;
        e.height = p.height;
        e.version = p.version;
      }
      tex = e.texture;
    }
  } else if (id != 0) {
    // A render texture not drawn yet has no pixels; it binds white like an unknown id.
    if (const TextureEntry* t = TextureRegistry::find(id); t && !t->renderTarget) {
      Entry& e = entries_[id];
      if (!e.texture) {
        e.texture = makeTexture();
        e.version = 0;
      }
      if (e.version != t->version) {
        if (const Image* image = TextureRegistry::pixels(id); image && !image->empty()) {
          glBindTexture(GL_TEXTURE_2D, e.texture);
          glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
          glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       image->pixels.data());
          e.version = t->version;
          e.width = image->width;
          e.height = image->height;
          // The graphics card holds the picture now; the registry may let its own copy go.
          TextureRegistry::uploaded(id);
        }
      }
      tex = e.texture;
    }
  }
  glBindTexture(GL_TEXTURE_2D, tex);
  bound_ = tex;
}

void GlTextureCache::collectReleased() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!isGlyphPageTexture(it->first) && !TextureRegistry::find(it->first)) {
      glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
