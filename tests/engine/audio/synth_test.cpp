/*
 * Checks the synthesised sounds from the finished clips down to the parts that make them. A shared
 * library renders the catalogue, and measuring helpers turn each clip into levels, jumps and
 * averages that are held against limits. Further tests cover seamless loops, repeatable rendering
 * and the library's keeping, releasing and background making of clips. The last groups feed known
 * signals to the score reader, oscillator, filters, envelope, modal bank, reverb and buffer, and
 * compare the results with values that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/ModalBank.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/Song.h"
#include "engine/audio/synth/SoundBuffer.h"
#include "engine/audio/synth/SvFilter.h"
#include "shell/sound/SoundCatalogue.h"
#include "shell/sound/SoundNames.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;

// The floor keeps silence from giving minus infinity: a level of 0 reads as -240 dB, which still
// fails or passes comparisons in the expected way.
double levelDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-12)); }

// Loudest RMS over 50 ms windows, over all channels.
double loudest(const AudioClip& c) {
  // At 48000 Hz the window is 2400 frames.
  const std::int64_t window = c.sampleRate() / 20;
  double sum = 0, best = 0;
  auto energy = [&](std::int64_t f) {
    double e = 0;
    for (int ch = 0; ch < c.channels(); ++ch) e += c.sample(f, ch) * c.sample(f, ch);
    return e;
  };
  for (std::int64_t f = 0; f < c.frames(); ++f) {
    sum += energy(f);
    // Keeps a running sum instead of adding up each window anew. At frame 2400 the energy of frame
    // 0 leaves, so the sum covers frames 1 to 2400.
    if (f >= window) sum -= energy(f - window);
    best = std::max(best, sum);
  }
  // Always divides by a full window, so a clip shorter than 50 ms reads quieter than it is.
  return std::sqrt(best / static_cast<double>(window * c.channels()));
}

// Covers the frames from `from` up to but not including `to`. The range must not be empty, because
// its length is the divisor.
double rmsOf(const AudioClip& c, std::int64_t from, std::int64_t to) {
  double sum = 0;
  for (std::int64_t f = from; f < to; ++f)
    for (int ch = 0; ch < c.channels(); ++ch) sum += c.sample(f, ch) * c.sample(f, ch);
  return std::sqrt(sum / static_cast<double>((to - from) * c.channels()));
}

// Starts at frame 1 at the earliest, since each frame is compared with the one before it.
float largestJump(const AudioClip& c, std::int64_t from, std::int64_t to) {
  float jump = 0;
  for (std::int64_t f = std::max<std::int64_t>(from, 1); f < to; ++f)
    for (int ch = 0; ch < c.channels(); ++ch)
      jump = std::max(jump, std::fabs(c.sample(f, ch) - c.sample(f - 1, ch)));
  return jump;
}

// Built on the first call, so it also works while the list of test parameters is being put
// together. Tests that share it reuse clips already rendered, so a test that needs a fresh render
// makes its own library.
SoundLibrary& library() {
  static SoundLibrary lib(SoundCatalogue::entries(), kRate);
  return lib;
}

// Music is left out because a loop is not meant to start and end in silence; it has its own test
// below.
std::vector<std::string> effectNames() {
  std::vector<std::string> names;
  for (const auto& e : library().catalogue())
    if (!e.music) names.emplace_back(e.name);
  return names;
}

}  // namespace

class AudioSynthEffect : public ::testing::TestWithParam<std::string> {};

TEST_P(AudioSynthEffect, IsAudibleUnclippedAndStartsAndEndsInSilence) {
  ClipRef clip = library().get(GetParam());
  ASSERT_NE(clip, nullptr);
  const AudioClip& c = *clip;
  EXPECT_EQ(c.sampleRate(), kRate);
  EXPECT_GT(c.length(), 0.05);
  EXPECT_LT(c.length(), 3.5);
  // Headroom: the loudest sample stays below -1 dBFS; loud enough to be heard over music.
  EXPECT_LT(c.peak(), 0.89f);
  // 0.3 is about -10.5 dBFS, so the peak has to land in a band of roughly 9 dB below the headroom
  // limit.
  EXPECT_GT(c.peak(), 0.3f);
  EXPECT_GT(levelDb(loudest(c)), -28.0);
  EXPECT_LT(levelDb(loudest(c)), -9.0);
  // No click at either end: the first sample is near zero and the last few milliseconds are quiet.
  for (int ch = 0; ch < c.channels(); ++ch) EXPECT_LT(std::fabs(c.sample(0, ch)), 0.01f);
  // kRate / 200 is 240 frames, the last 5 ms.
  EXPECT_LT(rmsOf(c, c.frames() - kRate / 200, c.frames()), 0.01);
  // Nothing stops dead: within 2 ms the level never falls by 40 dB from anything louder than -50 dBFS
  // (a struck sound's fastest natural decay is far slower; a cut-off tail is not).
  const std::int64_t w = kRate / 500;
  double previous = 0;
  // Steps through windows of 96 frames that do not overlap. A remainder shorter than a window at
  // the end is not looked at.
  for (std::int64_t f = 0; f + w <= c.frames(); f += w) {
    const double level = rmsOf(c, f, f + w);
    // The gate of 0.003 is about -50 dBFS. A fall from 0.1 to 0.0005 in one step is -46 dB and
    // fails, while the same fall from a level under the gate is ignored.
    if (previous > 0.003) {
      EXPECT_GT(levelDb(level / previous), -40.0) << "sound stops dead at " << f / double(kRate) << " s";
    }
    previous = level;
  }
  // No offset: the average sits on zero.
  double mean = 0;
  // Averages the first channel only.
  for (std::int64_t f = 0; f < c.frames(); ++f) mean += c.sample(f, 0);
  EXPECT_LT(std::fabs(mean / c.frames()), 0.01);
}

// The sound names become part of the test names, which GoogleTest requires to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryEffect, AudioSynthEffect, ::testing::ValuesIn(effectNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(AudioSynth, MusicLoopsAreSeamlessStereoLoopsOfWholeBars) {
  struct Case {
    std::string_view name;
    double seconds;  // 16 bars of 4 beats
  };
  // 16 bars of 4 beats are 64 beats. At 0.6 s a beat that is 38.4 s or 1843200 frames, and at 0.5
  // s it is 32 s or 1536000 frames.
  for (const Case& k : {Case{sounds::kMusicHome, 64 * 0.6}, Case{sounds::kMusicStage, 64 * 0.5}}) {
    ClipRef clip = library().get(k.name);
    ASSERT_NE(clip, nullptr);
    const AudioClip& c = *clip;
    EXPECT_EQ(c.channels(), 2);
    // Rounded rather than cut, because 64 * 0.6 has no exact binary value and could fall just
    // short of the whole frame.
    EXPECT_EQ(c.frames(), static_cast<std::int64_t>(std::llround(k.seconds * kRate))) << k.name;
    EXPECT_LT(c.peak(), 0.89f);
    EXPECT_GT(levelDb(c.rms()), -24.0) << k.name;
    EXPECT_LT(levelDb(c.rms()), -12.0) << k.name;
    // Across the loop point the music neither jumps nor changes level.
    const float seam = [&] {
      float j = 0;
      for (int ch = 0; ch < 2; ++ch)
        j = std::max(j, std::fabs(c.sample(0, ch) - c.sample(c.frames() - 1, ch)));
      return j;
    }();
    // The step from the last frame back to the first may be no larger than the largest step inside
    // the music itself, so the limit adapts to the material.
    EXPECT_LE(seam, largestJump(c, 1, c.frames()));
    // Compares the last 100 ms with the first 10 ms. The head may be up to 12 dB quieter, but a
    // start from silence fails.
    const double tail = rmsOf(c, c.frames() - kRate / 10, c.frames());
    const double head = rmsOf(c, 0, kRate / 100);
    EXPECT_GT(head, tail * 0.25) << k.name << ": the top of the loop lost the tail that rings into it";
    // The sides differ: the mix is really stereo.
    double diff = 0;
    // Looking at one frame in seven saves time and is plenty for an average; the divisor below
    // shrinks by the same factor.
    for (std::int64_t f = 0; f < c.frames(); f += 7) diff += std::fabs(c.sample(f, 0) - c.sample(f, 1));
    EXPECT_GT(diff / (c.frames() / 7), 0.005) << k.name;
  }
}

TEST(AudioSynth, RotatingEveryNoteOfALoopRotatesTheRenderedLoop) {
  // A loop is seamless exactly when moving all notes by some beats moves the sound by as much: a
  // note that rings over the end must reappear at the top with its reverb and echo.
  auto build = [](double shift) {
    Song song(120.0, 4, 2);  // 4 seconds
    SongTrack& bells = song.addTrack("bells", playBell);
    bells.reverbSend = 0.5f;
    bells.echoSend = 0.3f;
    for (double beat : {0.0, 2.5, 5.0, 7.5}) {
      // Notes pushed past the eighth beat come round to the top: with a shift of 3, beat 5 moves
      // to 0 and beat 7.5 to 2.5.
      double b = std::fmod(beat + shift, 8.0);
      bells.notes.push_back({b, 1.0, 76, 0.8f});
    }
    return song.render("rotated", kRate, SongMix{});
  };
  ClipRef plain = build(0.0);
  ClipRef shifted = build(3.0);  // 1.5 s later
  ASSERT_EQ(plain->frames(), shifted->frames());
  // Three beats at 120 a minute are 1.5 s, or 72000 frames.
  const std::int64_t offset = kRate * 3 / 2;
  double worst = 0;
  // Each frame of the plain loop is compared with the one 72000 frames later in the shifted loop,
  // wrapping at the end.
  for (std::int64_t f = 0; f < plain->frames(); f += 3)
    for (int ch = 0; ch < 2; ++ch)
      worst = std::max<double>(
          worst, std::fabs(plain->sample(f, ch) - shifted->sample((f + offset) % plain->frames(), ch)));
  EXPECT_LE(worst, 3.0 / 32768.0);  // two roundings to 16 bits
}

TEST(AudioSynth, RenderingIsDeterministic) {
  // Two separate libraries are needed, since one would hand back the clip it had already made and
  // prove nothing.
  SoundLibrary a(SoundCatalogue::entries(), kRate), b(SoundCatalogue::entries(), kRate);
  for (std::string_view name : {sounds::kWaterSplash, sounds::kSkeletonCollapse}) {
    ClipRef x = a.get(name), y = b.get(name);
    ASSERT_EQ(x->frames(), y->frames());
    EXPECT_TRUE(std::equal(x->data(), x->data() + x->frames() * x->channels(), y->data())) << name;
  }
}

TEST(AudioSynth, LibraryKnowsEverySoundOnceAndNothingElse) {
  std::vector<std::string_view> names;
  for (const auto& e : library().catalogue()) names.push_back(e.name);
  std::vector<std::string_view> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  // Sorting puts equal names next to each other, so one pass over neighbours finds any duplicate.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_TRUE(library().has(sounds::kCoinFlight));
  EXPECT_FALSE(library().has("trombone_of_doom"));
  EXPECT_EQ(library().get("trombone_of_doom"), nullptr);
  // Every kind of monster has its cries.
  for (std::string_view kind : {"ghost", "mummy", "orc", "skeleton", "werewolf"})
    for (std::string_view cry : {"_attack", "_panic", "_death"})
      EXPECT_TRUE(library().has(std::string(kind) + std::string(cry))) << kind << cry;
}

TEST(AudioSynth, LibraryRendersEachRecipeItIsGivenOnceUnderItsName) {
  int renders = 0;
  SoundLibrary::Recipe beep = [&renders](int rate, const std::string& name) {
    ++renders;
    return AudioClip::fromFloats(name, rate, 1, std::vector<float>(480, 0.5f));
  };
  // Both entries use the same recipe, so the counter adds up the renders of both and the names
  // must come from the entries.
  SoundLibrary lib({{"beep", false, beep, nullptr}, {"hum", true, beep, nullptr}}, kRate);
  ASSERT_EQ(lib.catalogue().size(), 2u);
  EXPECT_TRUE(lib.has("hum"));
  EXPECT_FALSE(lib.has(sounds::kButtonClick));
  EXPECT_EQ(lib.get(sounds::kButtonClick), nullptr);
  ClipRef clip = lib.get("beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->sampleRate(), kRate);
  // The same object comes back and the counter stays at 1, so asking again does not render again.
  EXPECT_EQ(lib.get("beep"), clip);
  EXPECT_EQ(renders, 1);
  lib.renderAll();
  // renderAll() makes what is still missing: "beep" was ready, so "hum" alone brings the count
  // from 1 to 2.
  EXPECT_EQ(renders, 2);
  EXPECT_TRUE(lib.isReady("hum"));
}

TEST(AudioSynth, BackgroundRenderDeliversTheSameClipsAsAskingDirectly) {
  SoundLibrary lib(SoundCatalogue::entries(), kRate);
  lib.startBackgroundRender();
  lib.startBackgroundRender();  // a second start is ignored
  // May arrive before, during or after the background's own work on this clip; in each case the
  // caller gets one finished clip.
  ClipRef click = lib.get(sounds::kButtonClick);
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(lib.get(sounds::kButtonClick), click);  // rendered once, then kept
  EXPECT_TRUE(lib.isReady(sounds::kButtonClick));
  EXPECT_FALSE(lib.isReady("no_such_sound"));
}

TEST(AudioSynth, ReleasedClipIsMadeAgainWhenNextAskedFor) {
  SoundLibrary lib(SoundCatalogue::entries(), kRate);
  ClipRef first = lib.get(sounds::kStarChime);
  lib.release(sounds::kStarChime);
  EXPECT_FALSE(lib.isReady(sounds::kStarChime));
  EXPECT_GT(first->frames(), 0);  // a holder keeps its copy
  lib.startBackgroundRender();
  ClipRef again = lib.get(sounds::kStarChime);
  ASSERT_NE(again, nullptr);
  // `first` still holds the old clip, so its address cannot have been reused and a different
  // pointer really means a new object. The samples must be the same all the same.
  EXPECT_NE(again, first);
  ASSERT_EQ(again->frames(), first->frames());
  EXPECT_TRUE(std::equal(first->data(), first->data() + first->frames() * first->channels(), again->data()));
}

TEST(AudioSynth, LibraryDestroyedDuringABackgroundRenderStopsCleanly) {
  auto lib = std::make_unique<SoundLibrary>(SoundCatalogue::entries(), kRate);
  lib->startBackgroundRender();
  lib.reset();  // joins the worker after the clip it is working on
  // There is no value to check: the test passes by coming back from the destructor without a crash
  // or a hang.
  SUCCEED();
}

TEST(AudioSynthScore, ReadsWrittenLines) {
  struct Case {
    const char* line;
    std::vector<ScoreNote> notes;
    double end;
  };
  // C4 is note 60, and a note without "@" has full velocity. In the second line the rest takes up
  // beats 0.5 to 1.5 without leaving a note, so Bb3 starts at 1.5 and ends at 3.5. A chord moves
  // the time on once, not once per note.
  const Case cases[] = {
      {"C4:1", {{0, 1, 60, 1}}, 1},
      {"A4:.5 r:1 Bb3:2@0.5", {{0, 0.5, 69, 1}, {1.5, 2, 58, 0.5f}}, 3.5},
      {"[C4 E4 G4]:4", {{0, 4, 60, 1}, {0, 4, 64, 1}, {0, 4, 67, 1}}, 4},
      {"F#5:0.25  G#2:1", {{0, 0.25, 78, 1}, {0.25, 1, 44, 1}}, 1.25},
  };
  for (const Case& c : cases) {
    const ScoreLine parsed = Score::parse(c.line);
    EXPECT_TRUE(parsed.complete) << c.line;
    EXPECT_DOUBLE_EQ(parsed.endBeat, c.end) << c.line;
    // Must stop the test on a mismatch, because the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(parsed.notes.size(), c.notes.size()) << c.line;
    for (size_t i = 0; i < c.notes.size(); ++i) {
      EXPECT_DOUBLE_EQ(parsed.notes[i].beat, c.notes[i].beat) << c.line;
      EXPECT_DOUBLE_EQ(parsed.notes[i].beats, c.notes[i].beats) << c.line;
      EXPECT_EQ(parsed.notes[i].midi, c.notes[i].midi) << c.line;
      EXPECT_FLOAT_EQ(parsed.notes[i].velocity, c.notes[i].velocity) << c.line;
    }
  }
}

TEST(AudioSynthScore, StopsAtTheFirstMalformedToken) {
  // Each line starts with a good note, followed by one fault: an unknown letter, no length, a
  // negative length, an unclosed chord, no octave, or a velocity above 1.
  for (const char* bad : {"C4:1 H4:1", "C4:1 C4", "C4:1 C4:-1", "C4:1 [C4 E4:1", "C4:1 C:1", "C4:1 C4:1@2"}) {
    const ScoreLine parsed = Score::parse(bad);
    EXPECT_FALSE(parsed.complete) << bad;
    // The good note is kept and the bad token adds nothing, neither notes nor time. For the open
    // chord this means that its C4 is dropped as well.
    ASSERT_EQ(parsed.notes.size(), 1u) << bad;
    EXPECT_DOUBLE_EQ(parsed.endBeat, 1.0) << bad;
  }
}

TEST(AudioSynthParts, OscillatorPlaysItsFrequency) {
  for (Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square, Waveform::Pulse}) {
    Oscillator osc(w, kRate, 0.25f);
    int crossings = 0;
    float prev = osc.next(441.0f), lo = prev, hi = prev;
    double mean = 0;
    for (int i = 1; i < kRate; ++i) {
      const float s = osc.next(441.0f);
      // Each cycle changes sign twice, so 441 Hz gives 882 crossings in a second. The tolerance
      // covers the edges at the start and the end.
      if ((prev < 0) != (s < 0)) ++crossings;
      prev = s;
      lo = std::min(lo, s);
      hi = std::max(hi, s);
      mean += s;
    }
    EXPECT_NEAR(crossings, 882, 4) << static_cast<int>(w);
    // The limit is above 1 so that overshoot at steep edges is allowed.
    EXPECT_LT(hi, 1.3f);
    EXPECT_GT(lo, -1.3f);
    // One second holds 441 whole cycles, so anything left in the average is a real offset. This
    // matters for the uneven pulse, which has to be centred.
    EXPECT_LT(std::fabs(mean / kRate), 0.01) << static_cast<int>(w);
  }
}

TEST(AudioSynthParts, LowPassKeepsLowTonesAndCutsHighOnes) {
  auto gainAt = [](float hz) {
    SvFilter f(kRate, FilterMode::LowPass, 1000.0f);
    Oscillator osc(Waveform::Sine, kRate);
    float peak = 0;
    for (int i = 0; i < kRate / 2; ++i) {
      const float y = f.process(osc.next(hz));
      // The first quarter of a second is skipped so that the filter has settled. The input is a
      // sine of height 1, so the peak is the gain itself.
      if (i > kRate / 4) peak = std::max(peak, std::fabs(y));
    }
    return peak;
  };
  EXPECT_NEAR(gainAt(100.0f), 1.0f, 0.02f);
  // 0.707 is -3 dB, the usual level at the cutoff frequency.
  EXPECT_NEAR(gainAt(1000.0f), 0.707f, 0.03f);
  // 36 dB down is a factor of about 0.016, just under the limit.
  EXPECT_LT(gainAt(8000.0f), 0.02f);  // two poles: -36 dB three octaves up
}

TEST(AudioSynthParts, BandPassPeaksAtUnityOnItsCentre) {
  SvFilter f(kRate, FilterMode::BandPass, 2000.0f, 8.0f);
  Oscillator osc(Waveform::Sine, kRate);
  float peak = 0;
  for (int i = 0; i < kRate / 2; ++i) {
    const float y = f.process(osc.next(2000.0f));
    // Measured like the low-pass above: the start is skipped, and the sine's height of 1 makes the
    // peak the gain.
    if (i > kRate / 4) peak = std::max(peak, std::fabs(y));
  }
  EXPECT_NEAR(peak, 1.0f, 0.03f);
}

TEST(AudioSynthParts, EnvelopeFollowsItsBreakpoints) {
  // Each point holds a time, a level and the curve of the stretch that leads up to it, so the 3.0
  // at 0.5 s bends the fall that begins at 0.1 s.
  const Envelope e({{0.0, 0.0f, 0}, {0.1, 1.0f, 0}, {0.5, 0.2f, 3.0f}, {1.0, 0.0f, -2.0f}});
  EXPECT_FLOAT_EQ(e.at(-1.0), 0.0f);
  EXPECT_FLOAT_EQ(e.at(0.05), 0.5f);
  EXPECT_FLOAT_EQ(e.at(0.1), 1.0f);
  EXPECT_NEAR(e.at(0.5), 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(e.at(2.0), 0.0f);
  // A positive curve moves most of the way early; a negative one holds back.
  EXPECT_LT(e.at(0.3), 0.6f - 0.05f);
  // 0.75 s is halfway from level 0.2 to 0, where a straight line would be at 0.1. The point before
  // checks the other stretch in the same way against 0.6.
  EXPECT_GT(e.at(0.75), 0.1f + 0.02f);
  // Asking for earlier times after later ones still gives the right answer.
  EXPECT_FLOAT_EQ(e.at(0.05), 0.5f);
}

TEST(AudioSynthParts, ModeFallsSixtyDecibelsInItsDecayTime) {
  ModalBank bank(kRate);
  // A single mode at 440 Hz with a decay time of 0.5 s, so the level falls by 60 dB in each half
  // second.
  bank.add({440.0f, 1.0f, 0.5f});
  float early = 0, late = 0;
  for (int i = 0; i < kRate; ++i) {
    const float s = std::fabs(bank.next());
    if (i < kRate / 100) early = std::max(early, s);
    // Each 10 ms window holds more than four cycles, so it contains a true crest and the two peaks
    // can be compared.
    if (i >= kRate / 2 && i < kRate / 2 + kRate / 100) late = std::max(late, s);
  }
  EXPECT_NEAR(levelDb(late / early), -60.0, 1.5);
  EXPECT_TRUE(bank.silent());  // -120 dB after a second
}

TEST(AudioSynthParts, ReverbTailDecaysAtTheRequestedRate) {
  Reverb reverb(kRate, {1.0f, 1.0f, 0.2f, 0.01f});
  std::vector<float> out;
  for (int i = 0; i < 2 * kRate; ++i) {
    float l, r;
    // A single sample of 1 on both sides, then silence: all that follows is the reverb's own tail.
    reverb.process(i == 0 ? 1.0f : 0.0f, i == 0 ? 1.0f : 0.0f, l, r);
    out.push_back(l * l + r * r);
  }
  auto energy = [&](int from, int to) {
    double e = 0;
    for (int i = from; i < to; ++i) e += out[static_cast<size_t>(i)];
    return e;
  };
  // Energy 0.2 s apart: 12 dB lower for a 1 s decay (60 dB per second), within the damping's extra loss.
  const double drop = 10.0 * std::log10(energy(kRate / 5, kRate / 5 + kRate / 10) /
                                        energy(2 * kRate / 5, 2 * kRate / 5 + kRate / 10));
  // Two windows of 100 ms, beginning at 0.2 s and 0.4 s, are compared. The ideal 12 dB lies inside
  // the limits, with more room above because damping speeds up the fall.
  EXPECT_GT(drop, 9.0);
  EXPECT_LT(drop, 18.0);
  EXPECT_GT(energy(kRate / 50, kRate / 10), 0.0);
}

TEST(AudioSynthParts, WrappingBufferCarriesWritesPastTheEndToTheStart) {
  SoundBuffer b(kRate, 1, std::int64_t{100});
  b.setWrap(true);
  // Frame 105 of 100 wraps to 5, and frame -1 wraps back to 99, so writes before the start are
  // carried round too.
  b.add(105, 0.5f);
  b.add(-1, 0.25f);
  EXPECT_FLOAT_EQ(b.get(5, 0), 0.5f);
  EXPECT_FLOAT_EQ(b.get(99, 0), 0.25f);
  SoundBuffer flat(kRate, 1, std::int64_t{100});
  flat.add(105, 0.5f);
  // Without wrapping, the write past the end is dropped, and it does not count as used length
  // either.
  EXPECT_FLOAT_EQ(flat.get(5, 0), 0.0f);
  EXPECT_EQ(flat.usedFrames(), 0);
}
