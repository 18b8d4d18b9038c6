#pragma once
// What one frame draws, prepared on the CPU without any graphics API: per camera, instanced mesh
// batches, transparent meshes in back-to-front order and a sorted stream of textured quads (sprites,
// billboards, particles, shadows, world text); then the interface overlay as 2D triangles in canvas
// pixels. A back end only uploads these arrays and issues one draw per batch.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Per-instance data of an instanced mesh draw (column-major model matrix and colour).
struct MeshInstance {
  float model[16];  // local to world
  float color[4];   // r, g, b, a
};

/// Mesh instances drawn in one call.
struct MeshBatch {
  MeshPtr mesh;                    // the mesh every instance draws
  Shading shading = Shading::Lit;  // the surface settings they share
  bool greyscale = false;
  TextureId texture = 0;
  float emission = 0;
  int firstInstance = 0;  // into CameraPass::instances
  int instanceCount = 0;
};

/// A vertex of the quad stream.
struct QuadVertex {
  float x, y, z;       // world space
  float u, v;          // texture coordinates
  std::uint32_t rgba;  // bytes r, g, b, a in memory order
};

/// How quads mix with what is behind them.
enum class BlendMode : std::uint8_t { Alpha, Additive };

/// Consecutive quads drawn in one call (4 vertices each).
struct QuadBatch {
  TextureId texture = 0;               // the picture all its quads use
  BlendMode blend = BlendMode::Alpha;  // how they mix with what is behind
  bool greyscale = false;              // drawn as luminance
  int firstQuad = 0;                   // into CameraPass::quadVertices, four vertices each
  int quadCount = 0;
};

/// Everything one camera draws.
struct CameraPass {
  Mat4 viewProjection;   // world to clip space
  Vec3 cameraPosition;   // world space
  Color background;      // the clear colour (its alpha counts in a render texture)
  TextureId target = 0;  // the render texture drawn into (0: the screen)
  int targetWidth = 0;   // its size in pixels
  int targetHeight = 0;
  bool clearColor = true;  // false: keep what earlier cameras drew
  Vec3 lightDirection;     // towards where the light shines (world space)
  Color lightColor;        // colour times intensity
  Color ambient;
  std::vector<MeshInstance> instances;   // every batch's instances, one after another
  std::vector<MeshBatch> opaque;         // in no particular order
  std::vector<MeshBatch> transparent;    // back to front
  std::vector<QuadVertex> quadVertices;  // sorted for drawing
  std::vector<QuadBatch> quads;          // in drawing order
};

/// A vertex of the interface overlay. The shape fields describe the rounded rectangle the vertex
/// belongs to, in that rectangle's own units, so the fragment stage can cut corners and outlines.
struct OverlayVertex {
  float x, y;                 // canvas pixels
  float u, v;                 // texture coordinates
  std::uint32_t rgba;         // fill colour
  float localX, localY;       // position relative to the rectangle's centre
  float halfW, halfH;         // half the rectangle's size
  float radius;               // corner radius
  float outline;              // outline width (0: none)
  std::uint32_t outlineRgba;  // outline colour
  float mode;                 // OverlayMode bits
};

/// Bits of OverlayVertex::mode.
namespace OverlayMode {
inline constexpr int Shape = 1;       // cut to the rounded rectangle and draw its outline
inline constexpr int Greyscale = 2;   // draw the luminance
inline constexpr int Untextured = 4;  // ignore the bound texture
}  // namespace OverlayMode

/// A scissor rectangle in canvas pixels (x, y bottom left).
struct ClipRect {
  int x = 0, y = 0, w = 0, h = 0;  // pixels
  bool operator==(const ClipRect&) const = default;
};

/// The work an overlay batch's pixels need, which picks the program that draws it.
enum class OverlayKind : std::uint8_t {
  Flat,            // plain colour
  Textured,        // colour times a picture (text, square images)
  Shaped,          // rounded corners or an outline cut per pixel, no picture
  ShapedTextured,  // both (rounded images)
  ShapedInside     // the inside of a Shaped rectangle, clear of its edge and outline: nothing to cut
};

/// The kind a vertex of OverlayMode bits `mode` needs.
constexpr OverlayKind overlayKindOf(int mode) {
  bool shaped = (mode & OverlayMode::Shape) != 0, textured = (mode & OverlayMode::Untextured) == 0;
  return shaped ? (textured ? OverlayKind::ShapedTextured : OverlayKind::Shaped)
                : (textured ? OverlayKind::Textured : OverlayKind::Flat);
}

/// Overlay triangles drawn in one call (vertices in threes), all of one kind.
struct OverlayBatch {
  OverlayKind kind = OverlayKind::Flat;
  TextureId texture = 0;  // the picture its triangles use (0 for the untextured kinds)
  bool clipped = false;   // whether `clip` applies
  ClipRect clip;
  int firstVertex = 0;  // into OverlayPass::vertices
  int vertexCount = 0;
};

/// The interface layer's part of the frame. Triangles may be drawn in another order than they were
/// listed in, but only where they do not overlap, so the picture is the same.
struct OverlayPass {
  std::vector<OverlayVertex> vertices;  // triangles, three vertices each
  std::vector<OverlayBatch> batches;    // in drawing order
};

/// The whole frame.
struct RenderFrame {
  Vec2 canvasSize;                  // pixels of the canvas area
  std::vector<CameraPass> targets;  // into render textures shown this frame, drawn before all else
  std::vector<CameraPass> cameras;  // onto the screen, by increasing camera depth
  OverlayPass overlay;              // drawn over every camera

  /// The number of draw calls the frame takes (one per batch).
  int drawCalls() const;
};

/// Packs a colour as four bytes r, g, b, a in memory order.
std::uint32_t packColor(Color c);

}  // namespace engine
