#pragma once
// The application's one sound service. Short effects play through a fixed ring of effect voices,
// each taking the current effects volume when it starts; the scene music plays on its own voice and
// fades in and out with one volume tween at a time. The first service keeps living across scene
// changes; a later copy destroys itself at once.

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

/// The sound service; reached through `instance`.
class SoundManager : public engine::Component {
  ENGINE_COMPONENT(SoundManager)
 public:
  SoundManager() = default;
  /// Copies the configuration (clips, voices, music voice); the copy starts at voice 0 with no fade.
  SoundManager(const SoundManager& other);

  /// The live service, or nullptr. Others only read it.
  static inline SoundManager* instance = nullptr;

  /// The button click.
  engine::ClipRef buttonClick;
  /// A stage failed.
  engine::ClipRef levelLose;
  /// A stage won.
  engine::ClipRef levelWin;
  /// A lever pulled.
  engine::ClipRef leverSwitch;
  /// The hero starts a slide.
  engine::ClipRef heroSlide;
  /// Something falls into the water.
  engine::ClipRef waterSplash;
  /// A weapon picked up.
  engine::ClipRef weaponPickup;
  /// Collected currency flying to its counter.
  engine::ClipRef resourceCollectFlying;
  /// A popup opens.
  engine::ClipRef uiOpen;
  /// A popup closes.
  engine::ClipRef uiClose;

  /// The effect voices, used in turn; at least one.
  std::vector<engine::Handle<engine::AudioSource>> soundSources;
  /// The music voice.
  engine::Handle<engine::AudioSource> musicSource;
  /// The voice that plays the next effect.
  int soundSourceIndex = 0;

  /// Plays `clip` once on the next voice at the current effects volume; an empty clip is skipped
  /// and leaves the voice index where it is.
  void playClip(const engine::ClipRef& clip);
  /// Plays `buttonClick`.
  void playButtonClick() { playClip(buttonClick); }
  /// Plays `levelLose`.
  void playLevelLose() { playClip(levelLose); }
  /// Plays `levelWin`.
  void playLevelWin() { playClip(levelWin); }
  /// Plays `leverSwitch`.
  void playLeverSwitch() { playClip(leverSwitch); }
  /// Plays `heroSlide`.
  void playHeroSlide() { playClip(heroSlide); }
  /// Plays `waterSplash`.
  void playWaterSplash() { playClip(waterSplash); }
  /// Plays `weaponPickup`.
  void playWeaponPickup() { playClip(weaponPickup); }
  /// Plays `resourceCollectFlying`.
  void playResourceCollectFlying() { playClip(resourceCollectFlying); }
  /// Plays `uiOpen`.
  void playUIOpen() { playClip(uiOpen); }
  /// Plays `uiClose`.
  void playUIClose() { playClip(uiClose); }

  /// Sets the volume of every effect voice (sounds already playing follow at once).
  void setSoundVolume(float volume);
  /// Sets the volume of the music voice.
  void setMusicVolume(float volume);
  /// Stops any fade and starts `clip` from its beginning at the music volume; an empty clip is skipped.
  void playMusic(const engine::ClipRef& clip, bool loop);
  /// Drops the music to silence, then fades it up to the music volume over `duration` (linear);
  /// `onComplete` (when present) runs when the fade ends.
  void fadeInMusic(float duration, std::function<void()> onComplete);
  /// Fades the music down to silence over `duration` (linear); it keeps playing at volume 0.
  /// `onComplete` (when present) runs when the fade ends.
  void fadeOutMusic(float duration, std::function<void()> onComplete);
  /// Stops any fade and the music voice.
  void stopMusic();
  /// True while a music fade runs.
  bool isMusicFading() const { return musicFade_.isActive(); }

 protected:
  /// Becomes the service and survives scene changes, or destroys itself when a service exists.
  void awake() override;
#if defined(SLIDEBOUND_THREADS) && !SLIDEBOUND_THREADS
  /// Gives the sound rendering its slice of the frame: builds without threads render on this one.
  void update() override;
#endif
  /// Lets go of `instance` when this is the service.
  void onDestroy() override;
  /// Points the voices at their copies when the service is instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void killMusicFade();
  void fadeMusicTo(float volume, float duration, std::function<void()> onComplete);

  engine::Tween musicFade_;
};
