#pragma once
// An enemy as the stage meets it: the stars it stands against, whether it still lives, and what it
// does when the hero's blow or arrow reaches it or a trapdoor opens under it. Every enemy derives
// from it, so the hero and the levers fight enemies without knowing the enemies' own code.

#include <cstdint>
#include <functional>

#include "engine/core/Transform.h"
#include "stage/StaredObject.h"

/// The base of every enemy, as the hero and the levers see it.
class StageFoe : public StaredObject {
 public:
  /// The enemy's stars.
  std::int32_t level = 0;
  /// True from creation; false once the enemy has died or fallen.
  bool isAlive = true;

  /// Dies (the sword blow or arrow was strong enough).
  virtual void die() = 0;
  /// Falls into the water through an opened trapdoor.
  virtual void fallDown() = 0;
  /// Strikes back after a sword blow; `onHitBack(true)` when the blow lands.
  virtual void hitBack(std::function<void(bool)> onHitBack) = 0;
  /// Turns to face the hero; `onComplete` when turned.
  virtual void lookAtHero(engine::Transform& hero, std::function<void()> onComplete) = 0;
  /// Panics after an arrow it cannot stand; `onComplete` when the panic is over.
  virtual void panic(std::function<void()> onComplete) = 0;
  /// Charges the hero: `onHitBackHero(true)` when it strikes, `onHitBackHero(false)` when it stops
  /// short, `onDiedCallback()` when it runs off the board.
  virtual void moveTowardHeroToHitBack(engine::Transform& hero, std::function<void()> onDiedCallback,
                                       std::function<void(bool)> onHitBackHero) = 0;
};
