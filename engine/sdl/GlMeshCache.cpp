/*
 * Uploads each mesh to GL buffers once and hands the same buffers out for later draws. Entries are
 * keyed by the mesh's address but hold only a weak pointer, so the cache does not keep a mesh
 * alive and can tell when one has died. get() replaces a stale entry it meets, and collectUnused()
 * sweeps out the rest. A GL context must be current for all of it, destruction included.
 */
#include "engine/sdl/GlMeshCache.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

GlMeshCache::~GlMeshCache() {
  for (auto& [key, e] : entries_) release(e.gl);
}

void GlMeshCache::release(Uploaded& u) {
  glDeleteVertexArrays(1, &u.vao);
  glDeleteBuffers(1, &u.vertexBuffer);
  glDeleteBuffers(1, &u.indexBuffer);
  u = {};
}

const GlMeshCache::Uploaded& GlMeshCache::get(const MeshPtr& mesh) {
  auto it = entries_.find(mesh.get());
  // The same address may now hold a different mesh: the old one has died.
  if (it != entries_.end() && it->second.mesh.lock() == mesh) return it->second.gl;
  if (it != entries_.end()) {
    // The stale entry has to go first: emplace() below does not overwrite an existing key and
    // would return the old buffers.
    release(it->second.gl);
    entries_.erase(it);
  }
  Entry e;
  e.mesh = mesh;
  glGenVertexArrays(1, &e.gl.vao);
  // The vertex array must be bound before the rest, as it records the index buffer binding and the
  // attribute layout set below.
  glBindVertexArray(e.gl.vao);
  glGenBuffers(1, &e.gl.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, e.gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
               mesh->vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &e.gl.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // The instance attributes 3..7 are enabled here and pointed at the instance buffer per draw.
  for (GLuint a = 3; a <= 7; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  e.gl.indexCount = static_cast<int>(mesh->indices.size());
  auto [pos, inserted] = entries_.emplace(mesh.get(), std::move(e));
  (void)inserted;
  // References into an unordered_map survive rehashing, so this one holds until the entry itself
  // is erased.
  return pos->second.gl;
}

void GlMeshCache::collectUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second.gl);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
