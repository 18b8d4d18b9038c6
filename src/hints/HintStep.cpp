/*
 * Decides when one hint step is complete and fades its markers. awake gathers the sprites at alpha
 * 0, after which show and hide both go through fadeTo, which replaces a running fade with a new
 * one. The two checks only read state: one compares a swipe's target with the point the step
 * expects, the other tests the listed conditions against the hero and the enemies. Moving on to
 * the next step is left to HintController.
 */
#include "hints/HintStep.h"

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "shell/util/Extension.h"
#include "stage/Hero.h"
#include "stage/StageMap.h"

// The sprites are left out because the handles would point at the original's renderers; the copy's
// own awake collects its own.
HintStep::HintStep(const HintStep& other)
    : engine::Component(other),
      actionBefore(other.actionBefore),
      listActionAfter(other.listActionAfter),
      actionBeforeForwardVector(other.actionBeforeForwardVector) {}

engine::Vec3 HintStep::forwardVector(HintActionBefore::Forward forward) {
  switch (forward) {
    case HintActionBefore::Forward::Up:
      return {0, 0, 1};
    case HintActionBefore::Forward::Down:
      return {0, 0, -1};
    case HintActionBefore::Forward::Left:
      return {-1, 0, 0};
    case HintActionBefore::Forward::Right:
      return {1, 0, 0};
  }
  return {};
}

void HintStep::awake() {
  sprites.clear();
  for (engine::SpriteRenderer* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
    Corvel::Extension::setAlpha(*sprite, 0);
    sprites.emplace_back(sprite);
  }
  actionBeforeForwardVector = forwardVector(actionBefore.forward);
}

void HintStep::remapReferences(const engine::ReferenceMap& map) {
  for (HintActionAfter& after : listActionAfter) {
    map.remap(after.enemyToKill);
    map.remap(after.moveTarget);
  }
}

void HintStep::show() { fadeTo(1); }

void HintStep::hide() { fadeTo(0); }

void HintStep::fadeTo(float alpha) {
  for (const auto& handle : sprites) {
    engine::SpriteRenderer* sprite = handle.get();
    if (!sprite) continue;
    // A fade still running from the other direction gives way to this one.
    engine::tweens().killTweensOf(sprite);
    // The tween's callbacks hold a handle and not the raw pointer, so a sprite destroyed during
    // the fade is noticed and skipped.
    engine::Handle<engine::SpriteRenderer> target = handle;
    // The getter reads the sprite's present alpha, so a marker caught at 0.4 continues from there.
    // The sprite passed last is the key by which killTweensOf finds this tween.
    engine::tweens()
        .tweenFloat([target] { return target ? target->color.a : 0.0f; },
                    [target](float a) {
                      if (target) Corvel::Extension::setAlpha(*target, a);
                    },
                    alpha, FADE_DURATION, sprite)
        .setLink(gameObject());
  }
}

bool HintStep::checkCompletedBefore(HintActionBefore::Type actionType, engine::Vec3 targetPoint) const {
  if (actionType != actionBefore.type) return false;
  const Hero* hero = Hero::instance;
  if (!hero) return false;
  // The point is measured from where the hero stands now, so the check must run before the move
  // begins. From (10, 0, 5), Left with a distance of 5 expects (5, 0, 5).
  const engine::Vec3 expected =
      hero->transform().position() + actionBeforeForwardVector * actionBefore.distance;
  return StageMap::isSamePoint(expected, targetPoint);
}

bool HintStep::checkCompletedAfter() const {
  // Without this the loop would leave `completed` true, and a step meant to end by its swipe would
  // end after any action.
  if (listActionAfter.empty()) return false;
  bool completed = true;
  for (const HintActionAfter& after : listActionAfter) {
    switch (after.type) {
      case HintActionAfter::Type::KillEnemy:
        // An enemy whose object is gone has died; a condition that names no enemy changes nothing.
        if (const Enemy* enemy = after.enemyToKill.get()) completed = completed && !enemy->isAlive;
        break;
      case HintActionAfter::Type::Move: {
        const Hero* hero = Hero::instance;
        const engine::Transform* target = after.moveTarget.get();
        completed = completed && hero && target &&
                    StageMap::isSamePoint(hero->transform().position(), target->position());
        break;
      }
    }
  }
  return completed;
}
