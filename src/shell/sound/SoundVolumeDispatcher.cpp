/*
 * Copies GameSetting::soundFx to one audio source, both on enabling and on each volume event.
 */
#include "shell/sound/SoundVolumeDispatcher.h"

#include "engine/core/GameObject.h"
#include "shell/events/EventRegister.h"
#include "shell/sound/GameSetting.h"

SoundVolumeDispatcher::SoundVolumeDispatcher(const SoundVolumeDispatcher& other)
    : engine::Component(other), EventListener<UpdateAudioVolumeEvent>(), audioSource(other.audioSource) {}

void SoundVolumeDispatcher::awake() {
  if (!audioSource) audioSource.reset(gameObject().getComponent<engine::AudioSource>());
}

void SoundVolumeDispatcher::onEnable() {
  // Changes made while disabled were not heard, so the stored volume is read afresh here.
  applyVolume();
  EventRegister::StartEventListener<UpdateAudioVolumeEvent>(*this);
}

void SoundVolumeDispatcher::onDisable() { EventRegister::StopEventListener<UpdateAudioVolumeEvent>(*this); }

// The event's content is not used, so the new volume must be in GameSetting before the event is
// sent.
void SoundVolumeDispatcher::OnEvent(UpdateAudioVolumeEvent) { applyVolume(); }

void SoundVolumeDispatcher::remapReferences(const engine::ReferenceMap& map) { map.remap(audioSource); }

void SoundVolumeDispatcher::applyVolume() {
  if (engine::AudioSource* source = audioSource.get()) source->setVolume(GameSetting::soundFx);
}
