#pragma once
// Our own small software mixer. Game code talks to it through audio sources (channels) on the main
// thread; a sound device (or the null device) pulls finished stereo float frames from mix(), which
// is also what moves every playback position forward. All public calls are thread-safe.
//
// Channels are the mixer side of an audio source: volume, pan, pitch, pause and mute apply to every
// voice on the channel, at once. A voice is one clip playing on a channel. Gain changes are ramped
// across a mixing block and stops and jumps fade over a few milliseconds, so nothing clicks.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

namespace engine {

/// Which group a channel belongs to; each bus has its own volume, and effects never steal a music voice.
enum class AudioBus { Effects, Music };

/// Identifies one voice of a mixer; 0 means none.
using VoiceId = std::uint64_t;
/// Identifies one channel of a mixer; 0 means none.
using ChannelId = std::uint32_t;

/// How a voice starts.
struct PlayParams {
  float gain = 1.0f;          // scale on top of the channel volume
  bool loop = false;          // jump back to the clip's loop start at the end
  double startSeconds = 0.0;  // where in the clip to begin
};

/// What one live voice is doing, for tests and diagnostics.
struct VoiceInfo {
  VoiceId id = 0;
  ChannelId channel = 0;
  std::string clipName;
  double seconds = 0.0;  // playback position in the clip
  bool looping = false;
  bool paused = false;  // its channel is paused
  float gain = 1.0f;
};

class Mixer {
 public:
  /// Interleaved output channels of mix().
  static constexpr int kOutputChannels = 2;

  /// A mixer producing `sampleRate` frames per second with room for `maxVoices` voices; it becomes
  /// the current mixer until it is destroyed (the previous one is current again then).
  explicit Mixer(int sampleRate = 48000, int maxVoices = 48);
  /// Stops being current (the mixer made before it is current again).
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// The mixer new audio sources play through, or nullptr when none exists.
  static Mixer* current();
  /// A token that expires when this mixer is destroyed (sources hold it weakly).
  const std::shared_ptr<const bool>& lifeToken() const { return life_; }

  /// Output frames per second.
  int sampleRate() const { return sampleRate_; }
  /// Largest number of voices that can sound at once.
  int maxVoices() const { return static_cast<int>(voices_.size()); }

  // --- channels ---
  /// Opens a channel on `bus` with volume 1, centre pan, pitch 1.
  ChannelId addChannel(AudioBus bus = AudioBus::Effects);
  /// Closes a channel, fading out whatever it plays.
  void removeChannel(ChannelId channel);
  /// Volume of everything on the channel, clamped to 0..1.
  void setChannelVolume(ChannelId channel, float volume);
  /// Balance from -1 (left) to 1 (right); 0 leaves both sides at full level.
  void setChannelPan(ChannelId channel, float pan);
  /// Playback speed (and pitch) of every voice on the channel, clamped to 0.1..4.
  void setChannelPitch(ChannelId channel, float pitch);
  /// Holds every voice of the channel where it is (positions stop advancing) or lets them go on.
  void setChannelPaused(ChannelId channel, bool paused);
  /// Silences the channel without stopping it (positions keep advancing).
  void setChannelMuted(ChannelId channel, bool muted);
  /// Moves the channel to another bus.
  void setChannelBus(ChannelId channel, AudioBus bus);

