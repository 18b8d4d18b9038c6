/*
 * Drives the Mixer without a sound device: a test adds a channel, plays clips on it, pulls a known
 * number of frames with mixFrames and checks the samples and the voice positions. Time in the
 * mixer moves only when frames are mixed, so the results are exact and do not depend on the clock.
 * Most signals are constant, so an output sample shows the gain directly; sines are used where
 * pitch or peaks matter. Play returns a voice id, with 0 for a sound that did not start. The last
 * test adds a second thread that mixes while the first one changes the voices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

using namespace engine;

namespace {

// At this rate 48 frames are one millisecond, so the frame counts below turn into round times:
// 4800 frames are 0.1 s and 12000 are 0.25 s.
constexpr int kRate = 48000;

// A clip whose every sample is `level`: the easiest signal to follow through the mixer.
ClipRef constantClip(double seconds, float level, int rate = kRate, int channels = 1) {
  // The size is counted in samples, frames times channels, so a stereo clip of the same length
  // holds twice as many.
  std::vector<float> s(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels), level);
  return AudioClip::fromFloats("constant", rate, channels, s);
}

// A mono sine that starts at phase zero. It crosses zero twice per cycle, so zeroCrossings gives
// about 2 * hz * seconds for it.
ClipRef sineClip(double seconds, float hz, float level, int rate = kRate) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = level * static_cast<float>(std::sin(6.283185307 * hz * i / rate));
  return AudioClip::fromFloats("sine", rate, 1, s);
}

// Output is interleaved stereo: frame i is out[2 * i] on the left and out[2 * i + 1] on the right.
// Each call is one call to mix, which matters where a ramp is expected to span one block.
std::vector<float> mixFrames(Mixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  m.mix(out.data(), frames);
  return out;
}

// Looks at the left side alone and counts changes of sign between neighbouring frames. A sample of
// exactly 0 counts as positive, so touching zero is not counted twice.
int zeroCrossings(const std::vector<float>& stereo) {
  int n = 0;
  for (size_t i = 2; i < stereo.size(); i += 2)
    if ((stereo[i - 2] < 0) != (stereo[i] < 0)) ++n;
  return n;
}

}  // namespace

TEST(AudioMixer, PositionAdvancesExactlyWithMixedFrames) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  const VoiceId v = m.play(ch, constantClip(2.0, 0.1f));
  ASSERT_NE(v, 0u);
  // A voice has a position as soon as play returns, before anything has been mixed.
  EXPECT_DOUBLE_EQ(*m.position(v), 0.0);
  mixFrames(m, 12000);
  EXPECT_NEAR(*m.position(v), 0.25, 1e-9);
  mixFrames(m, 24000);
  EXPECT_NEAR(*m.position(v), 0.75, 1e-9);
  EXPECT_EQ(m.framesMixed(), 36000);
}

TEST(AudioMixer, VoiceEndsAtTheEndOfItsClip) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  const VoiceId v = m.play(ch, constantClip(0.1, 0.5f));
  // The clip has 4800 frames, so this leaves exactly one to play. The next call starts with that
  // frame at out[0], and out[2] is the first left sample after the end.
  mixFrames(m, 4799);
  EXPECT_TRUE(m.isPlaying(v));
  const auto out = mixFrames(m, 100);
  EXPECT_FALSE(m.isActive(v));
  EXPECT_FALSE(m.position(v).has_value());
  // The last clip frame is output, and nothing after it.
  EXPECT_NEAR(out[0], 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(out[2], 0.0f);
  EXPECT_EQ(m.activeVoiceCount(), 0);
}

TEST(AudioMixer, LoopingVoiceWrapsToTheLoopStart) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  // Makes a separate AudioClip so that the loop start can be set on it before it is played.
  auto clip = std::make_shared<AudioClip>(*constantClip(1.0, 0.2f));
  // 12000 frames is 0.25 s, so the first pass plays the whole second and each later pass plays the
  // last 0.75 s.
  clip->setLoopStart(kRate / 4);
  PlayParams loop;
  loop.loop = true;
  const VoiceId v = m.play(ch, clip, loop);
  mixFrames(m, kRate);  // exactly the clip's length: back at the loop start
  EXPECT_NEAR(*m.position(v), 0.25, 1e-9);
  mixFrames(m, kRate / 2);
  EXPECT_NEAR(*m.position(v), 0.75, 1e-9);
  mixFrames(m, kRate / 2);  // past the end again: 0.25 + (1.25 - 1.0)
  EXPECT_NEAR(*m.position(v), 0.5, 1e-9);
  EXPECT_TRUE(m.isPlaying(v));
}

TEST(AudioMixer, PitchScalesPlaybackSpeedAndFrequency) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  m.setChannelPitch(ch, 2.0f);
  const VoiceId v = m.play(ch, sineClip(2.0, 500.0f, 0.5f));
  // Half a second of output uses up a full second of the clip at double pitch, well inside its 2
  // s, so the voice does not end during the count.
  const auto out = mixFrames(m, kRate / 2);
  EXPECT_NEAR(*m.position(v), 1.0, 1e-6);
  // 1000 Hz for half a second: about 1000 zero crossings.
  EXPECT_NEAR(zeroCrossings(out), 1000, 3);
}

TEST(AudioMixer, ClipAtAnotherRateIsResampledToTheOutputRate) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  // 22050 clip frames must fill 48000 output frames. Without resampling the tone would come out
  // about 2.18 times too high; with it, 440 Hz for one second gives 880 crossings.
  const VoiceId v = m.play(ch, sineClip(2.0, 440.0f, 0.5f, 22050));
  const auto out = mixFrames(m, kRate);
  EXPECT_NEAR(*m.position(v), 1.0, 1e-4);
  EXPECT_NEAR(zeroCrossings(out), 880, 3);
}

TEST(AudioMixer, StopEndsTheVoiceAtOnceAndFadesOutWithinFiveMilliseconds) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  const VoiceId v = m.play(ch, constantClip(1.0, 0.5f));
  mixFrames(m, 1000);
  m.stop(v);
  // The voice id is dead at once, while its sound still fades in the output. The two are separate
  // on purpose of this check: the state changes with stop, the samples follow in the next mix.
  EXPECT_FALSE(m.isActive(v));
  // 480 frames are 10 ms. The fade must be over within 5 ms, which is 240 frames, so frame 300 is
  // checked for silence as well as the last one.
  const auto out = mixFrames(m, 480);
  // A ramp, not a step: each sample moves only a little, and the output is silent by 5 ms.
  float largestStep = std::fabs(0.5f - out[0]);
  // The starting value covers the join between the two mix calls, from 0.5 to the first new
  // sample. A fade over 240 frames moves about 0.002 per frame, well below the limit of 0.01.
  for (size_t i = 2; i < out.size(); i += 2)
    largestStep = std::max(largestStep, std::fabs(out[i] - out[i - 2]));
  EXPECT_LT(largestStep, 0.01f);
  EXPECT_FLOAT_EQ(out[2 * 300], 0.0f);
  EXPECT_FLOAT_EQ(out.back(), 0.0f);
}

TEST(AudioMixer, VolumeChangeIsRampedAcrossOneBlock) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  m.play(ch, constantClip(1.0, 0.5f));
  // Mixed before the change so that the voice is at full level and the ramp has something to fall
  // from.
  const auto before = mixFrames(m, 256);
  EXPECT_NEAR(before.back(), 0.5f, 1e-3f);
  m.setChannelVolume(ch, 0.0f);
  const auto ramp = mixFrames(m, 256);
  // The level must fall steadily and evenly. Spread over 256 frames, 0.5 drops about 0.00195 per
  // frame, and the limit of 0.5 / 200 = 0.0025 leaves little room for a steeper stretch.
  for (size_t i = 2; i < ramp.size(); i += 2) {
    EXPECT_LE(ramp[i], ramp[i - 2] + 1e-6f);
    EXPECT_LT(ramp[i - 2] - ramp[i], 0.5f / 200.0f);
  }
  EXPECT_NEAR(ramp.back(), 0.0f, 1e-6f);
  const auto after = mixFrames(m, 256);
  EXPECT_FLOAT_EQ(*std::max_element(after.begin(), after.end()), 0.0f);
}

TEST(AudioMixer, GainsMultiplyVoiceChannelBusAndMaster) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel(AudioBus::Music);
  m.setChannelVolume(ch, 0.5f);
  m.setBusVolume(AudioBus::Music, 0.5f);
  m.setBusVolume(AudioBus::Effects, 0.0f);  // another bus: no effect here
  m.setMasterVolume(0.8f);
  PlayParams p;
  p.gain = 0.5f;
  m.play(ch, constantClip(1.0, 0.8f), p);
  const auto out = mixFrames(m, 64);
  // The product is 0.08. Samples 10 and 11 are the two sides of frame 5, so gains set before the
  // first mix must already hold there, with no ramp up from another level.
  EXPECT_NEAR(out[10], 0.8f * 0.5f * 0.5f * 0.5f * 0.8f, 1e-4f);
  EXPECT_NEAR(out[11], out[10], 1e-6f);
}

TEST(AudioMixer, PanTurnsTheFarSideDownAndKeepsTheNearSide) {
  struct Case {
    float pan, left, right;
  };
  // Pan lowers one side in proportion and leaves the other alone: at 0.5 the left is 0.4 * (1 -
  // 0.5) = 0.2 and the right stays 0.4. In the centre both sides are at full level.
  for (const Case& c : {Case{-1.0f, 0.4f, 0.0f}, Case{0.0f, 0.4f, 0.4f}, Case{0.5f, 0.2f, 0.4f}}) {
    Mixer m(kRate);
    const ChannelId ch = m.addChannel();
    m.setChannelPan(ch, c.pan);
    m.play(ch, constantClip(0.5, 0.4f));
    const auto out = mixFrames(m, 16);
    EXPECT_NEAR(out[8], c.left, 1e-3f) << "pan " << c.pan;
    EXPECT_NEAR(out[9], c.right, 1e-3f) << "pan " << c.pan;
  }
}

TEST(AudioMixer, StereoClipKeepsItsSides) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  std::vector<float> s(2000);
  // The sides differ in size and sign, so swapping them or mixing them together would show.
  for (size_t i = 0; i < s.size(); i += 2) {
    s[i] = 0.25f;
    s[i + 1] = -0.5f;
  }
  m.play(ch, AudioClip::fromFloats("stereo", kRate, 2, s));
  const auto out = mixFrames(m, 8);
  EXPECT_NEAR(out[6], 0.25f, 1e-3f);
  EXPECT_NEAR(out[7], -0.5f, 1e-3f);
}

TEST(AudioMixer, PausedChannelHoldsItsPositionAndIsNotPlaying) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  const VoiceId v = m.play(ch, constantClip(1.0, 0.5f));
  mixFrames(m, 4800);
  m.setChannelPaused(ch, true);
  // The clip is positive throughout, so a maximum of 0 over the whole block means the pause
  // silences it from the first frame.
  const auto silent = mixFrames(m, 4800);
  EXPECT_TRUE(m.isActive(v));
  EXPECT_FALSE(m.isPlaying(v));
  EXPECT_NEAR(*m.position(v), 0.1, 1e-9);
  EXPECT_FLOAT_EQ(*std::max_element(silent.begin(), silent.end()), 0.0f);
  m.setChannelPaused(ch, false);
  mixFrames(m, 4800);
  // 0.1 s before the pause and 0.1 s after it; the paused block adds nothing.
  EXPECT_NEAR(*m.position(v), 0.2, 1e-9);
}

TEST(AudioMixer, PausedMixerIsSilentAndFreezesEveryPosition) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  const VoiceId v = m.play(ch, constantClip(1.0, 0.5f));
  m.setPaused(true);
  auto out = mixFrames(m, 4800);
  EXPECT_FLOAT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
  EXPECT_DOUBLE_EQ(*m.position(v), 0.0);
  // Frames filled with silence while the mixer is paused are not counted, so framesMixed follows
  // the sound and not the number of calls to mix.
  EXPECT_EQ(m.framesMixed(), 0);
  m.setPaused(false);
  out = mixFrames(m, 4800);
  EXPECT_NEAR(out[100], 0.5f, 1e-3f);
}

TEST(AudioMixer, SetPositionJumpsAndCrossFadesFromTheOldPlace) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  // The first half of the clip is loud, the second half quiet.
  std::vector<float> s(kRate, 0.1f);
  std::fill(s.begin(), s.begin() + kRate / 2, 0.6f);
  const VoiceId v = m.play(ch, AudioClip::fromFloats("steps", kRate, 1, s));
  // Stops at 0.75 s, in the quiet half. Jumping to the start goes from 0.1 to 0.6, a step of 0.5
  // if the two places were not cross-faded, against a limit of 0.02 per frame.
  mixFrames(m, kRate * 3 / 4);
  EXPECT_TRUE(m.setPosition(v, 0.0));
  EXPECT_DOUBLE_EQ(*m.position(v), 0.0);
  // 960 frames are 20 ms, long enough for the fade to finish, so the last sample is at the new
  // level.
  const auto out = mixFrames(m, 960);
  float largestStep = 0;
  for (size_t i = 2; i < out.size(); i += 2)
    largestStep = std::max(largestStep, std::fabs(out[i] - out[i - 2]));
  EXPECT_LT(largestStep, 0.02f);
  EXPECT_NEAR(out.back(), 0.6f, 1e-3f);  // now playing the loud start again
  EXPECT_NEAR(*m.position(v), 0.02, 1e-9);
  EXPECT_FALSE(m.setPosition(0xdead0001ull, 0.0));
}

TEST(AudioMixer, FullMixerStealsTheOldestEffectButNeverMusic) {
  // Room for three voices: the song, a and b fill it, so c has to take a place. It takes that of
  // a, the older effect, although the song is older still.
  Mixer m(kRate, 3);
  const ChannelId music = m.addChannel(AudioBus::Music);
  const ChannelId fx = m.addChannel(AudioBus::Effects);
  PlayParams loop;
  loop.loop = true;
  const VoiceId song = m.play(music, constantClip(1.0, 0.1f), loop);
  const VoiceId a = m.play(fx, constantClip(1.0, 0.1f));
  const VoiceId b = m.play(fx, constantClip(1.0, 0.1f));
  const VoiceId c = m.play(fx, constantClip(1.0, 0.1f));
  EXPECT_NE(c, 0u);
  EXPECT_FALSE(m.isActive(a));
  EXPECT_TRUE(m.isActive(b));
  EXPECT_TRUE(m.isActive(song));
  // A second music voice finds nothing it may take.
  EXPECT_EQ(m.play(music, constantClip(1.0, 0.1f)), 0u);
  // The refused voice has not cost another one its place: the song, b and c remain.
  EXPECT_EQ(m.activeVoiceCount(), 3);
}

TEST(AudioMixer, LimiterKeepsStackedLoudVoicesUnderTheCeiling) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  // Eight equal sines in step add up to a peak of 7.2, far above the 0.98 that the output may
  // reach.
  for (int i = 0; i < 8; ++i) m.play(ch, sineClip(0.5, 220.0f, 0.9f));
  const auto out = mixFrames(m, kRate / 4);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  EXPECT_LE(peak, 0.98f);
  EXPECT_GT(peak, 0.8f);  // limited, not muted
}

TEST(AudioMixer, RemovedChannelStopsItsVoicesAndUnknownIdsAreIgnored) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  m.play(ch, constantClip(1.0, 0.5f));
  m.play(ch, constantClip(1.0, 0.5f));
  EXPECT_EQ(m.activeVoiceCount(ch), 2);
  m.removeChannel(ch);
  // The voices stop counting at once, but their fade is still to be mixed, which is why frames are
  // skipped before the last check.
  EXPECT_EQ(m.activeVoiceCount(), 0);
  EXPECT_EQ(m.play(ch, constantClip(1.0, 0.5f)), 0u);
  // A new channel in the same slot is a different channel.
  const ChannelId again = m.addChannel();
  EXPECT_NE(again, ch);
  // The old id must not reach the new channel. If it matched on the slot alone, this would mute
  // the voice played next.
  m.setChannelVolume(ch, 0.0f);
  m.play(again, constantClip(1.0, 0.5f));
  mixFrames(m, 600);  // past the old voices' fade
  const auto out = mixFrames(m, 8);
  EXPECT_NEAR(out[0], 0.5f, 1e-3f);
}

TEST(AudioMixer, VoicesReportClipChannelAndPosition) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  m.play(ch, sineClip(1.0, 300.0f, 0.2f));
  mixFrames(m, 2400);
  const auto voices = m.voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].clipName, "sine");
  EXPECT_EQ(voices[0].channel, ch);
  EXPECT_NEAR(voices[0].seconds, 0.05, 1e-9);
  EXPECT_FALSE(voices[0].looping);
}

TEST(AudioMixer, NewestMixerIsCurrentUntilDestroyed) {
  // Holds only if no other Mixer is alive in the process, so every test here keeps its mixer
  // local.
  EXPECT_EQ(Mixer::current(), nullptr);
  {
    // Destroying the inner mixer must bring back the outer one, not leave null.
    Mixer outer;
    EXPECT_EQ(Mixer::current(), &outer);
    {
      Mixer inner;
      EXPECT_EQ(Mixer::current(), &inner);
    }
    EXPECT_EQ(Mixer::current(), &outer);
  }
  EXPECT_EQ(Mixer::current(), nullptr);
}

TEST(AudioMixer, EmptyClipOrUnknownChannelPlaysNothing) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel();
  EXPECT_EQ(m.play(ch, nullptr), 0u);
  // A clip object without samples is treated like no clip at all: no voice starts.
  EXPECT_EQ(m.play(ch, std::make_shared<AudioClip>("empty", kRate, 1, std::vector<std::int16_t>{})), 0u);
  EXPECT_EQ(m.play(0, constantClip(0.1, 0.1f)), 0u);
}

TEST(AudioMixer, DeviceThreadAndGameThreadCanWorkAtTheSameTime) {
  Mixer m(kRate, 8);
  std::atomic<bool> done{false};
  std::atomic<long long> blocks{0};
  // A plain float is enough: the device thread alone writes it, and it is read after join, which
  // orders the two.
  float peak = 0;
  // The sound device pulls blocks on its own thread while the game plays, stops and changes sounds.
  std::thread device([&] {
    std::vector<float> out(512 * 2);
    while (!done) {
      m.mix(out.data(), 512);
      for (float s : out) peak = std::max(peak, std::fabs(s));
      // Counted after the mix, so once 50 blocks are seen, at least 50 * 512 frames have been
      // mixed.
      ++blocks;
    }
  });
  // The device thread may already be mixing here, so adding a channel is part of what runs at the
  // same time.
  const ChannelId ch = m.addChannel();
  ClipRef clip = sineClip(0.05, 440.0f, 0.5f);
  for (int i = 0; i < 2000; ++i) {
    const VoiceId v = m.play(ch, clip);
    m.setChannelVolume(ch, (i % 10) / 10.0f);
    if (i % 3 == 0) m.stop(v);
    // When i is a multiple of 21 the voice has just been stopped, so this also hands setPosition
    // an id that is no longer active.
    if (i % 7 == 0) m.setPosition(v, 0.01);
    (void)m.voices();
  }
  while (blocks < 50) std::this_thread::yield();
  // Set after the wait for 50 blocks, so the frame count at the end holds even if the loop above
  // finishes before the device thread has done much.
  done = true;
  device.join();
  EXPECT_LE(peak, 0.98f);
  EXPECT_GE(m.framesMixed(), 50 * 512);
}
