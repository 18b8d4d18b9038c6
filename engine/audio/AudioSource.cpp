/*
 * Keeps a source's settings and plays its clips through one mixer channel, opened on the first
 * play. Setters for volume, pitch and the like store the value and pass it on if the mixer still
 * exists; channel() hands the stored values to a new channel, so settings made before any sound
 * still count. main_ tracks the main clip's voice, while one-shots share the channel without being
 * tracked.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Leaves channel and voice ids at zero, so the copy opens its own channel and its destructor can't
// close the original's.
AudioSource::AudioSource(const AudioSource& other) : Component(other), settings_(other.settings_) {}

AudioSource::~AudioSource() { closeChannel(); }

// The source doesn't own the mixer: once the life token has expired, mixer_ is treated as gone and
// must not be dereferenced.
Mixer* AudioSource::mixer() const { return mixer_ && !mixerLife_.expired() ? mixer_ : nullptr; }

ChannelId AudioSource::channel() {
  if (channel_ && mixer()) return channel_;
  // Ids from a mixer that is gone mean nothing in the next one, so both are dropped before looking
  // for it.
  channel_ = 0;
  main_ = 0;
  mixer_ = Mixer::current();
  if (!mixer_) {
    static bool warned = false;
    if (!warned) logLine("audio: no mixer exists; sounds are silent");
    warned = true;
    return 0;
  }
  mixerLife_ = mixer_->lifeToken();
  channel_ = mixer_->addChannel(settings_.bus);
  mixer_->setChannelVolume(channel_, settings_.volume);
  mixer_->setChannelPitch(channel_, settings_.pitch);
  mixer_->setChannelPan(channel_, settings_.pan);
  mixer_->setChannelMuted(channel_, settings_.mute);
  // A pause() made before the channel existed takes effect here.
  mixer_->setChannelPaused(channel_, paused_);
  return channel_;
}

void AudioSource::closeChannel() {
  if (Mixer* m = mixer(); m && channel_) m->removeChannel(channel_);
  channel_ = 0;
  main_ = 0;
}

void AudioSource::setClip(ClipRef clip) { settings_.clip = std::move(clip); }

void AudioSource::setVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  if (Mixer* m = mixer()) m->setChannelVolume(channel_, settings_.volume);
}

void AudioSource::setLoop(bool loop) {
  settings_.loop = loop;
  if (Mixer* m = mixer(); m && main_) m->setLoop(main_, loop);
}

void AudioSource::setPitch(float pitch) {
  settings_.pitch = std::clamp(pitch, 0.1f, 4.0f);
  if (Mixer* m = mixer()) m->setChannelPitch(channel_, settings_.pitch);
}

void AudioSource::setPanStereo(float pan) {
  settings_.pan = std::clamp(pan, -1.0f, 1.0f);
  if (Mixer* m = mixer()) m->setChannelPan(channel_, settings_.pan);
}

void AudioSource::setMute(bool mute) {
  settings_.mute = mute;
  if (Mixer* m = mixer()) m->setChannelMuted(channel_, mute);
}

void AudioSource::setBus(AudioBus bus) {
  settings_.bus = bus;
  if (Mixer* m = mixer()) m->setChannelBus(channel_, bus);
}

// Replaces the main voice and doesn't stop one-shots. A pause belongs to the whole channel and
// would hold the new voice too, so it is lifted first, which also lets held one-shots go on.
void AudioSource::play() {
  if (!settings_.clip) return;
  const ChannelId ch = channel();
  if (!ch) return;
  if (main_) mixer_->stop(main_);
  if (paused_) unPause();
  PlayParams params;
  params.loop = settings_.loop;
  main_ = mixer_->play(ch, settings_.clip, params);
}

void AudioSource::playOneShot(ClipRef clip, float volumeScale) {
  if (!clip) return;
  const ChannelId ch = channel();
  if (!ch) return;
  PlayParams params;
  params.gain = std::max(0.0f, volumeScale);
  mixer_->play(ch, std::move(clip), params);
}

// Keeps the channel open for the next play and leaves paused_ as it was.
void AudioSource::stop() {
  if (Mixer* m = mixer(); m && channel_) m->stopChannel(channel_);
  main_ = 0;
}

void AudioSource::pause() {
  paused_ = true;
  if (Mixer* m = mixer(); m && channel_) m->setChannelPaused(channel_, true);
}

void AudioSource::unPause() {
  paused_ = false;
  if (Mixer* m = mixer(); m && channel_) m->setChannelPaused(channel_, false);
}

bool AudioSource::isPlaying() const {
  Mixer* m = mixer();
  return m && channel_ && !paused_ && m->activeVoiceCount(channel_) > 0;
}

float AudioSource::time() const {
  Mixer* m = mixer();
  if (!m || !main_) return 0.0f;
  // main_ can outlive its voice; when the mixer has no position for it, the result is 0.
  return static_cast<float>(m->position(main_).value_or(0.0));
}

void AudioSource::setTime(float seconds) {
  if (Mixer* m = mixer(); m && main_) m->setPosition(main_, std::max(0.0f, seconds));
}

std::vector<VoiceInfo> AudioSource::voices() const {
  std::vector<VoiceInfo> out;
  Mixer* m = mixer();
  if (!m || !channel_) return out;
  for (VoiceInfo& v : m->voices())
    if (v.channel == channel_) out.push_back(std::move(v));
  return out;
}

void AudioSource::onEnable() {
  if (settings_.playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { closeChannel(); }

}  // namespace engine