  // --- voices ---
  /// Starts `clip` on `channel` alongside whatever it plays; returns 0 when the clip is empty, the
  /// channel is unknown, or no voice is free (an effect steals the oldest non-looping effect first).
  /// On a pending clip the voice waits silently at the clip's top (position 0): a looping voice
  /// fades in over half a second once the samples are there; a one-shot plays if they come within
  /// a tenth of a second and ends unheard otherwise.
  VoiceId play(ChannelId channel, ClipRef clip, const PlayParams& params = {});
  /// Stops one voice (fading over a few milliseconds); unknown ids are ignored.
  void stop(VoiceId voice);
  /// Stops every voice of a channel.
  void stopChannel(ChannelId channel);
  /// True while the voice exists: playing, or held by its paused channel.
  bool isActive(VoiceId voice) const;
  /// True while the voice exists and its channel is not paused.
  bool isPlaying(VoiceId voice) const;
  /// Playback position in seconds of clip time, or none once the voice has ended.
  std::optional<double> position(VoiceId voice) const;
  /// Jumps a live voice to `seconds` (clamped into the clip, cross-faded); false when it has ended.
  /// A voice waiting for its clip's samples stays at the top.
  bool setPosition(VoiceId voice, double seconds);
  /// Switches looping of a live voice.
  void setLoop(VoiceId voice, bool loop);
  /// Number of live voices on a channel (paused ones included).
  int activeVoiceCount(ChannelId channel) const;
  /// Number of live voices overall.
  int activeVoiceCount() const;
  /// Every live voice, in slot order.
  std::vector<VoiceInfo> voices() const;

  // --- output ---
  /// Volume of a bus, 0..1.
  void setBusVolume(AudioBus bus, float volume);
  /// The volume of a bus.
  float busVolume(AudioBus bus) const;
  /// Overall output volume, 0..1.
  void setMasterVolume(float volume);
  /// While paused, mix() writes silence and no position moves (the window lost focus).
  void setPaused(bool paused);
  /// True while the whole output is paused.
  bool paused() const;
  /// Writes `frames` interleaved stereo frames to `out` (overwriting it) and advances every voice;
  /// the sound device's callback calls this.
  void mix(float* out, int frames);
  /// Frames produced by mix() so far (paused calls do not count).
  std::int64_t framesMixed() const;

 private:
  struct Channel {
    std::uint32_t generation = 0;
    bool used = false;
    AudioBus bus = AudioBus::Effects;
    float volume = 1.0f;
    float pan = 0.0f;
    float pitch = 1.0f;
    bool paused = false;
    bool muted = false;
  };
  enum class VoiceState : std::uint8_t { Free, Active, Releasing };
  struct Voice {
    VoiceState state = VoiceState::Free;
    std::uint32_t generation = 0;
    int channelSlot = -1;
    ClipRef clip;
    std::uint64_t position = 0;  // frames in 32.32 fixed point
    bool loop = false;
    float gain = 1.0f;
    float pitch = 1.0f;        // channel pitch of the last block (kept while releasing)
    float appliedLeft = 0.0f;  // gains reached at the end of the previous block
    float appliedRight = 0.0f;
    bool fresh = true;         // no block rendered yet: start at the target gain
    int fadeIn = 0;            // frames of fade-in left
    int fadeInLength = 1;      // frames of the whole fade-in
    bool waiting = false;      // the clip's samples have not arrived yet
    int waited = 0;            // frames spent waiting
    int release = 0;           // frames of fade-out left while releasing
    std::uint64_t serial = 0;  // start order, for stealing the oldest
  };

  Channel* findChannel(ChannelId id);
  const Channel* findChannel(ChannelId id) const;
  Voice* findVoice(VoiceId id);
  const Voice* findVoice(VoiceId id) const;
  int allocateVoice(AudioBus bus);
  void releaseVoice(Voice& v);
  void renderVoice(Voice& v, float* acc, int frames);
  void targetGains(const Voice& v, float& left, float& right) const;

  int sampleRate_;
  std::vector<Channel> channels_;
  std::vector<Voice> voices_;
  std::vector<float> block_;
  Limiter limiter_;
  float busVolume_[2] = {1.0f, 1.0f};
  float master_ = 1.0f;
  bool paused_ = false;
  std::int64_t framesMixed_ = 0;
  std::uint64_t nextSerial_ = 1;
  bool loggedFull_ = false;
  mutable std::mutex mutex_;
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
  Mixer* previous_ = nullptr;
};

}  // namespace engine
