#pragma once
// Draws a prepared RenderFrame with OpenGL ES 3.0: each camera's instanced mesh batches, then its
// transparent meshes and quad stream, then the interface overlay on top, all inside the canvas
// rectangle of the drawable (the bars around it are black).

#include <string>

#include "engine/platform/Letterbox.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderFrame.h"
#include "engine/sdl/GlMeshCache.h"
#include "engine/sdl/GlProgram.h"
#include "engine/sdl/GlTextureCache.h"

namespace engine {

class GlyphAtlas;

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Builds the programs and buffers; needs a current GL ES 3.0 context. False with `error` set
  /// when a program does not build.
  bool init(std::string& error);
  /// Draws `frame` into the canvas rectangle of a drawable `drawableW` x `drawableH` pixels; glyph
  /// pages come from `atlas` (nullptr when no text has been set).
  void draw(const RenderFrame& frame, const PixelRect& canvas, int drawableW, int drawableH,
            const GlyphAtlas* atlas);
  /// Reads the canvas rectangle of the frame just drawn, top row first.
  Image readPixels(const PixelRect& canvas) const;
  /// Draw calls and triangles of the last draw().
  int drawCalls() const { return drawCalls_; }
  /// Triangles of the last draw(), instances included.
  int triangles() const { return triangles_; }

 private:
  void drawCamera(const CameraPass& pass, const GlyphAtlas* atlas);
  void drawMeshBatches(const CameraPass& pass, const std::vector<MeshBatch>& batches,
                       const GlyphAtlas* atlas);
  void drawQuads(const CameraPass& pass, const GlyphAtlas* atlas);
  void drawOverlay(const OverlayPass& pass, const PixelRect& canvas, const GlyphAtlas* atlas);
  void ensureQuadIndices(int quads);

  GlProgram mesh_, quad_, overlay_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  unsigned instanceBuffer_ = 0;
  unsigned quadVao_ = 0, quadBuffer_ = 0, quadIndices_ = 0;
  int quadIndexCapacity_ = 0;
  unsigned overlayVao_ = 0, overlayBuffer_ = 0;
  int drawCalls_ = 0;
  int triangles_ = 0;
  long long frames_ = 0;
};

}  // namespace engine
