/*
 * Sums playing clips into stereo float blocks and lets the game steer them through ids. Channels
 * and voices sit in slot arrays; an id packs a slot with a generation count, so an old id stops
 * resolving once its slot moves on. Setters only store values, which renderVoice() reads at the
 * next block and ramps towards. play() claims a slot, mix() advances it, and a voice leaves either
 * by running out or through a short release fade. Public calls that touch this state take mutex_,
 * which is not recursive, so the private helpers expect it to be held already and take no lock.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Also the length of a gain ramp: at 48000 Hz a full block lasts about 5.3 ms.
constexpr int kBlockFrames = 256;
constexpr double kReleaseSeconds = 0.005;  // stop fade: short enough to feel instant
constexpr double kFadeInSeconds = 0.002;   // after a jump into the middle of a clip
constexpr double kArrivalSeconds =
    0.5;                              // a looping voice that waited for its clip's samples fades in this long
constexpr double kLateSeconds = 0.1;  // a one-shot whose samples come later than this is dropped
// One whole frame in the 32.32 positions: frame 1.5 is stored as kOne + kOne / 2.
constexpr std::uint64_t kOne = 1ull << 32;

std::vector<Mixer*>& mixerStack() {
  static std::vector<Mixer*> stack;
  return stack;
}

// The low 16 bits hold slot + 1, so that no id comes out as 0, which means none. Slot 2 with
// generation 5 gives 0x00050003.
ChannelId makeChannelId(int slot, std::uint32_t generation) {
  return ((generation & 0xffffu) << 16) | static_cast<std::uint32_t>(slot + 1);
}

VoiceId makeVoiceId(int slot, std::uint32_t generation) {
  return (static_cast<std::uint64_t>(generation) << 32) | static_cast<std::uint64_t>(slot + 1);
}

}  // namespace

// At least one voice exists even when maxVoices is 0 or negative. voices_ keeps this size for
// good, so voice slots never move, unlike channels_, which can grow.
Mixer::Mixer(int sampleRate, int maxVoices)
    : sampleRate_(sampleRate),
      voices_(static_cast<size_t>(std::max(1, maxVoices))),
      block_(kBlockFrames * kOutputChannels),
      limiter_(sampleRate) {
  assert(sampleRate > 0);
  mixerStack().push_back(this);
}

// Erases by value rather than popping, so mixers may be destroyed in any order and the newest
// survivor becomes current.
Mixer::~Mixer() { std::erase(mixerStack(), this); }

Mixer* Mixer::current() { return mixerStack().empty() ? nullptr : mixerStack().back(); }

// An id of 0 yields slot -1 and is refused. Only 16 bits of the generation fit in the id, so only
// those are compared. The pointer holds only while the lock does, because addChannel() may
// reallocate channels_.
Mixer::Channel* Mixer::findChannel(ChannelId id) {
  const int slot = static_cast<int>(id & 0xffffu) - 1;
  if (slot < 0 || slot >= static_cast<int>(channels_.size())) return nullptr;
  Channel& c = channels_[static_cast<size_t>(slot)];
  return c.used && (c.generation & 0xffffu) == (id >> 16) ? &c : nullptr;
}

const Mixer::Channel* Mixer::findChannel(ChannelId id) const {
  return const_cast<Mixer*>(this)->findChannel(id);
}

// Only Active voices resolve: a voice that is fading out still uses its slot but can no longer be
// reached by id.
Mixer::Voice* Mixer::findVoice(VoiceId id) {
  const long long slot = static_cast<long long>(id & 0xffffffffu) - 1;
  if (slot < 0 || slot >= static_cast<long long>(voices_.size())) return nullptr;
  Voice& v = voices_[static_cast<size_t>(slot)];
  return v.state == VoiceState::Active && v.generation == (id >> 32) ? &v : nullptr;
}

const Mixer::Voice* Mixer::findVoice(VoiceId id) const { return const_cast<Mixer*>(this)->findVoice(id); }

ChannelId Mixer::addChannel(AudioBus bus) {
  std::lock_guard lock(mutex_);
  // Takes the lowest unused slot before growing the array, which keeps slot numbers small enough
  // for their 16 bits.
  size_t slot = 0;
  while (slot < channels_.size() && channels_[slot].used) ++slot;
  if (slot == channels_.size()) channels_.emplace_back();
  Channel& c = channels_[slot];
  // The generation is carried across the reset below; starting it over would let ids of the slot's
  // former channel resolve again.
  const std::uint32_t generation = c.generation + 1;
  c = Channel{};
  c.generation = generation;
  c.used = true;
  c.bus = bus;
  return makeChannelId(static_cast<int>(slot), generation);
}

void Mixer::removeChannel(ChannelId id) {
  std::lock_guard lock(mutex_);
  Channel* c = findChannel(id);
  if (!c) return;
  const int slot = static_cast<int>(c - channels_.data());
  // Voices refer to their channel by slot, so they must be released before the slot is given up. A
  // releasing voice no longer reads its channel, which lets addChannel() reuse the slot while the
  // fade still runs.
  for (Voice& v : voices_)
    if (v.state == VoiceState::Active && v.channelSlot == slot) releaseVoice(v);
  c->used = false;
}

void Mixer::setChannelVolume(ChannelId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Channel* c = findChannel(id)) c->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::setChannelPan(ChannelId id, float pan) {
  std::lock_guard lock(mutex_);
  if (Channel* c = findChannel(id)) c->pan = std::clamp(pan, -1.0f, 1.0f);
}

void Mixer::setChannelPitch(ChannelId id, float pitch) {
  std::lock_guard lock(mutex_);
  if (Channel* c = findChannel(id)) c->pitch = std::clamp(pitch, 0.1f, 4.0f);
}

void Mixer::setChannelPaused(ChannelId id, bool paused) {
  std::lock_guard lock(mutex_);
  if (Channel* c = findChannel(id)) c->paused = paused;
}

void Mixer::setChannelMuted(ChannelId id, bool muted) {
  std::lock_guard lock(mutex_);
  if (Channel* c = findChannel(id)) c->muted = muted;
}

// Voices already playing follow the move: their next block uses the new bus volume, and the new
// bus decides whether they can be stolen.
void Mixer::setChannelBus(ChannelId id, AudioBus bus) {
  std::lock_guard lock(mutex_);
  if (Channel* c = findChannel(id)) c->bus = bus;
}

int Mixer::allocateVoice(AudioBus bus) {
  // Finished voices still hold their clip (the audio thread never frees memory); drop those here.
  int freeSlot = -1;
  // Runs through all the slots instead of stopping at the first free one, so that every finished
  // voice lets go of its clip.
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.state != VoiceState::Free) continue;
    v.clip.reset();
    if (freeSlot < 0) freeSlot = static_cast<int>(i);
  }
  if (freeSlot >= 0) return freeSlot;
  // Full: an effect takes the oldest non-looping effect voice; music is never stolen.
  if (bus != AudioBus::Effects) return -1;
  int oldest = -1;
  for (size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (v.state != VoiceState::Active || v.loop) continue;
    if (channels_[static_cast<size_t>(v.channelSlot)].bus != AudioBus::Effects) continue;
    // Serials grow with each play(), so the smallest one marks the voice that started first.
    if (oldest < 0 || v.serial < voices_[static_cast<size_t>(oldest)].serial) oldest = static_cast<int>(i);
  }
  return oldest;
}

VoiceId Mixer::play(ChannelId channel, ClipRef clip, const PlayParams& params) {
  std::lock_guard lock(mutex_);
  Channel* c = findChannel(channel);
  // Emptiness can be judged only once a clip is ready; a pending one is accepted and waits.
  if (!c || !clip || (clip->ready() && clip->frames() == 0)) return 0;
  const int slot = allocateVoice(c->bus);
  if (slot < 0) {
    // Logged once per mixer, so a crowded scene does not flood the log.
    if (!loggedFull_) logLine("audio: every voice is busy; a sound was dropped");
    loggedFull_ = true;
    return 0;
  }
  Voice& v = voices_[static_cast<size_t>(slot)];
  // The slot may be a stolen, still active voice. Raising its generation makes the old id stop
  // resolving, and the reset drops its clip.
  const std::uint32_t generation = v.generation + 1;
  v = Voice{};
  v.generation = generation;
  v.state = VoiceState::Active;
  v.channelSlot = static_cast<int>(c - channels_.data());
  // A clip still being rendered starts at its top once its samples are there.
  v.waiting = !clip->ready();
  // Clamped to the last frame, since renderVoice() reads a sample before it checks for the end. In
  // a 48000-frame clip at 48000 Hz, a start of 1.0 s gives frame 48000, which becomes 47999.
  const double start = v.waiting ? 0.0 : std::clamp(params.startSeconds, 0.0, clip->length());
  const auto startFrame =
      v.waiting
          ? std::int64_t{0}
          : std::min<std::int64_t>(static_cast<std::int64_t>(start * clip->sampleRate()), clip->frames() - 1);
  v.position = static_cast<std::uint64_t>(startFrame) << 32;
  // Only a start inside the clip gets the short fade, 96 frames at 48000 Hz; from the top, the
  // clip's own attack is left untouched.
  if (startFrame > 0) v.fadeIn = v.fadeInLength = std::max(1, static_cast<int>(kFadeInSeconds * sampleRate_));
  v.clip = std::move(clip);
  v.loop = params.loop;
  v.gain = std::max(0.0f, params.gain);
  v.serial = nextSerial_++;
  return makeVoiceId(slot, generation);
}

void Mixer::releaseVoice(Voice& v) {
  // The voice leaves at once for the game (its id no longer resolves) but fades out in the mix.
  v.state = VoiceState::Releasing;
  // Makes the id stale at once. The fade then takes 240 frames at 48000 Hz, after which
  // renderVoice() frees the slot.
  v.generation += 1;
  v.release = std::max(1, static_cast<int>(kReleaseSeconds * sampleRate_));
}

void Mixer::stop(VoiceId id) {
  std::lock_guard lock(mutex_);
  if (Voice* v = findVoice(id)) releaseVoice(*v);
}

void Mixer::stopChannel(ChannelId id) {
  std::lock_guard lock(mutex_);
  Channel* c = findChannel(id);
  if (!c) return;
  const int slot = static_cast<int>(c - channels_.data());
  for (Voice& v : voices_)
    if (v.state == VoiceState::Active && v.channelSlot == slot) releaseVoice(v);
}

bool Mixer::isActive(VoiceId id) const {
  std::lock_guard lock(mutex_);
  return findVoice(id) != nullptr;
}

// Looks at the channel's pause only; pausing the whole mixer does not change the answer.
bool Mixer::isPlaying(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = findVoice(id);
  return v && !channels_[static_cast<size_t>(v->channelSlot)].paused;
}

std::optional<double> Mixer::position(VoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = findVoice(id);
  if (!v) return std::nullopt;
  return static_cast<double>(v->position) / static_cast<double>(kOne) / v->clip->sampleRate();
}

bool Mixer::setPosition(VoiceId id, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = findVoice(id);
  if (!v) return false;
  // A voice still waiting for its samples stays at the top of its clip.
  if (v->waiting) return true;
  // A copy of the voice fades out from the old place while the voice itself goes on from the new one.
  for (Voice& other : voices_) {
    // Needs a free slot; when there is none, the old place is cut without a fade-out and only the
    // fade-in below softens the jump.
    if (other.state != VoiceState::Free || &other == v) continue;
    // The copy keeps its own slot's generation, so that count never runs backwards and revives an
    // old id.
    const std::uint32_t generation = other.generation;
    other = *v;
    other.generation = generation;
    releaseVoice(other);
    break;
  }
  const double s = std::clamp(seconds, 0.0, v->clip->length());
  const auto frame =
      std::min<std::int64_t>(static_cast<std::int64_t>(s * v->clip->sampleRate()), v->clip->frames() - 1);
  v->position = static_cast<std::uint64_t>(frame) << 32;
  v->fadeIn = v->fadeInLength = std::max(1, static_cast<int>(kFadeInSeconds * sampleRate_));
  return true;
}

// The flag is read when the end is reached, so switching it off lets the current pass play out to
// the clip's end.
void Mixer::setLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = findVoice(id)) v->loop = loop;
}

int Mixer::activeVoiceCount(ChannelId id) const {
  std::lock_guard lock(mutex_);
  const Channel* c = findChannel(id);
  if (!c) return 0;
  const int slot = static_cast<int>(c - channels_.data());
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [slot](const Voice& v) {
    return v.state == VoiceState::Active && v.channelSlot == slot;
  }));
}

int Mixer::activeVoiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.state == VoiceState::Active; }));
}

// Fading voices are left out, so this can list fewer voices than there are busy slots. The ids are
// rebuilt from slot and generation and work with the other calls.
std::vector<VoiceInfo> Mixer::voices() const {
  std::lock_guard lock(mutex_);
  std::vector<VoiceInfo> out;
  for (size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    if (v.state != VoiceState::Active) continue;
    const Channel& c = channels_[static_cast<size_t>(v.channelSlot)];
    VoiceInfo info;
    info.id = makeVoiceId(static_cast<int>(i), v.generation);
    info.channel = makeChannelId(v.channelSlot, c.generation);
    info.clipName = v.clip->name();
    info.seconds = static_cast<double>(v.position) / static_cast<double>(kOne) / v.clip->sampleRate();
    info.looping = v.loop;
    info.paused = c.paused;
    info.gain = v.gain;
    out.push_back(std::move(info));
  }
  return out;
}

void Mixer::setBusVolume(AudioBus bus, float volume) {
  std::lock_guard lock(mutex_);
  busVolume_[static_cast<int>(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::busVolume(AudioBus bus) const {
  std::lock_guard lock(mutex_);
  return busVolume_[static_cast<int>(bus)];
}

void Mixer::setMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::setPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

bool Mixer::paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

std::int64_t Mixer::framesMixed() const {
  std::lock_guard lock(mutex_);
  return framesMixed_;
}

void Mixer::targetGains(const Voice& v, float& left, float& right) const {
  const Channel& c = channels_[static_cast<size_t>(v.channelSlot)];
  const float g = c.muted ? 0.0f : v.gain * c.volume * busVolume_[static_cast<int>(c.bus)] * master_;
  // Balance law: the centre keeps both sides at unity, panning turns the far side down.
  left = g * std::min(1.0f, 1.0f - c.pan);
  right = g * std::min(1.0f, 1.0f + c.pan);
}

// Adds one voice to acc. Needs frames above 0, a voice that is not Free, and a position inside the
// clip, which the end check in the loop maintains.
void Mixer::renderVoice(Voice& v, float* acc, int frames) {
  const AudioClip& clip = *v.clip;
  const bool releasing = v.state == VoiceState::Releasing;
  if (v.waiting) {
    if (!clip.ready()) {
      // Nothing to play yet: the voice holds its place in silence (a stopped one simply ends, and
      // so does a one-shot that would come too late to belong to what it sounds for).
      v.waited += frames;
      // At 48000 Hz the limit is 4800 frames; with full blocks of 256, a one-shot is dropped in
      // its 19th silent block, at 4864.
      if (releasing || (!v.loop && v.waited > kLateSeconds * sampleRate_)) {
        v.state = VoiceState::Free;
        if (!releasing) v.generation += 1;
      }
      return;
    }
    v.waiting = false;
    // A loop (the music) fades in; a one-shot starts as it would have.
    if (v.loop) v.fadeIn = v.fadeInLength = std::max(1, static_cast<int>(kArrivalSeconds * sampleRate_));
  }
  // A releasing voice keeps its last gains as the target, so the ramp is flat and the release fade
  // alone shapes it. One stopped before its first block has gains of 0 and ends unheard.
  float targetL = v.appliedLeft, targetR = v.appliedRight;
  if (!releasing) {
    targetGains(v, targetL, targetR);
    v.pitch = channels_[static_cast<size_t>(v.channelSlot)].pitch;
    // Without this the first block would ramp up from 0 and blunt the start of the sound.
    if (v.fresh) {
      v.appliedLeft = targetL;
      v.appliedRight = targetR;
      v.fresh = false;
    }
  }
  // Clip frames per output frame in fixed point: a 24000 Hz clip at pitch 1 in a 48000 Hz mixer
  // steps by half of kOne, so each clip frame spans two output frames.
  const auto step = static_cast<std::uint64_t>(std::llround(
      static_cast<double>(clip.sampleRate()) / sampleRate_ * v.pitch * static_cast<double>(kOne)));
  const std::int64_t length = clip.frames();
  const std::int64_t loopStart = clip.loopStart();
  const int channels = clip.channels();
  const std::int16_t* data = clip.data();
  constexpr float kScale = 1.0f / 32768.0f;
  const float startL = v.appliedLeft, startR = v.appliedRight;
  const float inv = 1.0f / static_cast<float>(frames);
  const int fadeInLength = std::max(1, v.fadeInLength);
  // Must match the length releaseVoice() sets, or the fade would not begin at full level.
  const int releaseLength = std::max(1, static_cast<int>(kReleaseSeconds * sampleRate_));

  for (int i = 0; i < frames; ++i) {
    // The high half is the whole frame, the low half the fraction used to interpolate towards the
    // next frame.
    const auto index = static_cast<std::int64_t>(v.position >> 32);
    const float frac = static_cast<float>(v.position & 0xffffffffu) * (1.0f / 4294967296.0f);
    std::int64_t next = index + 1;
    // A loop blends its last frame into the loop start; a one-shot blends into silence.
    if (next >= length) next = v.loop ? loopStart : -1;
    float a0 = data[index * channels] * kScale;
    // For a mono clip this is the same sample as a0, so both sides get it.
    float a1 = data[index * channels + channels - 1] * kScale;
    float b0 = next >= 0 ? data[next * channels] * kScale : 0.0f;
    float b1 = next >= 0 ? data[next * channels + channels - 1] * kScale : 0.0f;
    const float sl = a0 + (b0 - a0) * frac;
    const float sr = a1 + (b1 - a1) * frac;

    // Runs from 1/frames up to 1, so the last frame reaches the target and the next block
    // continues from there without a step.
    const float t = static_cast<float>(i + 1) * inv;
    float gl = startL + (targetL - startL) * t;
    float gr = startR + (targetR - startR) * t;
    if (v.fadeIn > 0) {
      // Starts at 0 and climbs: with a length of 96, the frames get 0, 1/96, up to 95/96.
      const float f = 1.0f - static_cast<float>(v.fadeIn) / static_cast<float>(fadeInLength);
      gl *= f;
      gr *= f;
      --v.fadeIn;
    }
    if (releasing) {
      const float f = static_cast<float>(v.release) / static_cast<float>(releaseLength);
      gl *= f;
      gr *= f;
      if (--v.release <= 0) {
        v.state = VoiceState::Free;
        return;
      }
    }
    acc[2 * i] += sl * gl;
    acc[2 * i + 1] += sr * gr;

    v.position += step;
    if (static_cast<std::int64_t>(v.position >> 32) >= length) {
      if (!v.loop) {
        // Ends here; the clip reference is dropped later on the main thread.
        v.state = VoiceState::Free;
        v.generation += 1;
        return;
      }
      // Subtracting whole frames keeps the fraction, so the loop stays in time: with length 1000
      // and loop start 200, position 1000.25 becomes 200.25. It repeats because a step can be
      // longer than a very short loop, and it needs the loop start to lie below the length.
      while (static_cast<std::int64_t>(v.position >> 32) >= length)
        v.position -= static_cast<std::uint64_t>(length - loopStart) << 32;
    }
  }
  v.appliedLeft = targetL;
  v.appliedRight = targetR;
}

// The lock is held for the whole call, so a change from the game lands between two calls, never
// inside one.
void Mixer::mix(float* out, int frames) {
  std::lock_guard lock(mutex_);
  if (paused_) {
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * kOutputChannels);
    return;
  }
  int done = 0;
  while (done < frames) {
    // block_ has room for kBlockFrames only, so 600 frames are made as 256, 256 and 88.
    const int n = std::min(kBlockFrames, frames - done);
    float* acc = block_.data();
    std::fill(acc, acc + n * kOutputChannels, 0.0f);
    for (Voice& v : voices_) {
      if (v.state == VoiceState::Free) continue;
      // Only Active voices are held by a paused channel; a stopped one finishes its fade and frees
      // its slot.
      if (v.state == VoiceState::Active && channels_[static_cast<size_t>(v.channelSlot)].paused) continue;
      renderVoice(v, acc, n);
    }
    // Works on the sum of all voices, and carries its gain from block to block.
    limiter_.process(acc, n);
    std::memcpy(out + done * kOutputChannels, acc, sizeof(float) * static_cast<size_t>(n) * kOutputChannels);
    done += n;
  }
  framesMixed_ += frames;
}

}  // namespace engine
