#pragma once
// A large enemy. It stands on the corner shared by the four cells of its 2 x 2 block, so it charges
// along two lanes side by side, falls only when both cells of its front row lack ground, and turns
// along a world axis when the hero stands in one of its lanes.

#include "enemies/Enemy.h"
#include "engine/core/Transform.h"
#include "shell/util/Pair.h"

/// The boss variant of an enemy.
class EnemyBoss : public Enemy {
  ENGINE_COMPONENT(EnemyBoss)
 public:
  /// Half the width of the boss's block: how far each lane's centre lies to the side.
  static constexpr float HALF_BLOCK = 2.5f;
  /// Sideways distance within which the hero counts as standing in the boss's lanes.
  static constexpr float LANE_BAND = 3.0f;

  /// Faces along a world axis when the hero is roughly in line with the boss, else faces the hero;
  /// the turn takes 0.1 s and `onComplete` runs when it is done.
  void lookAtHero(engine::Transform& hero, std::function<void()> onComplete) override;
  /// Plans the charge along both lanes of the block.
  MovingMarkerData findTargetPointForMoving() override;

  /// The down-ray origins of the two cells of the block's front row with the boss `numCellSpace`
  /// cells ahead of `boss`: first its right-hand lane, then its left-hand one, at the probe height.
  static Corvel::Pair<engine::Vec3, engine::Vec3> calculateRaycastOriginPoints(const engine::Transform& boss,
                                                                               int numCellSpace);
};
