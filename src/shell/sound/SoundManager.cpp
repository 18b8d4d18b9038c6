/*
 * Plays effects over a ring of voices and music on a single voice, taking the volumes from
 * GameSetting as each starts. Voices are held by handles and looked up at each use, so a destroyed
 * one is skipped. Starting, stopping or fading music first ends the old fade through
 * killMusicFade(), because a tween left running would write over the new volume. For the same
 * reason playMusic() has to come before fadeInMusic(): the other way round it would cancel the
 * fade.
 */
#include "shell/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Persistent.h"
#include "engine/tween/TweenManager.h"
#include "shell/sound/GameSetting.h"
#include "shell/sound/GameSounds.h"

namespace {
// The slot that the keep-the-first-copy rule checks; `instance` mirrors it for the callers.
engine::Handle<SoundManager>& serviceSlot() {
  static engine::Handle<SoundManager> slot;
  return slot;
}
}  // namespace

// The members are listed by hand, so a new configuration field must be added here too or copies
// silently lose it.
SoundManager::SoundManager(const SoundManager& other)
    : engine::Component(other),
      buttonClick(other.buttonClick),
      levelLose(other.levelLose),
      levelWin(other.levelWin),
      leverSwitch(other.leverSwitch),
      heroSlide(other.heroSlide),
      waterSplash(other.waterSplash),
      weaponPickup(other.weaponPickup),
      resourceCollectFlying(other.resourceCollectFlying),
      uiOpen(other.uiOpen),
      uiClose(other.uiClose),
      soundSources(other.soundSources),
      musicSource(other.musicSource) {}

void SoundManager::awake() {
  // A rejected copy returns before touching `instance`, which keeps pointing at the first service.
  if (!engine::keepFirstInstance(*this, serviceSlot())) return;
  instance = this;
}

#if defined(SLIDEBOUND_THREADS) && !SLIDEBOUND_THREADS
void SoundManager::update() { GameSounds::pumpRendering(); }
#endif

void SoundManager::onDestroy() {
  killMusicFade();
  // Only the live service clears the two references; another copy going away must leave them
  // alone.
  if (instance == this) {
    instance = nullptr;
    serviceSlot().reset();
  }
}

// Any new handle to a scene object belongs here as well, or an instantiated copy would keep using
// the template's object.
void SoundManager::remapReferences(const engine::ReferenceMap& map) {
  map.remap(soundSources);
  map.remap(musicSource);
}

void SoundManager::playClip(const engine::ClipRef& clip) {
  // The empty check also keeps the modulo below from dividing by zero.
  if (!clip || soundSources.empty()) return;
  // The index and the voice list are both public, so the index may no longer fit the list.
  if (soundSourceIndex < 0 || soundSourceIndex >= static_cast<int>(soundSources.size())) soundSourceIndex = 0;
  if (engine::AudioSource* voice = soundSources[static_cast<size_t>(soundSourceIndex)].get()) {
    voice->setVolume(GameSetting::soundFx);
    // A one-shot leaves whatever the voice still plays running.
    voice->playOneShot(clip);
  }
  // Moves on even when the voice was gone, so the next clip tries another one. With three voices,
  // index 2 wraps to (2 + 1) % 3 = 0.
  soundSourceIndex = (soundSourceIndex + 1) % static_cast<int>(soundSources.size());
}

// Does not store the volume: playClip() sets a voice back to GameSetting::soundFx when it next
// uses it.
void SoundManager::setSoundVolume(float volume) {
  for (const auto& source : soundSources)
    if (engine::AudioSource* voice = source.get()) voice->setVolume(volume);
}

void SoundManager::setMusicVolume(float volume) {
  if (engine::AudioSource* music = musicSource.get()) music->setVolume(volume);
}

void SoundManager::playMusic(const engine::ClipRef& clip, bool loop) {
  // Returns before the fade is killed, so an empty clip leaves the current music and its fade
  // untouched.
  if (!clip) return;
  killMusicFade();
  engine::AudioSource* music = musicSource.get();
  if (!music) return;
  music->setClip(clip);
  music->setVolume(GameSetting::music);
  music->setLoop(loop);
  music->play();
}

void SoundManager::fadeInMusic(float duration, std::function<void()> onComplete) {
  // The fade starts from the voice's current volume, so it has to be zeroed first.
  if (engine::AudioSource* music = musicSource.get()) music->setVolume(0);
  killMusicFade();
  fadeMusicTo(GameSetting::music, duration, std::move(onComplete));
}

void SoundManager::fadeOutMusic(float duration, std::function<void()> onComplete) {
  // A fade-in cut short at 0.4 fades out from 0.4, without a jump.
  killMusicFade();
  fadeMusicTo(0, duration, std::move(onComplete));
}

void SoundManager::stopMusic() {
  killMusicFade();
  if (engine::AudioSource* music = musicSource.get()) music->stop();
}

void SoundManager::killMusicFade() {
  // Killed without completing: the volume stays where the fade had brought it. Volume tweens that
  // others started on the music voice go too, so only one ever drives it.
  musicFade_.kill(false);
  musicFade_ = engine::Tween();
  if (engine::AudioSource* music = musicSource.get()) engine::tweens().killTweensOf(music, false);
}

// Overwrites musicFade_ without ending the old tween, so callers run killMusicFade() first.
// Without a music voice no tween is made and `onComplete` is not called.
void SoundManager::fadeMusicTo(float volume, float duration, std::function<void()> onComplete) {
  if (!musicSource) return;
  // The getter and setter check the voice at every step: it may be destroyed before the service.
  engine::Handle<engine::AudioSource> voice = musicSource;
  // The lambdas capture the handle by value rather than the service. The voice is also passed as
  // the tween's target, which is how killTweensOf() finds it.
  musicFade_ = engine::tweens().tweenFloat([voice] { return voice ? voice->volume() : 0.0f; },
                                           [voice](float v) {
                                             if (voice) voice->setVolume(v);
                                           },
                                           volume, duration, voice.get());
  musicFade_.setEase(engine::Ease::Linear).setLink(gameObject());
  if (onComplete) musicFade_.onComplete(std::move(onComplete));
}
