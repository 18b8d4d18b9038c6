#pragma once
// The GLSL ES 3.00 sources of the renderer's programs: instanced meshes, world quads and the
// interface overlay. Sources are bodies without the version line; source() completes them with the
// defines that pick a variant.

#include <string>
#include <string_view>

namespace engine::shaders {

/// The complete source of `body` with the version line and `defines` (lines of `#define NAME`).
std::string source(const char* body, std::string_view defines = {});

/// Instanced meshes: per-instance model matrix and colour; lit, unlit and greyscale surfaces.
/// TEXTURED adds the texture lookup.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
/// Textured, coloured quads in world space (sprites, billboards, particles, shadows, world text).
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
/// Interface triangles in canvas pixels. SHAPE cuts rounded corners and outlines per pixel, TEXTURED
/// multiplies in the bound texture; without either they are plain colour.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::shaders
