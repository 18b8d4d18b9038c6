#pragma once
// Draws a prepared RenderFrame with OpenGL ES 3.0: first the passes into render textures (each a
// framebuffer object with a colour texture and a depth buffer), then each screen camera's instanced
// mesh batches, transparent meshes and quad stream, then the interface overlay on top, all inside
// the canvas rectangle of the drawable (the bars around it are black).

#include <string>
#include <unordered_map>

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
  /// Framebuffer objects alive for render textures.
  int renderTargets() const { return static_cast<int>(targets_.size()); }

 private:
  // A mesh program and where its uniforms are; `pass` is the camera pass its per-pass uniforms were
  // last set for.
  struct MeshProgram {
    GlProgram program;
    int viewProjection = -1, lightDirection = -1, lightColor = -1, ambient = -1;
    int lit = -1, greyscale = -1, emission = -1;
    long long pass = -1;
  };
  // An overlay program; `frame` is the frame its canvas size was last set for.
  struct OverlayProgram {
    GlProgram program;
    int canvas = -1;
    long long frame = -1;
  };

  bool buildMeshProgram(MeshProgram& p, const char* name, const char* defines, std::string& error);
  void drawCamera(const CameraPass& pass, const GlyphAtlas* atlas);
  void useMeshProgram(MeshProgram& p, const CameraPass& pass);
  void drawMeshBatches(const CameraPass& pass, const std::vector<MeshBatch>& batches,
                       const GlyphAtlas* atlas);
  void drawQuads(const CameraPass& pass, const GlyphAtlas* atlas);
  void drawOverlay(const OverlayPass& pass, const PixelRect& canvas, const GlyphAtlas* atlas);
  void ensureQuadIndices(int quads);
  // A render texture on the card: the framebuffer, its colour texture and depth buffer.
  struct Target {
    unsigned framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
  };
  bool bindTarget(const CameraPass& pass);
  void deleteTarget(TextureId id, Target& t);
  void collectTargets();

  MeshProgram meshPlain_, meshTextured_;
  const MeshProgram* meshInUse_ = nullptr;
  GlProgram quad_;
  static constexpr int kOverlayKinds = 5;
  OverlayProgram overlays_[kOverlayKinds];  // by OverlayKind
  long long passes_ = 0;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  std::unordered_map<TextureId, Target> targets_;
  unsigned instanceBuffer_ = 0;
  unsigned quadVao_ = 0, quadBuffer_ = 0, quadIndices_ = 0;
  int quadIndexCapacity_ = 0;
  unsigned overlayVao_ = 0, overlayBuffer_ = 0;
  int drawCalls_ = 0;
  int triangles_ = 0;
  long long frames_ = 0;
};

}  // namespace engine
