#pragma once
// Hero h4, the Butcher: a broad, bald man with a big belly, a black moustache and a
// blood-spattered white apron, swinging a square cleaver, and a heavy crossbow.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Butcher; static only.
class ButcherLook {
 public:
  ButcherLook() = delete;

  /// Adds the Butcher's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
