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

  /// Whether large rounded or outlined rectangles are drawn as their edge ring and their uncut
  /// inside (on by default; the picture is the same either way, only cheaper to fill).
  void setShapeCutting(bool on) { cutShapes_ = on; }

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
  struct OverlayArea {
    Rect rect;
    int command;
    bool piece;  // one of the pieces a shape is cut into, which never overlap one another
  };
  struct OverlayPending {
    OverlayBatch batch;
    std::vector<OverlayVertex> vertices;
    std::vector<OverlayArea> areas;
    Rect bounds;  // of all areas
    int lastCommand = -1;
  };
  // Where the overlay's drawing state is the same for every triangle a quad adds.
  struct OverlayQuadStyle {
    std::uint32_t rgba;
    float radius, outline;
    std::uint32_t outlineRgba;
    int mode;
    bool clipped;
    ClipRect clip;
    int command;
  };
  void addOverlayQuad(const Vec2 corners[4], Vec2 uvMin, Vec2 uvMax, std::uint32_t rgba, const Rect& local,
                      float radius, float outline, std::uint32_t outlineRgba, int mode, TextureId texture,
                      bool clipped, const ClipRect& clip, int command);
  // Adds an untextured rounded or outlined rectangle as its edge ring and its inside (see
  // OverlayKind::ShapedInside); false, adding nothing, when cutting it would not pay.
  bool addShapedPieces(const Vec2 corners[4], const Rect& local, const OverlayQuadStyle& style);
  // The batch that triangles of `kind` covering `area` join, opened when none can take them.
  OverlayPending& overlayBatchFor(OverlayKind kind, TextureId texture, const Rect& area,
                                  const OverlayQuadStyle& style, bool piece);

  TextLayout* text_;
  std::vector<TextureId> shownTargets_;
  std::unordered_map<BatchKey, int, BatchKeyHash> batchIndex_;
  std::vector<PendingBatch> pending_;
  std::vector<TransparentMesh> transparent_;
  std::vector<QuadItem> items_;
  std::vector<QuadVertex> scratch_;
  std::vector<OverlayPending> overlayPending_;
  int overlayBatches_ = 0;  // of overlayPending_ in use this frame
  bool cutShapes_ = true;
  Mat4 view_;
  Vec3 cameraRight_, cameraUp_, cameraForward_, cameraPosition_;
};

}  // namespace engine
