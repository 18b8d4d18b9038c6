#include "engine/audio/synth/Song.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <optional>

#include "engine/audio/synth/OnePole.h"
#include "engine/audio/synth/SynthMath.h"

namespace engine {

namespace {

constexpr double kLongestTail = 3.0;  // seconds any instrument may ring after its note is released
constexpr std::int64_t kChunkFrames = 4096;
constexpr float kHeadroom = 0.35f;  // level the mix is built at before the final levelling

// A ping-pong echo with a darkening feedback path: mono in, stereo out.
class Echo {
 public:
  Echo(int sampleRate, std::int64_t delayFrames, float feedback)
      : left_(static_cast<size_t>(std::max<std::int64_t>(1, delayFrames)), 0.0f),
        right_(left_),
        darkL_(sampleRate, 3500.0f),
        darkR_(sampleRate, 3500.0f),
        feedback_(feedback) {}
  void process(float in, float& outLeft, float& outRight) {
    outLeft = left_[pos_];
    outRight = right_[pos_];
    // Crossed feedback makes the repeats bounce between the sides.
    left_[pos_] = in + darkL_.lowPass(outRight * feedback_);
    right_[pos_] = darkR_.lowPass(outLeft * feedback_);
    if (++pos_ == left_.size()) pos_ = 0;
  }
  /// Seconds until the repeats have fallen by 100 dB.
  double ringSeconds(int sampleRate) const {
    const double repeats = feedback_ > 0.01f ? 5.0 / -std::log10(feedback_) : 1.0;
    return (repeats + 1.0) * static_cast<double>(left_.size()) / sampleRate;
  }

 private:
  std::vector<float> left_, right_;
  OnePole darkL_, darkR_;
  float feedback_;
  size_t pos_ = 0;
};

// One note or chord, placed on the timeline.
struct Event {
  std::int64_t frame = 0;
  std::function<void(SoundBuffer&)> play;
  float gain = 1.0f;
  float reverbShare = 0.0f;
  float echoShare = 0.0f;
};

// A soft knee just under full scale, so a rare peak in the building mix bends instead of clipping.
float knee(float x) {
  const float a = std::fabs(x);
  if (a <= 0.9f) return x;
  const float bent = 0.9f + 0.1f * std::tanh((a - 0.9f) * 10.0f);
  return x < 0 ? -bent : bent;
}

}  // namespace

Song::Song(double bpm, int beatsPerBar, int bars) : bpm_(bpm), beatsPerBar_(beatsPerBar), bars_(bars) {}

SongTrack& Song::addTrack(std::string name, NotePlayer player) {
  SongTrack& t = tracks_.emplace_back();
  t.name = std::move(name);
  t.player = std::move(player);
  return t;
}

double Song::write(SongTrack& track, std::string_view line, double startBeat) {
  ScoreLine parsed = Score::parse(line, startBeat);
  assert(parsed.complete && "a written line of the music does not parse");
  track.notes.insert(track.notes.end(), parsed.notes.begin(), parsed.notes.end());
  return parsed.endBeat;
}

double Song::longestNoteBeats() const {
  double longest = 0;
  for (const SongTrack& track : tracks_)
    for (const ScoreNote& n : track.notes) longest = std::max(longest, n.beats);
  for (const ScoreNote& n : pads_.notes) longest = std::max(longest, n.beats);
  return longest;
}

ClipRef Song::render(std::string name, int sampleRate, const SongMix& mix) const {
  SongRender render(*this, std::move(name), sampleRate, mix);
  while (!render.step()) {
  }
  return render.take();
}

// Everything a render keeps between its slices.
struct SongRender::State {
  std::string name;
  int sampleRate = 0;
  SongMix mix;
  std::int64_t loopFrames = 0, begin = 0, ringFrames = 0, chunk = 0;
  Reverb reverb;
  Echo echo;
  std::vector<Event> events;
  size_t next = 0;
  std::optional<SoundBuffer> dry, wetSend, echoSend, scratch;
  std::vector<std::int16_t> pcm;
  std::shared_ptr<AudioClip> finished;
  bool done = false;

  State(int rate, const SongMix& m, std::int64_t echoFrames)
      : sampleRate(rate), mix(m), reverb(rate, m.reverb), echo(rate, echoFrames, m.echoFeedback) {}

