#pragma once
// Small pictures drawn in code at first use: the default particle dot, the star for star rows, the
// soft disc of blob shadows and a checker for textured samples.

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

class BuiltinTextures {
 public:
  /// A white dot fading out towards its rim.
  static TextureId softDot();
  /// A white five-pointed star with a soft edge.
  static TextureId star();
  /// A black disc whose opacity falls off smoothly from the centre.
  static TextureId shadowDisc();
  /// A two-tone checker board of 8 x 8 squares.
  static TextureId checker();

  /// The star picture at `size` pixels square (exposed for the window icon and tests).
  static Image drawStar(int size, Color fill, Color background);
};

}  // namespace engine
