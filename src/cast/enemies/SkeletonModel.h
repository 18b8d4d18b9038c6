#pragma once
// The skeleton's model: two slashes, each with its own rattle on its own audio source, and a
// second death sound, the clatter of its bones, 1.35 s into its death.

#include <functional>

#include "cast/enemies/EnemyModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// The model of the skeleton kind.
class SkeletonModel : public EnemyModel {
  ENGINE_COMPONENT(SkeletonModel)
 public:
  /// The rattle of its first slash.
  engine::Handle<engine::AudioSource> attack1SoundOvr;
  /// The rattle of its second slash.
  engine::Handle<engine::AudioSource> attack2SoundOvr;
  /// The clatter of its bones falling apart, after the death sound.
  engine::Handle<engine::AudioSource> deadSoundExt;

  /// Seconds from the start of the death to the clatter.
  static constexpr float DEAD_SOUND_EXT_DELAY = 1.35f;

  /// Slashes twice; the first rattle at 1.0 s, the second 0.35 s later.
  void playAnimationHitBack(std::function<void()> onHitBack) override;
  /// Slashes twice; the first rattle at 0.5 s, the second 0.35 s later.
  void playAnimationAttack(std::function<void()> onHit) override;
  /// Dies as every enemy does (animation, callback, death sound), then starts `deadSoundExt`
  /// DEAD_SOUND_EXT_DELAY seconds later.
  void playAnimationDie(std::function<void()> onComplete) override;

 protected:
  /// Points the model's audio sources at their copies when the model is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
