#pragma once
// Collects a world's renderers into a RenderFrame: the renderer's CPU work, kept apart from the
// graphics API so it runs (and is tested) headless. Storage is reused from frame to frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;
class World;
class TextLayout;

class FrameBuilder {
 public:
  /// A builder that sets text with `text` (nullptr: the shared system-font layout, made on first use).
  explicit FrameBuilder(TextLayout* text = nullptr) : text_(text) {}

  /// Fills `frame` with its overlays, what every enabled screen camera of `world` sees and, for each
  /// render texture an overlay image shows, what the camera drawing into it sees.
  void build(const World& world, RenderFrame& frame);
  /// Fills `pass` with what `camera` sees.
  void buildCamera(const World& world, const Camera& camera, CameraPass& pass);
  /// Fills `pass` with the world's interface overlays. Images of render textures that would leave no
  /// pixel on the canvas (wholly outside it or their clip) are left out.
  void buildOverlays(const World& world, OverlayPass& pass);
  /// The render textures the last buildOverlays() listed an image of.
  const std::vector<TextureId>& shownTargets() const { return shownTargets_; }

  /// The text layout in use (made on first call).
  TextLayout& text();
  /// The text layout when one is in use, else nullptr (its atlas pages are what glyph ids name).
  TextLayout* textIfUsed() const { return text_; }

 private:
  struct BatchKey {
    const Mesh* mesh;
    Shading shading;
    bool greyscale;
    TextureId texture;
    float emission;
    bool operator==(const BatchKey&) const = default;
  };
  struct BatchKeyHash {
    std::size_t operator()(const BatchKey& k) const;
  };
  struct PendingBatch {
    MeshBatch batch;
    std::vector<MeshInstance> instances;
  };
  struct QuadItem {
    int layer;
    int order;
    float depth;
    TextureId texture;
    BlendMode blend;
    bool greyscale;
    int firstVertex;  // into scratch_
    int quadCount;
  };
  struct TransparentMesh {
    float depth;
    MeshBatch batch;
    MeshInstance instance;
  };

  void collectMeshes(const World& world, const Camera& camera, CameraPass& pass);
  void collectQuads(const World& world, const Camera& camera, CameraPass& pass);
  void pushQuad(const Vec3 corners[4], Vec2 uvMin, Vec2 uvMax, Color color, QuadItem item,
                bool flipV = false);
  // An overlay batch being filled: its triangles, and the canvas areas they cover (one box per
  // drawing command) for telling whether later triangles may be drawn before it.
  struct OverlayPending {
    OverlayBatch batch;
    std::vector<OverlayVertex> vertices;
    std::vector<Rect> areas;
    Rect bounds;  // of all areas
    int lastCommand = -1;
  };
  void addOverlayQuad(const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, std::uint32_t rgba, const Rect& local,
                      float radius, float outline, std::uint32_t outlineRgba, int mode, TextureId texture,
                      bool clipped, const ClipRect& clip, int command);

  TextLayout* text_;
  std::vector<TextureId> shownTargets_;
  std::unordered_map<BatchKey, int, BatchKeyHash> batchIndex_;
  std::vector<PendingBatch> pending_;
  std::vector<TransparentMesh> transparent_;
  std::vector<QuadItem> items_;
  std::vector<QuadVertex> scratch_;
  std::vector<OverlayPending> overlayPending_;
  int overlayBatches_ = 0;  // of overlayPending_ in use this frame
  Mat4 view_;
  Vec3 cameraRight_, cameraUp_, cameraForward_, cameraPosition_;
};

}  // namespace engine
