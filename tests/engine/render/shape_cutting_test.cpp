// Large rounded and outlined rectangles of the overlay are cut into the ring along their edge, which
// the shaped program smooths, and their inside, which needs no cutting: the pieces must tile the
// rectangle exactly, the inside must stay clear of the edge's smoothing and the outline, and an
// outline with no fill has no inside drawn at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Overlays.h"

namespace engine {
namespace {

class ShapeCuttingTest : public ::testing::Test {
 protected:
  OverlayPass build(bool cut = true) {
    Overlays::add(&world, &list);
    FrameBuilder builder;
    builder.setShapeCutting(cut);
    OverlayPass pass;
    builder.buildOverlays(world, pass);
    Overlays::remove(&list);
    return pass;
  }

  // The canvas area the triangles of batches of `kind` cover, counted with their sign ignored.
  static double areaOf(const OverlayPass& pass, OverlayKind kind) {
    double area = 0;
    for (const OverlayBatch& b : pass.batches) {
      if (b.kind != kind) continue;
      for (int v = b.firstVertex; v + 2 < b.firstVertex + b.vertexCount; v += 3) {
        const OverlayVertex& a = pass.vertices[static_cast<size_t>(v)];
        const OverlayVertex& p = pass.vertices[static_cast<size_t>(v) + 1];
        const OverlayVertex& q = pass.vertices[static_cast<size_t>(v) + 2];
        area += std::fabs((p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y)) * 0.5;
      }
    }
    return area;
  }

  static int batchesOf(const OverlayPass& pass, OverlayKind kind) {
    return static_cast<int>(std::count_if(pass.batches.begin(), pass.batches.end(),
                                          [kind](const OverlayBatch& b) { return b.kind == kind; }));
  }

  // The signed distance to the rounded rectangle a vertex describes, in the rectangle's units.
  static float distanceToEdge(const OverlayVertex& v) {
    float qx = std::fabs(v.localX) - v.halfW + v.radius, qy = std::fabs(v.localY) - v.halfH + v.radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - v.radius;
  }

