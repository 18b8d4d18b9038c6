#pragma once
// Hero h1, the Swordman: a blue-tunicked soldier under a wide steel kettle helmet with a white
// badge on his chest, with a long straight sword, and a plain wooden bow shooting red-fletched
// arrows.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Swordman; static only.
class SwordmanLook {
 public:
  SwordmanLook() = delete;

  /// Adds the Swordman's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
