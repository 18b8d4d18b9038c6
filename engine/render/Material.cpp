/*
 * Builds a shared Material from three settings; texture and emission keep their defaults.
 */
#include "engine/render/Material.h"

namespace engine {

MaterialPtr makeMaterial(Color color, Shading shading, bool greyscale) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->shading = shading;
  m->greyscale = greyscale;
  return m;
}

}  // namespace engine
