#pragma once
// Hero h3, the Witcher: a grey-bearded caster in a long green robe and a wide-brimmed pointed
// hat, with a silver sword, and a staff whose green crystal throws the magic bolt.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Witcher; static only.
class WitcherLook {
 public:
  WitcherLook() = delete;

  /// Adds the Witcher's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
