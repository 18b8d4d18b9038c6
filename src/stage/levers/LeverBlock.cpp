/*
 * Lowers a block at constant speed and, once the movement completes, retags the collider's object
 * as untagged.
 */
#include "stage/levers/LeverBlock.h"

#include <string>

#include "board/Constant.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

void LeverBlock::remapReferences(const engine::ReferenceMap& map) {
  LeverTarget::remapReferences(map);
  map.remap(blockCollider);
}

void LeverBlock::openPlane() {
  // The callback holds its own handle and tests it, because the collider may be gone when the
  // tween ends.
  engine::Handle<engine::Collider> collider = blockCollider;
  engine::tweens()
      .doMoveY(transform(), SUNK_Y, SINK_DURATION)
      .setEase(engine::Ease::Linear)
      .onComplete([collider] {
        if (collider) collider->gameObject().setTag(std::string(Constant::UNTAGGED));
      });
}
