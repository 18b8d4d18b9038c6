#pragma once
// The GLSL ES 3.00 sources of the renderer's three programs: instanced meshes, world quads and the
// interface overlay.

namespace engine::shaders {

/// Instanced meshes: per-instance model matrix and colour; lit, unlit and greyscale surfaces.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// Textured, coloured quads in world space (sprites, billboards, particles, shadows, world text).
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
/// Interface triangles in canvas pixels with rounded corners and outlines cut per pixel.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::shaders
