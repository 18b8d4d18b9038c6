#pragma once
// What a hero's look hands back to the model: the objects shown with each weapon and the point
// where a new projectile rests before it is launched.

#include <vector>

#include "engine/core/GameObject.h"

/// The weapon objects of a dressed hero.
struct HeroOutfit {
  /// Shown while the sword is the hero's weapon.
  std::vector<engine::GameObject*> sword;
  /// Shown while the bow is the hero's weapon.
  std::vector<engine::GameObject*> bow;
  /// Where the projectile rests on the bow, crossbow or staff.
  engine::GameObject* arrowHolder = nullptr;
};
