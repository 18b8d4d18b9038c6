#include "cast/heroes/HeroModel.h"

#include <utility>

#include "cast/heroes/Arrow.h"
#include "engine/core/World.h"

HeroModel::HeroModel(const HeroModel& other)
    : engine::Component(other),
      animator(other.animator),
      arrowHolderOnBow(other.arrowHolderOnBow),
      prefabArrow(other.prefabArrow),
      weaponSword(other.weaponSword),
      weaponBow(other.weaponBow),
      animIdle(other.animIdle),
      animAttackBow(other.animAttackBow),
      animAttackSword(other.animAttackSword),
      animDie(other.animDie),
      attackMeleeSound(other.attackMeleeSound),
      attackRangedSound(other.attackRangedSound),
      deadSound(other.deadSound),
      currentWeapon(other.currentWeapon) {}

void HeroModel::remapReferences(const engine::ReferenceMap& map) {
  map.remap(animator);
  map.remap(arrowHolderOnBow);
  map.remap(weaponSword);
  map.remap(weaponBow);
}

engine::Sequence HeroModel::callAfter(float delay, std::function<void()> callback) {
  co_await engine::waitSeconds(delay);
  callback();
}

void HeroModel::playAnimation(const AnimationInfo& animationInfo, std::function<void()> callback,
                              float normalizedTime) {
  if (engine::Animator* a = animator.get()) {
    a->setSpeed(animationInfo.speed);
    // A negative start keeps a state that is already playing where it is, as the default start does.
    if (normalizedTime < 0)
      a->play(animationInfo.name);
    else
      a->play(animationInfo.name, normalizedTime);
  }
  playingSpeed_ = animationInfo.speed;
  playingState_ = animationInfo.name;
  playingNormalizedTime_ = normalizedTime < 0 ? -1.0f : normalizedTime;
  ++playCount_;
  if (callback) startSequence(callAfter(animationInfo.callbackDelay, std::move(callback)));
}

void HeroModel::useWeapon(WeaponType weaponType) {
  for (const auto& object : weaponSword)
    if (object) object->setActive(weaponType == WeaponType::Sword);
  for (const auto& object : weaponBow)
    if (object) object->setActive(weaponType == WeaponType::Bow);
  currentWeapon = weaponType;
  playAnimationIdle();
}

void HeroModel::playAnimationIdle() { playAnimation(animIdle, nullptr, -1); }

void HeroModel::playAnimationAttackSword(std::function<void()> onHit) {
  playAnimation(animAttackSword, std::move(onHit), -1);
  attackMeleeSound.play(*this);
}

void HeroModel::playAnimationDie(std::function<void()> onComplete) {
  playAnimation(animDie, std::move(onComplete), -1);
  deadSound.play(*this);
}

void HeroModel::shootArrowToEnemy(engine::GameObject& enemy, engine::Vec3 forward,
                                  std::function<void()> onArrowHitEnemy,
                                  std::function<void()> onArrowHitWall) {
  Arrow* arrow = nullptr;
  if (const Arrow* prefab = prefabArrow.get()) {
    engine::Transform* holder = arrowHolderOnBow ? arrowHolderOnBow.get() : &transform();
    // Instantiated under the holder, the arrow keeps the template's local placement there.
    arrow = world()->instantiate(prefab->gameObject(), holder).getComponent<Arrow>();
  }
  arrowOnBow_.reset(arrow);
  // The launch checks both ends again: the enemy may be gone, and the arrow with the model.
  engine::Handle<Arrow> shot(arrow);
  engine::Handle<engine::GameObject> target(&enemy);
  auto launch = [this, shot, target, forward, onHit = std::move(onArrowHitEnemy),
                 onWall = std::move(onArrowHitWall)]() mutable {
    arrowOnBow_.reset();
    if (Arrow* a = shot.get()) {
      a->move(target.get(), forward, std::move(onHit), std::move(onWall));
    } else if (onHit) {
      // Without a projectile the shot counts as a hit, as a flight that runs out does.
      onHit();
    }
  };
  // The bow animation always starts over from its beginning.
  playAnimation(animAttackBow, std::move(launch), 0);
  attackRangedSound.play(*this);
}
