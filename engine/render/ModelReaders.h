#pragma once
// The model file readers and writers of the renderer's components:
//
//   { "type": "MeshRenderer", "mesh": "sphere", "color": "#ffc107" }
//   { "type": "MeshRenderer", "mesh": "roundedBox", "radius": 0.3, "color": ["#a6dcff", 0.82],
//     "shading": "unlit", "greyscale": false, "emission": 0, "texture": "name" }
//   { "type": "BlobShadow", "radius": 1.6, "opacity": 0.4, "groundHeight": 0, "fadeHeight": 6 }
//
// A mesh is one of the primitives ("box", "sphere", "cylinder", "cone", "capsule", "plane", "quad")
// or a rounded box of a radius in 0..0.5 (hundredths). A material is written by value; renderers
// read with identical materials share one, so that they still batch as the built ones did. A
// renderer without material settings has none (plain white, lit). Textures are named through
// registerTexture().

#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class ModelReaders {
 public:
  ModelReaders() = delete;

  /// Registers the readers and writers of MeshRenderer and BlobShadow with ModelFile (again is harmless).
  static void registerAll();
  /// Names a texture for the "texture" setting of mesh renderers.
  static void registerTexture(std::string name, TextureId texture);
  /// Number of distinct materials read so far and still in use (identical ones count once).
  static int liveMaterialCount();
};

}  // namespace engine
