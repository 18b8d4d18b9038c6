/*
 * Drives the opening from one elapsed time, which update() advances by the world clock's frame
 * step. Shake, lid flight and glow are computed afresh from that time, while two flags let the
 * sound and the open event fire once each. start() must run before the lid moves, because the
 * flight is an offset from the rest position noted there.
 */
#include "home/ChestOpenAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "shell/sound/GameSounds.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundNames.h"

void ChestOpenAnimator::start() {
  if (engine::Transform* l = lid.get()) lidRest_ = l->localPosition();
  if (engine::Transform* g = glow.get()) g->setLocalScale({0, 0, 1});
}

void ChestOpenAnimator::onChestOpen() {
  if (chestOpenEvent) chestOpenEvent();
}

void ChestOpenAnimator::playOpenChestSound() {
  SoundManager* sound = SoundManager::instance;
  if (!sound) return;
  if (!openChestSound) openChestSound = GameSounds::clip(sounds::kChestOpen);
  sound->playClip(openChestSound);
}

void ChestOpenAnimator::update() {
  elapsed_ += world()->clock().deltaTime;
  const float t = elapsed_;
  if (engine::Transform* b = body.get()) {
    // The shake grows until the lid goes, then the chest settles.
    const float strength =
        t < SHAKE_DURATION ? t / SHAKE_DURATION : std::max(0.0f, 1 - (t - SHAKE_DURATION) * 4);
    // At 0.45 s the strength is 0.5, so the swing stays within 3.5 degrees. After 0.9 s it fades
    // by 4 per second and is gone at 1.15 s, just as the lid stops.
    const float angle = std::sin(t * 38.0f) * SHAKE_DEGREES * strength;
    b->setLocalEulerAngles({0, 0, angle});
  }
  if (t >= SHAKE_DURATION) {
    if (!soundPlayed_) {
      soundPlayed_ = true;
      playOpenChestSound();
    }
    const float k = std::min(1.0f, (t - SHAKE_DURATION) / LID_DURATION);
    // Fast at first, then slowing: halfway through, k = 0.5 gives 0.75, which puts the lid 30
    // left, 90 up and turned by 21 degrees.
    const float ease = 1 - (1 - k) * (1 - k);
    if (engine::Transform* l = lid.get()) {
      l->setLocalPosition(lidRest_ + engine::Vec3{-40 * ease, 120 * ease, 0});
      l->setLocalEulerAngles({0, 0, 28 * ease});
    }
    if (engine::Transform* g = glow.get()) {
      // Once ease reaches 1 the glow keeps pulsing between 1.12 and 1.28, since update() goes on
      // after the chest is open.
      const float s = 1.2f * ease + 0.08f * std::sin(t * 6.0f) * ease;
      g->setLocalScale({s, s, 1});
      g->setLocalEulerAngles({0, 0, t * 40});
    }
  }
  if (t >= OPEN_MOMENT && !opened_) {
    // Set before the call, so isOpen() is already true inside the callback.
    opened_ = true;
    onChestOpen();
  }
}

void ChestOpenAnimator::remapReferences(const engine::ReferenceMap& map) {
  map.remap(body);
  map.remap(lid);
  map.remap(glow);
}
