#include "shell/sound/GameSounds.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "shell/sound/SoundCatalogue.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundNames.h"

engine::SoundLibrary& GameSounds::library() {
  // Made at the mixer's rate so that no clip needs resampling.
  static engine::SoundLibrary lib(SoundCatalogue::entries(),
                                  engine::Mixer::current() ? engine::Mixer::current()->sampleRate() : 48000);
  return lib;
}

void GameSounds::startRendering() { library().startBackgroundRender(); }

engine::ClipRef GameSounds::clip(std::string_view name) {
  // A scene never waits for its sounds: what is not made yet comes as a pending clip, made first.
  return library().later(name);
}

bool GameSounds::pumpRendering() {
  if constexpr (engine::SoundLibrary::kBuildRendering == engine::SoundLibrary::Rendering::Pumped)
    return library().pump(PUMP_BUDGET_MS);
  return false;
}

void GameSounds::configure(SoundManager& service) {
  namespace s = sounds;
  service.buttonClick = clip(s::kButtonClick);
  service.levelLose = clip(s::kLevelLose);
  service.levelWin = clip(s::kLevelWin);
  service.leverSwitch = clip(s::kLeverSwitch);
  service.heroSlide = clip(s::kHeroSlide);
  service.waterSplash = clip(s::kWaterSplash);
  service.weaponPickup = clip(s::kWeaponPickup);
  service.resourceCollectFlying = clip(s::kCoinFlight);
  service.uiOpen = clip(s::kUiOpen);
  service.uiClose = clip(s::kUiClose);
}

SoundManager& GameSounds::createService(engine::World& world) {
  if (SoundManager::instance) return *SoundManager::instance;
  engine::GameObject& root = world.createObject("SoundManager");
  // The service is added inactive so that its voices exist before its creation step runs.
  root.setActive(false);
  auto& service = root.addComponent<SoundManager>();
  for (int i = 0; i < NUM_EFFECT_VOICES; ++i) {
    auto& voice =
        root.createChild("Effect voice " + std::to_string(i + 1)).addComponent<engine::AudioSource>();
    voice.setBus(engine::AudioBus::Effects);
    service.soundSources.emplace_back(&voice);
  }
  auto& music = root.createChild("Music").addComponent<engine::AudioSource>();
  music.setBus(engine::AudioBus::Music);
  service.musicSource.reset(&music);
  configure(service);
  root.setActive(true);
  return *SoundManager::instance;
}
