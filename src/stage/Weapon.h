#pragma once
// A weapon pickup on the board. The hero picks it up at the end of a move onto its cell: the hero's
// stars grow by `stars`, `weaponType` is added and selected, and the pickup's object (with its star
// row) is destroyed.

#include <cstdint>

#include "progress/WeaponType.h"
#include "stage/StaredObject.h"

/// A pickup that adds stars and gives a weapon.
class Weapon : public StaredObject {
  ENGINE_COMPONENT(Weapon)
 public:
  /// Stars that the pickup adds to the hero's.
  std::int32_t stars = 0;
  /// Weapon that the pickup gives.
  WeaponType weaponType = WeaponType::Sword;

 protected:
  /// Shows the pickup's stars as soon as it exists.
  void awake() override;
};
