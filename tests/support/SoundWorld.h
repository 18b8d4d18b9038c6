#pragma once
// A sound service for the sound tests: a mixer that outlives the world, a service with a chosen
// number of effect voices, and short test clips. Without a sound device no playback position moves,
// so every started sound stays listed on its voice.

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "shell/sound/GameSetting.h"
#include "shell/sound/SoundManager.h"

namespace soundtest {

/// A half-second sine tone called `name`.
inline engine::ClipRef tone(const std::string& name, float seconds = 0.5f) {
  std::vector<float> samples(static_cast<size_t>(48000 * seconds));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
  return engine::AudioClip::fromFloats(name, 48000, 1, samples);
}

/// The names of the clips a source is playing, main clip and one-shots.
inline std::vector<std::string> playing(const engine::AudioSource& source) {
  std::vector<std::string> names;
  for (const engine::VoiceInfo& v : source.voices()) names.push_back(v.clipName);
  return names;
}

/// Builds a service object called `name` with `voices` effect voices and a music voice.
inline SoundManager& makeService(engine::World& world, int voices, const std::string& name = "SoundManager") {
  engine::GameObject& root = world.createObject(name);
  root.setActive(false);
  auto& service = root.addComponent<SoundManager>();
  for (int i = 0; i < voices; ++i)
    service.soundSources.emplace_back(&root.addComponent<engine::AudioSource>());
  auto& music = root.addComponent<engine::AudioSource>();
  music.setBus(engine::AudioBus::Music);
  service.musicSource.reset(&music);
  root.setActive(true);
  return service;
}

/// A world with a mixer and the volume settings at their defaults.
class SoundWorld {
 public:
  SoundWorld() {
    GameSetting::soundFx = 1.0f;
    GameSetting::music = 1.0f;
  }
  engine::Mixer mixer;  // declared first: it outlives the world's audio sources
  engine::World world;
};

}  // namespace soundtest
