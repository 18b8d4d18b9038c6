// The built-in meshes: closed, outward-wound, unit normals, and the sizes the editor conventions
// promise.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

// Measures the built-in meshes by their vertices and triangles. Every row of the table at the
// suite's instantiation goes through two checks, its bounding box against the row's min and max,
// and its winding against the vertex normals. The plain tests then compare enclosed volumes with
// exact formulas, check the rounded box's surface, and check that equal requests share a mesh.
// Volume means something only for closed shapes, so Plane and Quad take no part in that.
struct Extent {
  PrimitiveType type;
  Vec3 min, max;
};

class PrimitiveShape : public ::testing::TestWithParam<Extent> {};

TEST_P(PrimitiveShape, HasItsConventionalSize) {
  const Extent& e = GetParam();
  MeshPtr m = primitiveMesh(e.type);
  ASSERT_TRUE(m);
  // The box starts inside out, so the first vertex replaces both ends on every axis.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : m->vertices)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], v.position[i]);
      hi[i] = std::max(hi[i], v.position[i]);
    }
  EXPECT_TRUE(nearlyEqual(lo, e.min, 1e-3f))
      << primitiveName(e.type) << " min " << lo.x << "," << lo.y << "," << lo.z;
  EXPECT_TRUE(nearlyEqual(hi, e.max, 1e-3f))
      << primitiveName(e.type) << " max " << hi.x << "," << hi.y << "," << hi.z;
  EXPECT_NEAR(m->radius, m->boundingRadius(), 1e-6f);
}

TEST_P(PrimitiveShape, TrianglesFaceOutwardWithUnitNormals) {
  MeshPtr m = primitiveMesh(GetParam().type);
  ASSERT_GT(m->triangleCount(), 0);
  ASSERT_EQ(m->indices.size() % 3, 0u);
  for (const MeshVertex& v : m->vertices) ASSERT_NEAR(v.normal.length(), 1.0f, 1e-3f);
  for (size_t t = 0; t < m->indices.size(); t += 3) {
    // Checked before the indices are used to read vertices just below.
    for (int k = 0; k < 3; ++k) ASSERT_LT(m->indices[t + k], m->vertices.size());
    const MeshVertex& a = m->vertices[m->indices[t]];
    const MeshVertex& b = m->vertices[m->indices[t + 1]];
    const MeshVertex& c = m->vertices[m->indices[t + 2]];
    // For (0,0,0), (1,0,0), (0,1,0) this gives (0,0,1); swapping the last two corners flips the
    // sign, which is how wrong winding shows.
    Vec3 face = cross(b.position - a.position, c.position - a.position);
    // On curved shapes the corner normals differ from the face's, so their sum stands for the
    // outward side. A triangle without area fails too, as its cross product is zero.
    ASSERT_GT(dot(face, a.normal + b.normal + c.normal), 0.0f)
        << primitiveName(GetParam().type) << " triangle " << t / 3;
  }
}

// Eight rows run through both TEST_P bodies make sixteen tests. Plane and Quad are flat, so one
// axis has equal min and max.
INSTANTIATE_TEST_SUITE_P(
    All, PrimitiveShape,
    ::testing::Values(Extent{PrimitiveType::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Extent{PrimitiveType::RoundedBox, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Extent{PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Extent{PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      Extent{PrimitiveType::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      Extent{PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      Extent{PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}},
                      Extent{PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}));

// The surface of a closed mesh encloses a volume: the divergence theorem gives it from the faces.
float enclosedVolume(const Mesh& m) {
  double v = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
         c = m.vertices[m.indices[t + 2]].position;
    // The signed volume of the tetrahedron from the origin to this triangle. In a unit box each of
    // the twelve triangles adds 1/12; one turned the wrong way subtracts it, leaving 5/6.
    v += dot(a, cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

// Tessellated curved shapes hold a little less than the exact solids (up to 5% at these
// counts); a face wound the wrong way would change the sum far more.
::testing::AssertionResult closeTo(float got, float exact) {
  // The tolerance scales with the exact value, which must be positive. A mesh wound inside out
  // gives a negative volume and fails.
  if (std::fabs(got - exact) <= 0.06f * exact) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " is not within 6% of " << exact;
}

TEST(Primitives, ClosedShapesEncloseTheirVolume) {
  const float r = 0.5f;
  EXPECT_TRUE(closeTo(enclosedVolume(*primitiveMesh(PrimitiveType::Box)), 1.0f));
  EXPECT_TRUE(closeTo(enclosedVolume(*primitiveMesh(PrimitiveType::Sphere)), 4.0f / 3 * kPi * r * r * r));
  EXPECT_TRUE(closeTo(enclosedVolume(*primitiveMesh(PrimitiveType::Cylinder)), kPi * r * r * 2));
  EXPECT_TRUE(closeTo(enclosedVolume(*primitiveMesh(PrimitiveType::Cone)), kPi * r * r / 3));
  // The capsule is 2 high with caps of radius 0.5, which leaves a cylinder of height 1 between two
  // half spheres.
  EXPECT_TRUE(closeTo(enclosedVolume(*primitiveMesh(PrimitiveType::Capsule)),
                      kPi * r * r + 4.0f / 3 * kPi * r * r * r));
  // A unit box with edges rounded by 0.2: inner box, six slabs, twelve quarter cylinders, one sphere.
  const float e = 0.2f, in = 1 - 2 * e;
  // 0.216 + 0.432 + 0.226 + 0.034 is about 0.908, so a box left sharp, with volume 1, would miss
  // the 6%.
  float exact = in * in * in + 6 * in * in * e + 12 * in * kPi * e * e / 4 + 4.0f / 3 * kPi * e * e * e;
  EXPECT_TRUE(closeTo(enclosedVolume(*roundedBoxMesh(0.2f)), exact));
}

TEST(Primitives, RoundedBoxCornersLieOnTheirSpheres) {
  Mesh m = buildRoundedBox(0.2f, 4);
  float inner = 0.3f;
  for (const MeshVertex& v : m.vertices) {
    // Clamping finds the nearest point of the inner box, half size 0.5 - 0.2 = 0.3. For (0.5, 0.1,
    // 0) that is (0.3, 0.1, 0), at distance 0.2, so flat faces obey the same rule as edges and
    // corners.
    Vec3 q{std::clamp(v.position.x, -inner, inner), std::clamp(v.position.y, -inner, inner),
           std::clamp(v.position.z, -inner, inner)};
    ASSERT_NEAR((v.position - q).length(), 0.2f, 1e-4f);
  }
}

TEST(Primitives, SharedMeshesAreMadeOnce) {
  EXPECT_EQ(primitiveMesh(PrimitiveType::Sphere), primitiveMesh(PrimitiveType::Sphere));
  // Compares the pointers, not the shapes: radii 0.0001 apart must lead to one shared mesh, while
  // 0.1 apart must not.
  EXPECT_EQ(roundedBoxMesh(0.2f), roundedBoxMesh(0.2001f));
  EXPECT_NE(roundedBoxMesh(0.2f), roundedBoxMesh(0.3f));
  // No rounding at all is a plain box of twelve triangles.
  EXPECT_EQ(roundedBoxMesh(0)->triangleCount(), 12);
  EXPECT_EQ(primitiveMesh(PrimitiveType::Box)->triangleCount(), 12);
}

}  // namespace
}  // namespace engine
