#pragma once
// GL textures for the renderer's texture ids: registered pictures and glyph atlas pages, uploaded
// on first use and again when their version changes. Id 0 and unknown ids bind a white texel.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class GlyphAtlas;
struct AtlasPage;

class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  /// Creates the white texel; call with a current context.
  void init();
  /// Binds the texture for `id` to texture unit 0, uploading it when needed; glyph pages come from
  /// `atlas` (nullptr: they bind white).
  void bind(TextureId id, const GlyphAtlas* atlas);
  /// Makes `id` bind the GL texture `texture`, which the caller owns (0 forgets it): a render
  /// texture's colour buffer.
  void setExternal(TextureId id, unsigned texture);
  /// Drops textures whose pictures were released.
  void collectReleased();
  /// Number of live GL textures (the white one included).
  int size() const { return static_cast<int>(entries_.size()) + 1; }

 private:
  /// Texels expanded per band when a glyph page is uploaded.
  static constexpr int kStripTexels = 64 * 1024;

  /// Uploads a glyph page into the bound texture (making its storage first when `allocate`).
  void uploadCoverage(const AtlasPage& page, bool allocate);

  struct Entry {
    unsigned texture = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  unsigned white_ = 0;
  unsigned bound_ = 0;
  std::unordered_map<TextureId, Entry> entries_;
  std::unordered_map<TextureId, unsigned> external_;
};

}  // namespace engine
