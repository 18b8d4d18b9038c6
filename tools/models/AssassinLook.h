#pragma once
// Hero h2, the Assassin: a slim, stooping figure in a tall pointed plum hood with a mask and
// glowing eyes and a crimson sash, with two daggers held point down, and a short black bow.

#include "engine/core/GameObject.h"
#include "models/HeroOutfit.h"

/// Dresses the Assassin; static only.
class AssassinLook {
 public:
  AssassinLook() = delete;

  /// Adds the Assassin's body and gear under `root` and returns its weapon objects.
  static HeroOutfit dress(engine::GameObject& root);
};