  void renderChunk();
  void level();
};

SongRender::SongRender(const Song& song, std::string name, int sampleRate, const SongMix& mix) {
  const double framesPerBeat = song.secondsPerBeat() * sampleRate;
  auto frameOf = [&](double beat) { return static_cast<std::int64_t>(std::llround(beat * framesPerBeat)); };
  state_ = std::make_unique<State>(sampleRate, mix, std::max<std::int64_t>(1, frameOf(mix.echoBeats)));
  State& st = *state_;
  st.name = std::move(name);
  const auto loopFrames = static_cast<std::int64_t>(std::llround(song.beats() * framesPerBeat));
  st.loopFrames = loopFrames;
  const auto noteFrames = static_cast<std::int64_t>(
      (song.longestNoteBeats() * song.secondsPerBeat() + kLongestTail) * sampleRate);

  // Rendering starts this far before the loop, so that the notes, echoes and reverb ringing into its
  // top from the end of the previous time round are all there when the kept part begins.
  const auto warmFrames =
      static_cast<std::int64_t>((mix.reverb.decaySeconds * 1.7 + st.echo.ringSeconds(sampleRate)) *
                                sampleRate) +
      noteFrames;
  const std::int64_t begin = -warmFrames;
  st.begin = begin;
  st.chunk = begin;

  // Every note of the loop, and its copies one (or more) loops earlier that still sound in the window.
  std::vector<Event>& events = st.events;
  auto addEvent = [&](std::int64_t frame, std::function<void(SoundBuffer&)> play, float gain,
                      float reverbShare, float echoShare) {
    for (std::int64_t f = frame; f + noteFrames > begin; f -= loopFrames)
      events.push_back({f, play, gain, reverbShare, echoShare});
  };
  for (const SongTrack& track : song.tracks_) {
    int index = 0;
    for (const ScoreNote& n : track.notes) {
      NoteEvent e;
      e.seconds = n.beats * song.secondsPerBeat();
      e.hz = midiToHz(static_cast<float>(n.midi) + track.transpose);
      e.midi = n.midi;
      e.velocity = n.velocity;
      e.pan = std::clamp(track.pan + ((index++ & 1) ? track.panAlternate : -track.panAlternate), -1.0f, 1.0f);
      const NotePlayer* player = &track.player;
      addEvent(
          frameOf(n.beat), [player, e](SoundBuffer& out) { (*player)(out, e); }, track.gain, track.reverbSend,
          track.echoSend);
    }
  }
  std::map<double, std::vector<const ScoreNote*>> chords;
  for (const ScoreNote& n : song.pads_.notes) chords[n.beat].push_back(&n);
  for (const auto& [beat, notes] : chords) {
    std::vector<float> hz;
    double held = 0;
    float velocity = 0;
    for (const ScoreNote* n : notes) {
      hz.push_back(midiToHz(static_cast<float>(n->midi)));
      held = std::max(held, n->beats);
      velocity = std::max(velocity, n->velocity);
    }
    const double seconds = held * song.secondsPerBeat();
    const float cutoff = song.pads_.cutoff;
    addEvent(
        frameOf(beat),
        [hz, seconds, velocity, cutoff](SoundBuffer& out) {
          playPadChord(out, 0, seconds, hz, velocity, cutoff);
        },
        song.pads_.gain, song.pads_.reverbSend, 0.0f);
  }
  std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });

  // Ring buffers hold the part of the timeline that notes may still write to.
  st.ringFrames = kChunkFrames + noteFrames;
  st.dry.emplace(sampleRate, 2, st.ringFrames);
  st.wetSend.emplace(sampleRate, 1, st.ringFrames);
  st.echoSend.emplace(sampleRate, 1, st.ringFrames);
  st.dry->setWrap(true);
  st.wetSend->setWrap(true);
  st.echoSend->setWrap(true);
  st.scratch.emplace(sampleRate, 2, noteFrames);
  // The clip's samples are reserved now and written as the render goes, so the memory they take
  // grows with the render rather than all at its start.
  st.pcm.reserve(static_cast<size_t>(loopFrames * 2));
}

SongRender::~SongRender() = default;

