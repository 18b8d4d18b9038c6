#pragma once
// GL buffers for meshes, made when a mesh is first drawn and dropped once nothing else holds the
// mesh any more.

#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

class GlMeshCache {
 public:
  /// The uploaded form of a mesh: a vertex array with the mesh's attributes bound at 0..2.
  struct Uploaded {
    unsigned vao = 0;           // vertex array with the mesh's attributes
    unsigned vertexBuffer = 0;  // the vertices
    unsigned indexBuffer = 0;   // the triangles
    int indexCount = 0;         // three per triangle
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  /// The buffers of `mesh`, uploading it on first use.
  const Uploaded& get(const MeshPtr& mesh);
  /// Frees the buffers of meshes that only this cache still holds.
  void collectUnused();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    Uploaded gl;
  };
  static void release(Uploaded& u);
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
