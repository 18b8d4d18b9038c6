/*
 * Grows a mesh by appending vertices and index triples, and finds its radius by comparing squared
 * lengths, so one square root is enough; an empty mesh gives 0.
 */
#include "engine/render/Mesh.h"

namespace engine {

std::uint32_t Mesh::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  vertices.push_back({position, normal, uv});
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

float Mesh::boundingRadius() const {
  float r2 = 0;
  for (const MeshVertex& v : vertices) r2 = std::max(r2, v.position.lengthSquared());
  return std::sqrt(r2);
}

}  // namespace engine
