#pragma once
// Hero h7, the Royal Witcher: an old king-mage in a purple robe and a purple cape with
// an ermine collar, a tall golden crown and a long white beard, with a golden blade, and a gold staff
// whose violet orb throws the magic bolt.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Royal Witcher; static only.
class RoyalWitcherLook {
 public:
  RoyalWitcherLook() = delete;

  /// Adds the Royal Witcher's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
