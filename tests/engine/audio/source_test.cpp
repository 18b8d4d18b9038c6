/*
 * Checks how a sound source behaves on a world object while a null device drives the mixer.
 * Stepping the world moves the device, which mixes the matching number of samples, so positions
 * and levels can be checked without sound hardware or real waiting. The tests start clips, step
 * some frames and then read the source's position, its voices or the recorded output. The clips
 * have a constant level, which makes each peak a direct reading of the gains applied. The last
 * tests cover a mixer that goes away before its source and a device advanced by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kRate = 48000;
// One world frame is 48000 / 60 = 800 samples, a whole number, so frame counts convert to
// positions without a remainder.
constexpr double kFrame = 1.0 / 60.0;
// The unit for position tolerances: the checks allow one or two samples of rounding.
constexpr double kSample = 1.0 / kRate;

ClipRef constantClip(const char* name, double seconds, float level) {
  std::vector<float> s(static_cast<size_t>(seconds * kRate), level);
  return AudioClip::fromFloats(name, kRate, 1, s);
}

// A world with a mixer driven by the null device, the way headless runs are set up.
struct AudioWorld {
  // The order of these members matters. The device is built from the world and the mixer, so it
  // has to come after both, and it is then also destroyed before them.
  World world;
  Mixer mixer{kRate};
  NullAudioDevice device{world, mixer};

  AudioSource& source(const char* name = "speaker") {
    return world.createObject(name).addComponent<AudioSource>();
  }
  // Peak level over the frames recorded while `frames` world frames run.
  float peakOver(int frames) {
    // Cleared before recording starts, so that frames from an earlier call cannot raise the peak.
    device.clearRecording();
    device.setRecording(true);
    world.stepFrames(frames);
    device.setRecording(false);
    float peak = 0;
    // Takes in the samples of both channels. With nothing recorded the peak stays 0.
    for (float s : device.recording()) peak = std::max(peak, std::fabs(s));
    return peak;
  }
};

}  // namespace

TEST(AudioSource, PlaybackPositionAdvancesWithWorldFrames) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("long", 3.0, 0.3f));
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  a.world.stepFrames(30);
  // 30 frames are 24000 samples, or 0.5 s.
  EXPECT_NEAR(s.time(), 30 * kFrame, 2 * kSample);
  a.world.stepFrames(60);
  EXPECT_NEAR(s.time(), 90 * kFrame, 2 * kSample);
}

TEST(AudioSource, PositionIsNotSlowedByTheTimeScale) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("long", 3.0, 0.3f));
  // The scale is static state shared with the other tests, so it is set back before the check
  // below. A position that followed it would read 0.25 s instead of 1 s.
  Time::setTimeScale(0.25f);
  s.play();
  a.world.stepFrames(60);
  Time::setTimeScale(1.0f);
  EXPECT_NEAR(s.time(), 1.0, 2 * kSample);
}

TEST(AudioSource, ClipStopsPlayingAtItsEnd) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("short", 0.25, 0.3f));
  s.play();
  // The clip lasts exactly 15 frames; the checks stand one frame before its end and one after it.
  a.world.stepFrames(14);  // 0.233 s
  EXPECT_TRUE(s.isPlaying());
  a.world.stepFrames(2);  // 0.267 s
  EXPECT_FALSE(s.isPlaying());
  // Once the clip has ended, the position reads 0 again, not the clip's length.
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST(AudioSource, LoopingClipKeepsPlayingAndWraps) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("loop", 0.5, 0.3f));
  s.setLoop(true);
  s.play();
  a.world.stepFrames(45);  // 0.75 s
  EXPECT_TRUE(s.isPlaying());
  // 0.75 s into a loop of 0.5 s is 0.25 s into its second round.
  EXPECT_NEAR(s.time(), 0.25, 2 * kSample);
  s.setLoop(false);  // applies to the clip already playing
  // 0.25 s of this round is left, which is 15 frames, so 20 frames are enough to run past the end.
  a.world.stepFrames(20);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, SetTimeZeroRestartsAPlayingClipInPlace) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("burst", 0.6, 0.3f));
  s.play();
  a.world.stepFrames(30);
  s.setTime(0.0f);
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  a.world.stepFrames(30);  // 1.0 s after the first start, 0.5 s after the restart
  // Without the restart the clip would have ended after 36 frames, and 60 have run by now.
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5, 2 * kSample);
}

TEST(AudioSource, SetTimeZeroLeavesAFinishedClipSilent) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("burst", 0.4, 0.3f));
  s.play();
  a.world.stepFrames(30);  // ended at 0.4 s
  // Moving the position must not act as a play(): the clip ended after 24 frames and has to stay
  // silent.
  s.setTime(0.0f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(a.peakOver(10), 0.0f);
}

TEST(AudioSource, PlayStartsTheMainClipOverFromTheBeginning) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("burst", 1.0, 0.3f));
  s.play();
  a.world.stepFrames(30);
  s.play();
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  a.world.stepFrames(6);
  EXPECT_NEAR(s.time(), 0.1, 2 * kSample);
  // Only one main voice: the replaced one is gone once its short fade is over.
  EXPECT_EQ(s.voices().size(), 1u);
}

TEST(AudioSource, OneShotsLayerOverWhatIsPlaying) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("main", 1.0, 0.2f));
  s.play();
  a.world.stepFrames(6);
  s.playOneShot(constantClip("shot", 0.3, 0.2f));
  s.playOneShot(constantClip("shot", 0.3, 0.2f));
  auto voices = s.voices();
  ASSERT_EQ(voices.size(), 3u);
  // Both shots use the same name and must still count as two voices, since a one-shot does not
  // replace an earlier one.
  EXPECT_EQ(
      std::count_if(voices.begin(), voices.end(), [](const VoiceInfo& v) { return v.clipName == "shot"; }),
      2);
  // The main clip is not disturbed.
  EXPECT_NEAR(s.time(), 0.1, 2 * kSample);
  // Three constant clips of 0.2 add up to 0.6. The three frames last 50 ms, well within the 0.3 s
  // of the shots.
  EXPECT_NEAR(a.peakOver(3), 0.6f, 2e-3f);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  // stop() ends the one-shots as well as the main clip, and the voices are gone without another
  // frame being run.
  EXPECT_TRUE(s.voices().empty());
}

TEST(AudioSource, IsPlayingStaysTrueWhileOnlyAOneShotSounds) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.playOneShot(constantClip("shot", 0.2, 0.2f));
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.0f);  // no main clip
  // The shot lasts 12 frames, so the thirteenth is past its end.
  a.world.stepFrames(13);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, VolumeAppliesAtOnceToSoundsAlreadyPlaying) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.playOneShot(constantClip("shot", 2.0, 0.5f), 0.8f);
  // The clip's level times the shot's own volume: 0.5 * 0.8 = 0.4. The source volume of 0.25 then
  // multiplies that down to 0.1.
  EXPECT_NEAR(a.peakOver(2), 0.4f, 2e-3f);
  s.setVolume(0.25f);
  a.world.stepFrames(1);  // the ramp to the new volume
  EXPECT_NEAR(a.peakOver(2), 0.1f, 2e-3f);
  // Volumes above the range are held at 1 rather than refused.
  s.setVolume(7.0f);
  EXPECT_FLOAT_EQ(s.volume(), 1.0f);
}

TEST(AudioSource, SettingsMadeBeforeTheFirstSoundAreApplied) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setVolume(0.5f);
  s.setPanStereo(-1.0f);
  s.setClip(constantClip("main", 1.0, 0.4f));
  s.play();
  a.device.setRecording(true);
  a.world.stepFrames(2);
  const auto& rec = a.device.recording();
  // Indices 200 and 201 are the left and right samples of frame 100. Panned fully left, the left
  // side carries 0.4 * 0.5 = 0.2 and the right side nothing.
  EXPECT_NEAR(rec[200], 0.2f, 2e-3f);
  EXPECT_FLOAT_EQ(rec[201], 0.0f);
}

TEST(AudioSource, MutedSourceIsSilentButKeepsPlaying) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("main", 1.0, 0.4f));
  s.setMute(true);
  s.play();
  EXPECT_FLOAT_EQ(a.peakOver(6), 0.0f);
  EXPECT_TRUE(s.isPlaying());
  // Muting affects the output alone: the position still moves on by 6 frames, 0.1 s.
  EXPECT_NEAR(s.time(), 0.1, 2 * kSample);
}

TEST(AudioSource, PauseHoldsThePositionUntilUnpaused) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("main", 2.0, 0.4f));
  s.play();
  a.world.stepFrames(12);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  a.world.stepFrames(30);
  // The 30 paused frames add nothing. The position stays at 12 frames, 0.2 s, and the next 12
  // bring it to 0.4 s.
  EXPECT_NEAR(s.time(), 0.2, 2 * kSample);
  s.unPause();
  a.world.stepFrames(12);
  EXPECT_NEAR(s.time(), 0.4, 2 * kSample);
  EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, DeactivatingTheObjectStopsItsSounds) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("main", 2.0, 0.4f));
  s.play();
  s.playOneShot(constantClip("shot", 2.0, 0.4f));
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  // Read without running another frame, so the voices have to end within setActive() itself.
  EXPECT_EQ(a.mixer.activeVoiceCount(), 0);
}

TEST(AudioSource, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
  AudioWorld a;
  GameObject& go = a.world.createObject("ambience");
  // Switched off before the source is added, so that the clip and the flag are in place when the
  // object is first enabled.
  go.setActive(false);
  auto& s = go.addComponent<AudioSource>();
  s.setClip(constantClip("bed", 1.0, 0.1f));
  s.setPlayOnAwake(true);
  EXPECT_FALSE(s.isPlaying());
  go.setActive(true);
  EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, DestroyingTheSourceClosesItsChannel) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("main", 2.0, 0.4f));
  s.play();
  EXPECT_EQ(a.mixer.activeVoiceCount(), 1);
  a.world.destroy(s.gameObject());
  // One frame runs before the check, so the test does not demand that the channel closes inside
  // destroy().
  a.world.stepFrames(1);
  EXPECT_EQ(a.mixer.activeVoiceCount(), 0);
}

TEST(AudioSource, CopyTakesTheSettingsButNothingThatPlays) {
  AudioWorld a;
  AudioSource& s = a.source();
  s.setClip(constantClip("main", 2.0, 0.4f));
  s.setVolume(0.3f);
  s.setLoop(true);
  s.setBus(AudioBus::Music);
  s.play();
  GameObject& copy = a.world.instantiate(s.gameObject());
  auto* c = copy.getComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clip(), s.clip());
  EXPECT_FLOAT_EQ(c->volume(), 0.3f);
  EXPECT_TRUE(c->loop());
  EXPECT_EQ(c->bus(), AudioBus::Music);
  // The original keeps playing while its copy starts out silent, so the voices belong to one
  // source and are not shared.
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(s.isPlaying());
}

TEST(AudioSource, SourceOutlivingItsMixerIsHarmless) {
  World world;
  AudioSource* s = nullptr;
  {
    // The inner block ends the mixer's life first. The world outside it still owns the source, so
    // the pointer stays valid for the calls below.
    Mixer mixer(kRate);
    s = &world.createObject("speaker").addComponent<AudioSource>();
    s->setClip(constantClip("main", 1.0, 0.4f));
    s->play();
    EXPECT_TRUE(s->isPlaying());
  }
  EXPECT_FALSE(s->isPlaying());
  // With the mixer gone, play() and setVolume() must do no harm and the position must read 0.
  s->play();
  s->setVolume(0.5f);
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST(AudioSource, NullDeviceCanBeAdvancedOutsideFrames) {
  World world;
  Mixer mixer(kRate);
  NullAudioDevice device(world, mixer);
  auto& s = world.createObject("speaker").addComponent<AudioSource>();
  s.setClip(constantClip("main", 1.0, 0.4f));
  s.play();
  // 0.125 s is 6000 frames. No world frame runs here, so the device's own clock alone moves the
  // clip.
  device.advance(0.125);
  EXPECT_NEAR(s.time(), 0.125, kSample);
  EXPECT_EQ(device.framesRendered(), 6000);
  EXPECT_NEAR(device.lastPeak(), 0.4f, 2e-3f);
}
