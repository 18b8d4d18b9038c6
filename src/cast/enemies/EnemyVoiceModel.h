#pragma once
// An enemy model whose blows are one voice on its own audio source, heard in a timed series over
// the blows of its hit back and of its attack: the first burst a set time into the action, the
// others at fixed gaps after it, each applying the same call to the voice.

#include <functional>
#include <span>

#include "cast/enemies/EnemyModel.h"
#include "cast/enemies/SoundStep.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

/// Base of the enemy models that voice their blows on one source.
class EnemyVoiceModel : public EnemyModel {
 public:
  /// The voice of its blows.
  engine::Handle<engine::AudioSource> attackSoundOvr;

  /// The timing of a kind's voice.
  struct VoiceTiming {
    /// Seconds from the start of the hit back to the first burst.
    float hitBackFirst = 0;
    /// Seconds from the start of the attack to the first burst.
    float attackFirst = 0;
    /// Seconds between one burst and the next, after the first.
    std::span<const float> gaps;
    /// What each burst after the first does to the voice (the first always plays it).
    SoundCall repeat = SoundCall::RestartAndPlay;
  };

  /// Plays the hit back and its series of bursts from `voiceTiming().hitBackFirst`.
  void playAnimationHitBack(std::function<void()> onHitBack) override;
  /// Plays the attack and its series of bursts from `voiceTiming().attackFirst`.
  void playAnimationAttack(std::function<void()> onHit) override;

 protected:
  /// The kind's timing of its voice.
  virtual const VoiceTiming& voiceTiming() const = 0;
  /// Points the model's audio sources at their copies when the model is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void playVoice(float first) const;
};
