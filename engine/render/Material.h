#pragma once
// Surface settings of mesh renderers. Materials are shared by pointer: changing a shared material
// changes every renderer that uses it, which is how a whole board is recoloured at once.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// How a surface reacts to light.
enum class Shading {
  Lit,    // one directional light plus ambient
  Unlit,  // the colour as it is
};

/// How a surface looks.
struct Material {
  /// Base colour; alpha below 1 makes the surface transparent.
  Color color = Color::white();
  /// Lit or unlit.
  Shading shading = Shading::Lit;
  /// Draws the lit colour as its luminance (locked or disabled things).
  bool greyscale = false;
  /// Multiplies the colour; 0 is plain white.
  TextureId texture = 0;
  /// Extra light added to the lit colour, for surfaces that should glow a little.
  float emission = 0;

  /// True when the colour lets the background through (drawn after opaque surfaces, back to front).
  bool isTransparent() const { return color.a < 0.999f; }
};

/// A material shared between renderers.
using MaterialPtr = std::shared_ptr<Material>;

/// A new shared material.
MaterialPtr makeMaterial(Color color, Shading shading = Shading::Lit, bool greyscale = false);

}  // namespace engine
