#pragma once
// Hero h8, the Prince: a young blond prince with a small gold circlet, a white doublet with a
// blue sash and a long red cape, fencing with a rapier, and an ivory bow with golden arrows.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Prince; static only.
class PrinceLook {
 public:
  PrinceLook() = delete;

  /// Adds the Prince's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
