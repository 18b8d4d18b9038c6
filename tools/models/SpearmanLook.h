#pragma once
// Hero h6, the Spearman: a hoplite in a red tunic and bronze breastplate under a bronze
// helmet with a tall red crest, with a long spear and a round bronze shield, and a plain bow.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Spearman; static only.
class SpearmanLook {
 public:
  SpearmanLook() = delete;

  /// Adds the Spearman's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
