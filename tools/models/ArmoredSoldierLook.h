#pragma once
// Hero h5, the Armored Soldier: a bulky knight in full steel plate with great round
// pauldrons and a closed helm with a blue plume, with a sword and a tall shield, and a steel crossbow.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Armored Soldier; static only.
class ArmoredSoldierLook {
 public:
  ArmoredSoldierLook() = delete;

  /// Adds the Armored Soldier's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
