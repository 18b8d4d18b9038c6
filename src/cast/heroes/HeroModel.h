#pragma once
// The look of the hero: the model of the selected hero, created as a child of the hero when the
// hero starts. It shows the weapon the hero holds, plays the idle, attack and death animations and
// their sounds, and calls back at the decisive moment of an attack (the blow lands, the arrow leaves
// the bow). Callbacks and sounds run on timed sequences of the model, so they die with it: if the
// model's object is destroyed or deactivated first, they never fire.

#include <functional>
#include <string>
#include <vector>

#include "cast/AnimationInfo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "progress/WeaponType.h"
#include "shell/sound/ActionSound.h"

class Arrow;

/// Base of every hero model, on the root of the model's template.
class HeroModel : public engine::Component {
  ENGINE_COMPONENT(HeroModel)
 public:
  HeroModel() = default;
  /// Copies the configuration; the copy has played nothing yet.
  HeroModel(const HeroModel& other);

  /// Plays the model's animation states; a model without one still keeps every timing.
  engine::Handle<engine::Animator> animator;
  /// Where a new arrow rests on the bow until it is launched.
  engine::Handle<engine::Transform> arrowHolderOnBow;
  /// The projectile this hero shoots (an Arrow or a MagicProjectileScript) on its template's root.
  engine::Handle<const Arrow> prefabArrow;
  /// Shown while the sword is the hero's weapon.
  std::vector<engine::Handle<engine::GameObject>> weaponSword;
  /// Shown while the bow is the hero's weapon.
  std::vector<engine::Handle<engine::GameObject>> weaponBow;
  /// Standing still.
  AnimationInfo animIdle;
  /// The bow shot; its callback launches the arrow.
  AnimationInfo animAttackBow;
  /// The sword swing; its callback is the blow landing.
  AnimationInfo animAttackSword;
  /// The death.
  AnimationInfo animDie;
  /// Played with the sword swing.
  ActionSound attackMeleeSound;
  /// Played with the bow shot.
  ActionSound attackRangedSound;
  /// Played with the death.
  ActionSound deadSound;

  /// Shows the weapon's objects, hides the other weapon's, and plays the idle animation.
  virtual void useWeapon(WeaponType weaponType);
  /// Swings the sword and plays its sound; `onHit` when the blow lands.
  virtual void playAnimationAttackSword(std::function<void()> onHit);
  /// Plays the idle animation.
  virtual void playAnimationIdle();
  /// Plays the death and its sound; `onComplete` (when present) after the death's callback delay.
  virtual void playAnimationDie(std::function<void()> onComplete);
  /// Puts a new arrow on the bow and restarts the bow animation; at its callback the arrow flies at
  /// `enemy` along `forward` and reports through the two callbacks.
  void shootArrowToEnemy(engine::GameObject& enemy, engine::Vec3 forward,
                         std::function<void()> onArrowHitEnemy, std::function<void()> onArrowHitWall);

  /// The weapon the model shows.
  WeaponType shownWeapon() const { return currentWeapon; }
  /// Name of the animation state playing now (empty before the first animation).
  const std::string& playingState() const { return playingState_; }
  /// Animator speed set by the last animation (1 before the first).
  float playingSpeed() const { return playingSpeed_; }
  /// Start time of the last animation, 0..1, or -1 for the animator's default.
  float playingNormalizedTime() const { return playingNormalizedTime_; }
  /// Number of animations started so far, so that a restarted state can be told from a held one.
  int playCount() const { return playCount_; }
  /// The arrow resting on the bow, or nullptr (none yet, or it has been launched).
  Arrow* arrowOnBow() const { return arrowOnBow_.get(); }

 protected:
  /// Plays `animationInfo`'s state at its speed: from `normalizedTime` on layer 0, or with the
  /// animator's defaults when `normalizedTime` < 0. Calls `callback` (when present)
  /// `callbackDelay` seconds later.
  void playAnimation(const AnimationInfo& animationInfo, std::function<void()> callback,
                     float normalizedTime);
  /// Points the animator, the weapon objects and the arrow holder at their copies when the model is
  /// instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

  /// The weapon the model shows.
  WeaponType currentWeapon = WeaponType::Sword;

 private:
  static engine::Sequence callAfter(float delay, std::function<void()> callback);

  // What the model last asked for, kept apart from the animator so that the timings can be read
  // (and tested) without one.
  std::string playingState_;
  float playingSpeed_ = 1;
  float playingNormalizedTime_ = -1;
  int playCount_ = 0;
  engine::Handle<Arrow> arrowOnBow_;
};