  World world;
  DrawList list;
};

struct ShapeCase {
  const char* what;
  Rect rect;
  Affine2 transform;
  float radius, outline;
  Color fill;
};

// Sizes in canvas pixels; each inside is well over the size that pays for its own draw call.
const ShapeCase kShapes[] = {
    {"a wide panel", {0, 0, 900, 120}, Affine2{}, 40, 3, Color(0.2f, 0.05f, 0.08f, 0.6f)},
    {"a round button", {0, 0, 184, 184}, Affine2::translation({300, 400}), 92, 5, Color(0.1f, 0.4f, 0.9f)},
    {"a square-cornered outlined box", {10, 10, 300, 200}, Affine2{}, 0, 4, Color(0.9f, 0.9f, 0.2f)},
    {"a rounded box without outline", {0, 0, 400, 300}, Affine2{}, 6, 0, Color(0.3f, 0.8f, 0.3f, 0.5f)},
    {"a panel at half size",
     {0, 0, 600, 300},
     Affine2::translation({50, 60}) * Affine2::scaling({0.5f, 0.5f}),
     50,
     6,
     Color(1, 1, 1, 0.3f)},
    {"a panel at twice its size",
     {0, 0, 300, 100},
     Affine2::translation({10, 900}) * Affine2::scaling({2, 2}),
     30,
     2,
     Color(0.8f, 0.3f, 0.1f)},
};

TEST_F(ShapeCuttingTest, ALargeShapeIsItsEdgeRingAndItsInsideTilingTheRectangleExactly) {
  for (const ShapeCase& s : kShapes) {
    list.clear();
    list.addRect(s.rect, s.transform, s.fill, s.radius, s.outline, Color::white());
    OverlayPass pass = build();
    EXPECT_EQ(batchesOf(pass, OverlayKind::Shaped), 1) << s.what;
    EXPECT_EQ(batchesOf(pass, OverlayKind::ShapedInside), 1) << s.what;
    const Affine2& t = s.transform;
    const double rectangle = static_cast<double>(s.rect.w) * s.rect.h * std::fabs(t.a * t.d - t.b * t.c);
    const double ring = areaOf(pass, OverlayKind::Shaped), inside = areaOf(pass, OverlayKind::ShapedInside);
    // No gap and no overlap: the two pieces add up to the rectangle.
    EXPECT_NEAR(ring + inside, rectangle, rectangle * 1e-5) << s.what;
    EXPECT_GT(inside, rectangle * 0.3) << s.what;
    // The uncut rectangle is the same area in one quad of the shaped program.
    OverlayPass whole = build(false);
    ASSERT_EQ(whole.batches.size(), 1u) << s.what;
    EXPECT_EQ(whole.batches[0].kind, OverlayKind::Shaped);
    EXPECT_EQ(whole.batches[0].vertexCount, 6);
    EXPECT_NEAR(areaOf(whole, OverlayKind::Shaped), rectangle, rectangle * 1e-5) << s.what;
  }
}

TEST_F(ShapeCuttingTest, TheInsideKeepsClearOfTheOutlineAndTheSmoothedEdge) {
  for (const ShapeCase& s : kShapes) {
    list.clear();
    list.addRect(s.rect, s.transform, s.fill, s.radius, s.outline, Color::white());
    OverlayPass pass = build();
    // One pixel of the canvas in the rectangle's units, the widest way it can lie.
    const Affine2& t = s.transform;
    const float pixel = 1 / std::sqrt(std::min(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
    int checked = 0;
    for (const OverlayBatch& b : pass.batches) {
      if (b.kind != OverlayKind::ShapedInside) continue;
      for (int v = b.firstVertex; v < b.firstVertex + b.vertexCount; ++v) {
        const OverlayVertex& vx = pass.vertices[static_cast<size_t>(v)];
        // The inside is convex, so its corners being clear keeps all of it clear.
        EXPECT_LE(distanceToEdge(vx), -(s.outline + pixel)) << s.what;
        EXPECT_EQ(vx.outline, s.outline);
        EXPECT_EQ(vx.rgba, packColor(s.fill));
        ++checked;
      }
    }
    EXPECT_GE(checked, 6) << s.what;
  }
}

TEST_F(ShapeCuttingTest, AnOutlineWithoutFillDrawsOnlyItsRing) {
  Affine2 id;
  list.addRect({0, 0, 500, 400}, id, Color::clear(), 40, 5, Color::white());
  OverlayPass pass = build();
  ASSERT_EQ(pass.batches.size(), 1u);
  EXPECT_EQ(pass.batches[0].kind, OverlayKind::Shaped);
  const double ring = areaOf(pass, OverlayKind::Shaped);
  // The ring reaches in only as far as the corners' rounding and the outline need.
  EXPECT_LT(ring, 500.0 * 400 * 0.4);
  EXPECT_GT(ring, 2.0 * (500 + 400) * 5);
  // Even a small one: leaving out its inside saves pixels and costs no draw call.
  list.clear();
  list.addRect({0, 0, 40, 40}, id, Color::clear(), 4, 2, Color::white());
  OverlayPass small = build();
  EXPECT_LT(areaOf(small, OverlayKind::Shaped), 40.0 * 40);
}

TEST_F(ShapeCuttingTest, ShapesTooSmallTooThinTurnedOrOddlyScaledStayWhole) {
  // Small and thin ones would not pay for a draw call of their own; on turned ones, ones at a scale
  // that is not a power of two (a pulse) and ones off the half-pixel grid (sliding), the pieces
  // would not interpolate exactly as the whole.
  struct Case {
    const char* what;
    Rect rect;
    Affine2 transform;
  };
  const Case cases[] = {
      {"small", {0, 0, 40, 40}, Affine2{}},
      {"thin", {0, 100, 800, 6}, Affine2{}},
      {"turned", {-150, -100, 300, 200}, Affine2::translation({500, 500}) * Affine2::rotation(17)},
      {"in a pulse", {0, 0, 300, 200}, Affine2::translation({100, 100}) * Affine2::scaling({1.137f, 1.137f})},
      {"stretched", {0, 0, 300, 200}, Affine2::scaling({1, 1.5f})},
      {"sliding between pixels", {0, 0, 300, 200}, Affine2::translation({10.3f, 20.7f})},
  };
  for (const Case& c : cases) {
    list.clear();
    list.addRect(c.rect, c.transform, Color(0.2f, 0.4f, 0.6f), 3, 1, Color::white());
    OverlayPass pass = build();
    ASSERT_EQ(pass.batches.size(), 1u) << c.what;
    EXPECT_EQ(pass.batches[0].kind, OverlayKind::Shaped) << c.what;
    EXPECT_EQ(pass.batches[0].vertexCount, 6) << c.what;
  }
}

TEST_F(ShapeCuttingTest, ThePiecesOfOneShapeDoNotHoldBackOneAnother) {
  // Two buttons side by side, each a shadow and a body over it. A shape's ring and inside never
  // overlap, so neither keeps the other out of an earlier batch; one shape over another still waits.
  const Color shadows[] = {Color(0, 0, 0, 0.3f), Color(0, 0, 0, 0.4f)};
  const Color bodies[] = {Color(0.1f, 0.3f, 0.8f), Color(0.8f, 0.3f, 0.1f)};
  for (int i = 0; i < 2; ++i) {
    Affine2 t = Affine2::translation({static_cast<float>(i) * 400, 0});
    list.addRect({0, 0, 300, 200}, t, shadows[i], 30);
    list.addRect({0, 8, 300, 200}, t, bodies[i], 30);
  }
  OverlayPass pass = build();
  EXPECT_EQ(pass.batches.size(), 4u);  // cut into eight pieces
  EXPECT_EQ(batchesOf(pass, OverlayKind::ShapedInside), 2);
  // Vertices are stored in drawing order: every piece of a shadow goes before every piece of the
  // body over it.
  for (int i = 0; i < 2; ++i) {
    int lastShadow = -1, firstBody = static_cast<int>(pass.vertices.size());
    for (int v = 0; v < static_cast<int>(pass.vertices.size()); ++v) {
      std::uint32_t rgba = pass.vertices[static_cast<size_t>(v)].rgba;
      if (rgba == packColor(shadows[i])) lastShadow = v;
      if (rgba == packColor(bodies[i])) firstBody = std::min(firstBody, v);
    }
    EXPECT_GE(lastShadow, 0);
    EXPECT_LT(lastShadow, firstBody) << "button " << i;
  }
}

}  // namespace
}  // namespace engine
