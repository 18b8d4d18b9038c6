#pragma once
// The visible and audible side of an enemy: it plays the enemy's animation states and sounds, and
// tells the enemy's logic when the decisive moment of an animation has come (the blow lands, the
// death is over). Each action's callback fires `callbackDelay` seconds after the action starts, on a
// timed sequence of the model: if the model's object is destroyed or deactivated first, it never
// fires.

#include <functional>
#include <string>

#include "cast/AnimationInfo.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "shell/sound/ActionSound.h"

/// Base of every enemy model; the enemy kinds with their own sound series derive from it.
class EnemyModel : public engine::Component {
  ENGINE_COMPONENT(EnemyModel)
 public:
  /// Plays the model's animation states (none: the model only records what it plays).
  engine::Handle<engine::Animator> animator;
  /// Standing still.
  AnimationInfo animIdle;
  /// The death; its callback removes the enemy.
  AnimationInfo animDie;
  /// Striking back after a sword blow; its callback defeats the hero.
  AnimationInfo animHitBack;
  /// The panic after an arrow; its callback starts the charge.
  AnimationInfo animPanic;
  /// The blow at the end of a charge; its callback defeats the hero.
  AnimationInfo animAttack;

  /// Played with the panic.
  ActionSound panicSound;
  /// Played with the hit back.
  ActionSound hitBackSound;
  /// Played with the attack at the end of a charge.
  ActionSound attackSound;
  /// Played with the death.
  ActionSound deadSound;

  /// Plays the idle animation.
  virtual void playAnimationIdle();
  /// Plays the death and its sound; `onComplete` when the death is over.
  virtual void playAnimationDie(std::function<void()> onComplete);
  /// Plays the hit back and its sound; `onHitBack` when the blow lands.
  virtual void playAnimationHitBack(std::function<void()> onHitBack);
  /// Plays the charge's attack and its sound; `onHit` when the blow lands.
  virtual void playAnimationAttack(std::function<void()> onHit);
  /// Plays the panic and its sound; `onComplete` when the panic is over.
  virtual void playAnimationPanic(std::function<void()> onComplete);

  /// Name of the animation state last started (empty before the first action).
  const std::string& playingState() const { return playingState_; }
  /// Animator speed set by the last action (1 before the first action).
  float playingSpeed() const { return playingSpeed_; }
  /// Number of actions started so far, so that a restarted state can be told from a held one.
  int playCount() const { return playCount_; }

 protected:
  /// Starts `animationInfo`'s state at once at its speed, and calls `callback` (when present)
  /// `callbackDelay` seconds later.
  void playAnimation(const AnimationInfo& animationInfo, std::function<void()> callback);
  /// Starts `source` `delay` seconds from now, on a sequence of the model: the sound is dropped
  /// with the model, as its source would be.
  void playLater(float delay, engine::Handle<engine::AudioSource> source);
  /// Points the animator at its copy when the model is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  /// Waits `delay` seconds of game time, then runs `callback`.
  static engine::Sequence callAfter(float delay, std::function<void()> callback);
  static engine::Sequence playAfter(float delay, engine::Handle<engine::AudioSource> source);

  std::string playingState_;
  float playingSpeed_ = 1;
  int playCount_ = 0;
};
