#pragma once
// Keeps a stand-alone audio source of a scene object at the stored effects volume: it applies the
// volume whenever it becomes enabled and again whenever the stored volumes change.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/events/EventListener.h"
#include "shell/events/UpdateAudioVolumeEvent.h"

/// Applies GameSetting::soundFx to one audio source.
class SoundVolumeDispatcher : public engine::Component, public EventListener<UpdateAudioVolumeEvent> {
  ENGINE_COMPONENT(SoundVolumeDispatcher)
 public:
  SoundVolumeDispatcher() = default;
  /// Copies the source reference; the copy is not subscribed.
  SoundVolumeDispatcher(const SoundVolumeDispatcher& other);

  /// The audio source kept at the effects volume; the one on the same object when left unset.
  engine::Handle<engine::AudioSource> audioSource;

  /// Re-reads the stored effects volume.
  void OnEvent(UpdateAudioVolumeEvent event) override;

 protected:
  /// Takes the audio source of its own object when none is set.
  void awake() override;
  /// Applies the effects volume and starts listening for volume changes.
  void onEnable() override;
  /// Stops listening.
  void onDisable() override;
  /// Points the source at its copy when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void applyVolume();
};