void SongRender::State::renderChunk() {
  const std::int64_t chunkEnd = std::min(chunk + kChunkFrames, loopFrames);
  // Notes starting in this chunk (or, at the very start, earlier) are rendered whole into the rings.
  while (next < events.size() && events[next].frame < chunkEnd) {
    const Event& ev = events[next++];
    ev.play(*scratch);
    const std::int64_t n = scratch->usedFrames();
    const std::vector<float>& s = scratch->samples();
    float* d = dry->samples().data();
    float* w = wetSend->samples().data();
    float* e = echoSend->samples().data();
    const std::int64_t first = std::max<std::int64_t>(0, chunk - ev.frame);
    std::int64_t ring = (ev.frame + first - begin) % ringFrames;
    const float wetShare = 0.5f * ev.reverbShare, echoShare = 0.5f * ev.echoShare;
    for (std::int64_t i = first; i < n; ++i) {
      const float l = s[static_cast<size_t>(2 * i)] * ev.gain,
                  r = s[static_cast<size_t>(2 * i + 1)] * ev.gain;
      d[2 * ring] += l;
      d[2 * ring + 1] += r;
      w[ring] += (l + r) * wetShare;
      e[ring] += (l + r) * echoShare;
      if (++ring == ringFrames) ring = 0;
    }
    scratch->clearUsed();
  }
  // No later note reaches back into this chunk: finish its frames and free them for reuse.
  std::vector<float>& d = dry->samples();
  std::vector<float>& w = wetSend->samples();
  std::vector<float>& e = echoSend->samples();
  if (chunkEnd > 0 && pcm.size() < static_cast<size_t>(2 * chunkEnd))
    pcm.resize(static_cast<size_t>(2 * chunkEnd));
  for (std::int64_t t = chunk; t < chunkEnd; ++t) {
    const auto ring = static_cast<size_t>((t - begin) % ringFrames);
    float el, er, rl, rr;
    echo.process(e[ring], el, er);
    reverb.process(w[ring] + 0.3f * (el + er), w[ring] + 0.3f * (el + er), rl, rr);
    const float l = d[2 * ring] + el + rl, r = d[2 * ring + 1] + er + rr;
    d[2 * ring] = d[2 * ring + 1] = w[ring] = e[ring] = 0.0f;
    if (t < 0) continue;
    pcm[static_cast<size_t>(2 * t)] = static_cast<std::int16_t>(std::lround(knee(l * kHeadroom) * 32767.0f));
    pcm[static_cast<size_t>(2 * t + 1)] =
        static_cast<std::int16_t>(std::lround(knee(r * kHeadroom) * 32767.0f));
  }
  chunk += kChunkFrames;
}

void SongRender::State::level() {
  // The rings, the notes and the effects are no longer needed: their memory goes before the clip's.
  events = {};
  dry.reset();
  wetSend.reset();
  echoSend.reset();
  scratch.reset();
  // Final levelling on the finished samples: the peak target, capped by the loudness target.
  int peak = 1;
  for (std::int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
  const std::int64_t window = sampleRate / 20;
  double sum = 0, loudest = 0;
  for (std::int64_t f = 0; f < loopFrames; ++f) {
    auto energy = [&](std::int64_t i) {
      const double a = pcm[static_cast<size_t>(2 * i)], b = pcm[static_cast<size_t>(2 * i + 1)];
      return a * a + b * b;
    };
    sum += energy(f);
    if (f >= window) sum -= energy(f - window);
    loudest = std::max(loudest, sum);
  }
  const double loudestRms = std::sqrt(loudest / (2.0 * static_cast<double>(window))) / 32767.0;
  double gain = mix.peak * 32767.0 / peak;
  if (loudestRms * gain > mix.maxRms) gain = mix.maxRms / loudestRms;
  for (std::int16_t& v : pcm)
    v = static_cast<std::int16_t>(std::clamp<long>(std::lround(v * gain), -32767, 32767));
  finished = std::make_shared<AudioClip>(std::move(name), sampleRate, 2, std::move(pcm));
  done = true;
}

bool SongRender::step() {
  State& st = *state_;
  if (st.done) return true;
  if (st.chunk < st.loopFrames)
    st.renderChunk();
  else
    st.level();
  return st.done;
}

bool SongRender::done() const { return state_->done; }

std::shared_ptr<AudioClip> SongRender::take() { return std::move(state_->finished); }

namespace {

class OwnedSongRender : public ClipMaker {
 public:
  OwnedSongRender(Song song, std::string name, int sampleRate, const SongMix& mix)
      : song_(std::move(song)), render_(song_, std::move(name), sampleRate, mix) {}
  bool step() override { return render_.step(); }
  std::shared_ptr<AudioClip> take() override { return render_.take(); }

 private:
  Song song_;  // before the render, which points into it
  SongRender render_;
};

}  // namespace

std::unique_ptr<ClipMaker> makeSongRender(Song song, std::string name, int sampleRate, const SongMix& mix) {
  return std::make_unique<OwnedSongRender>(std::move(song), std::move(name), sampleRate, mix);
}

}  // namespace engine
