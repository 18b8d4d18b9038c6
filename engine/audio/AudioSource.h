#pragma once
// A component that plays sounds through the current mixer: one main clip (play, loop, position) and
// any number of one-shots layered over it. Volume, pitch, pan, pause and mute apply at once to
// everything the source plays. Disabling the source or its object stops its sounds.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  /// A silent source with volume 1 and no clip.
  AudioSource() = default;
  /// Copies the configuration (clip, volume, loop, ...) but nothing that is playing.
  AudioSource(const AudioSource& other);
  /// Closes the mixer channel if the source still has one.
  ~AudioSource() override;

  /// The main clip that play() starts.
  const ClipRef& clip() const { return settings_.clip; }
  /// Sets the main clip (a clip already playing goes on until play() or stop()).
  void setClip(ClipRef clip);
  /// Volume of everything the source plays, 0..1; applies to sounds already playing.
  float volume() const { return settings_.volume; }
  /// Sets the volume, clamped to 0..1.
  void setVolume(float volume);
  /// Whether the main clip starts over at its end; applies to a clip already playing.
  bool loop() const { return settings_.loop; }
  /// Sets looping of the main clip.
  void setLoop(bool loop);
  /// Playback speed and pitch, 0.1..4.
  float pitch() const { return settings_.pitch; }
  /// Sets speed and pitch, clamped to 0.1..4.
  void setPitch(float pitch);
  /// Balance from -1 (left) to 1 (right).
  float panStereo() const { return settings_.pan; }
  /// Sets the balance, clamped to -1..1.
  void setPanStereo(float pan);
  /// Silences the source while its sounds keep running.
  bool mute() const { return settings_.mute; }
  /// Mutes or unmutes the source.
  void setMute(bool mute);
  /// The bus the source mixes into (music or effects).
  AudioBus bus() const { return settings_.bus; }
  /// Moves the source to a bus.
  void setBus(AudioBus bus);
  /// Whether the main clip starts by itself whenever the source becomes enabled.
  bool playOnAwake() const { return settings_.playOnAwake; }
  /// Sets whether the main clip starts by itself when the source is enabled.
  void setPlayOnAwake(bool play) { settings_.playOnAwake = play; }

  /// Starts the main clip from its beginning, replacing the main clip if it was playing (one-shots go on).
  void play();
  /// Plays `clip` once over whatever the source is playing, at `volumeScale` times the source volume.
  void playOneShot(ClipRef clip, float volumeScale = 1.0f);
  /// Stops the main clip and every one-shot.
  void stop();
  /// Holds everything the source plays where it is.
  void pause();
  /// Lets paused sounds go on from where they were held.
  void unPause();
  /// True while the main clip or a one-shot is sounding (false while paused).
  bool isPlaying() const;
  /// Position of the main clip in seconds; 0 when it is not playing.
  float time() const;
  /// Moves the main clip to `seconds` if it is playing (so 0 starts it over); a finished or stopped
  /// clip stays silent.
  void setTime(float seconds);
  /// The voices the source has in the mixer, for tests and diagnostics.
  std::vector<VoiceInfo> voices() const;

 protected:
  /// Starts the main clip when play-on-awake is set.
  void onEnable() override;
  /// Stops every sound of the source.
  void onDisable() override;
  /// Closes the source's mixer channel.
  void onDestroy() override;

 private:
  struct Settings {
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    bool mute = false;
    AudioBus bus = AudioBus::Effects;
    bool playOnAwake = false;
  };
  Mixer* mixer() const;
  ChannelId channel();
  void closeChannel();

  Settings settings_;
  Mixer* mixer_ = nullptr;
  std::weak_ptr<const bool> mixerLife_;
  ChannelId channel_ = 0;
  VoiceId main_ = 0;
  bool paused_ = false;
};

}  // namespace engine
