/*
 * Aims and plans the charge of a boss that stands on a cell corner and so fills two lanes. The
 * turn comes first, because the lanes are laid out from the boss's facing. The plan then walks
 * ahead row by row, casting one ray down and one forward in each lane until something stops it.
 * Enemy::charge moves the boss to the resulting point, and endCharge reads the plan to choose
 * between a fall, a blow and a plain halt.
 */
#include "enemies/EnemyBoss.h"

#include <cmath>
#include <optional>
#include <utility>

#include "board/Constant.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "stage/StageMap.h"

namespace {

engine::GameObject* hitObject(const std::optional<engine::RaycastHit>& hit) {
  return hit && hit->collider ? &hit->collider->gameObject() : nullptr;
}

// A null object counts as untagged, so the result of a ray that met nothing can be passed straight
// in.
bool hasTag(const engine::GameObject* object, std::string_view tag) {
  return object && object->compareTag(tag);
}

}  // namespace

Corvel::Pair<engine::Vec3, engine::Vec3> EnemyBoss::calculateRaycastOriginPoints(
    const engine::Transform& boss, int numCellSpace) {
  const engine::Vec3 forward = boss.forward();
  const engine::Vec3 side = engine::cross(boss.up(), forward).normalized();
  // The extra half cell moves from the corner to the middle of a row. With cells of 5 units and
  // the boss at the origin facing +z, row 0 is probed at z 2.5 and row 1 at z 7.5, with the lanes
  // on either side in x.
  const engine::Vec3 centre =
      boss.position() + forward * (StageMap::CELL_SIZE * (static_cast<float>(numCellSpace) + 0.5f));
  return {engine::Vec3{centre.x + HALF_BLOCK * side.x, PROBE_HEIGHT, centre.z + HALF_BLOCK * side.z},
          engine::Vec3{centre.x - HALF_BLOCK * side.x, PROBE_HEIGHT, centre.z - HALF_BLOCK * side.z}};
}

void EnemyBoss::lookAtHero(engine::Transform& hero, std::function<void()> onComplete) {
  const engine::Vec3 h = hero.position();
  const engine::Vec3 b = transform().position();
  // Within a band the boss turns to a point one unit away along a world axis, which keeps its
  // lanes in line with the cells. A hero 2.5 aside in x and 20 ahead in z is faced along +z, not
  // at a slant. The x band is tested first, and a hero outside both bands is faced directly.
  engine::Vec3 point = h;
  // Standing on a cell corner, the boss has a hero in one of its lanes 2.5 units off its axis.
  if (std::fabs(h.x - b.x) < LANE_BAND)
    point = b + engine::Vec3{0, 0, h.z > b.z ? 1.0f : -1.0f};
  else if (std::fabs(h.z - b.z) < LANE_BAND)
    point = b + engine::Vec3{h.x > b.x ? 1.0f : -1.0f, 0, 0};
  turnToward(point, std::move(onComplete));
}

MovingMarkerData EnemyBoss::findTargetPointForMoving() {
  MovingMarkerData plan;
  plan.clearData();
  plan.targetPoint = transform().position();
  for (int n = 0; n < NUM_PROBES; ++n) {
    const engine::Vec3 origin = transform().position();
    const engine::Vec3 forward = transform().forward();
    const engine::Vec3 ahead = origin + forward * (StageMap::CELL_SIZE * static_cast<float>(n));
    const auto [first, second] = calculateRaycastOriginPoints(transform(), n);

    engine::GameObject* groundFirst = hitObject(engine::raycast(first, engine::Vec3::down(), PROBE_LENGTH));
    engine::GameObject* groundSecond = hitObject(engine::raycast(second, engine::Vec3::down(), PROBE_LENGTH));
    // Ground under one lane is enough to go on; with none under the front row the boss falls.
    if (!groundFirst && !groundSecond) {
      // The target lies past the last corner, over the empty row, so the boss runs out over the
      // gap before endCharge makes it fall.
      plan.targetPoint = ahead + forward * HALF_BLOCK;
      plan.isDeadStep = true;
      return plan;
    }
    // The hero is tested before walls, so a hero in one lane is struck even when a wall blocks the
    // other. The target point keeps its value from the row before.
    if (hasTag(groundFirst, Constant::TAG_HERO) || hasTag(groundSecond, Constant::TAG_HERO)) {
      plan.targetObject.reset(hasTag(groundFirst, Constant::TAG_HERO) ? groundFirst : groundSecond);
      return plan;
    }
    if (hasTag(groundFirst, Constant::TAG_WALL) || hasTag(groundSecond, Constant::TAG_WALL)) {
      plan.targetObject.reset(groundFirst ? groundFirst : groundSecond);
      return plan;
    }

    // At this corner the boss's front half rests on row n, just found passable. A wall filling row
    // 3 thus halts it at corner 2, which is 10 units ahead with cells of 5.
    plan.targetPoint = ahead;
    const engine::Vec3 edgeFirstFrom{first.x, EDGE_PROBE_HEIGHT, first.z};
    const engine::Vec3 edgeSecondFrom{second.x, EDGE_PROBE_HEIGHT, second.z};
    engine::GameObject* edgeFirst = hitObject(engine::raycast(edgeFirstFrom, forward, EDGE_PROBE_LENGTH));
    engine::GameObject* edgeSecond = hitObject(engine::raycast(edgeSecondFrom, forward, EDGE_PROBE_LENGTH));
    // Unlike an ordinary enemy, the boss's edge rays stop on the hero too, the hero first.
    for (engine::GameObject* stopper : {edgeFirst, edgeSecond}) {
      if (hasTag(stopper, Constant::TAG_HERO)) {
        plan.targetObject.reset(stopper);
        return plan;
      }
    }
    for (engine::GameObject* stopper : {edgeFirst, edgeSecond}) {
      if (hasTag(stopper, Constant::TAG_WALL)) {
        plan.targetObject.reset(stopper);
        return plan;
      }
    }
  }
  // No row stopped the charge: the target is NUM_PROBES - 1 cells ahead and has no object, which
  // endCharge reports as a miss.
  return plan;
}
