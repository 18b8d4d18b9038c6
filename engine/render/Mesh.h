#pragma once
// Triangle meshes on the CPU side. The renderer uploads a mesh once and keeps it while the shared
// pointer lives; a mesh is not changed after it has been handed to a renderer.
//
// Winding: seen from outside, the cross product (b - a) x (c - a) of every triangle points along the
// outward normal (in the left-handed world this looks clockwise on screen).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One mesh vertex.
struct MeshVertex {
  Vec3 position;  // local space
  Vec3 normal;    // unit length
  Vec2 uv;        // (0, 0) top left of a texture
};

class Mesh {
 public:
  /// A short name for logs and tests.
  std::string name;
  /// The vertices.
  std::vector<MeshVertex> vertices;
  /// Three indices per triangle.
  std::vector<std::uint32_t> indices;

  /// Number of triangles.
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// Adds a vertex and returns its index.
  std::uint32_t addVertex(Vec3 position, Vec3 normal, Vec2 uv);
  /// Adds a triangle of existing vertices.
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Radius of an origin-centred sphere holding every vertex, set by computeBounds(); below 0 when
  /// unknown (the mesh is then never culled).
  float radius = -1;
  /// Radius of the smallest origin-centred sphere holding every vertex.
  float boundingRadius() const;
  /// Stores boundingRadius() in `radius`; call once the vertices are final.
  void computeBounds() { radius = boundingRadius(); }

  /// A version with fewer triangles, drawn instead while the mesh covers less than
  /// `coarseBelowPixels` on screen (its bounding sphere's diameter); it may have a coarser one of its
  /// own. nullptr: none.
  std::shared_ptr<const Mesh> coarse;
  float coarseBelowPixels = 0;
};

/// A mesh shared between renderers.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
