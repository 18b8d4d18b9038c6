#pragma once
// The werewolf's model: a flurry of four claw strikes with a snarl on its own audio source, and a
// second death sound, a dying howl, 1.15 s into its death.

#include <functional>

#include "cast/enemies/EnemyVoiceModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// The model of the werewolf kind.
class WerewolfModel : public EnemyVoiceModel {
  ENGINE_COMPONENT(WerewolfModel)
 public:
  /// The dying howl, after the death sound.
  engine::Handle<engine::AudioSource> deadSoundExt;

  /// Seconds from the start of the death to the howl.
  static constexpr float DEAD_SOUND_EXT_DELAY = 1.15f;

  /// Dies as every enemy does (animation, callback, death sound), then starts `deadSoundExt`
  /// DEAD_SOUND_EXT_DELAY seconds later.
  void playAnimationDie(std::function<void()> onComplete) override;

 protected:
  /// Claws four times; a snarl at 0.65 s into a hit back or 0.15 s into an attack, then 0.5,
  /// 0.48 and 0.45 s apart.
  const VoiceTiming& voiceTiming() const override;
  /// Points the model's audio sources at their copies when the model is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
