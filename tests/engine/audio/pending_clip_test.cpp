// Sounds that are not made yet: pending clips, voices that wait for them, and the library's sliced,
// pumped and cancelled renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/synth/Song.h"
#include "engine/audio/synth/SoundBuffer.h"

using namespace engine;

namespace {

// At this rate the frame counts used below are round times: 480 frames are 10 ms, 2400 are 50 ms
// and 4800 are 100 ms.
constexpr int kRate = 48000;

// Holds one level for its whole length, so the loudest mixed sample shows directly how much gain
// the mixer applied.
ClipRef constantClip(const std::string& name, double seconds, float level, int channels = 1) {
  // The frame count is cut to a whole number before it is multiplied by the channels, so a stereo
  // clip cannot end on half a frame. 0.2 s in mono gives 9600 samples.
  std::vector<float> s(static_cast<size_t>(seconds * kRate) * static_cast<size_t>(channels), level);
  return AudioClip::fromFloats(name, kRate, channels, s);
}

// Mixing is also what moves the mixer's time on, so some tests call this and drop the result just
// to let frames pass. The buffer holds two interleaved floats per frame.
std::vector<float> mixFrames(Mixer& m, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  m.mix(out.data(), frames);
  return out;
}

// Steps by two because left samples sit at the even indices. Silence and an empty buffer both give
// 0.
float loudestLeft(const std::vector<float>& stereo) {
  float best = 0;
  for (size_t i = 0; i < stereo.size(); i += 2) best = std::max(best, std::fabs(stereo[i]));
  return best;
}

// A clip made in `slices` steps, each counted; the finished clip is `level` for `seconds`.
class CountingMaker : public ClipMaker {
 public:
  // The counter is kept by reference and may be shared by several makers, so it has to outlive the
  // library that runs them.
  CountingMaker(std::string name, int slices, std::atomic<int>& steps, float level = 0.25f)
      : name_(std::move(name)), slices_(slices), steps_(steps), level_(level) {}
  // Counts twice: steps_ is the total the test reads, while done_ is this maker's own progress.
  // With three slices the calls return false, false, true.
  bool step() override {
    ++steps_;
    return ++done_ >= slices_;
  }
  // Gives 100 ms of mono sound, 4800 frames, whatever the number of slices; the tests check this
  // length as kRate / 10. The default level 0.25 becomes the 16-bit value 8191.
  std::shared_ptr<AudioClip> take() override {
    std::vector<std::int16_t> pcm(static_cast<size_t>(kRate / 10), static_cast<std::int16_t>(level_ * 32767));
    return std::make_shared<AudioClip>(name_, kRate, 1, std::move(pcm));
  }

 private:
  std::string name_;
  int slices_, done_ = 0;
  std::atomic<int>& steps_;
  float level_;
};

// A render that never ends by itself: only a library that stops it lets it go.
class EndlessMaker : public ClipMaker {
 public:
  explicit EndlessMaker(std::atomic<int>& steps) : steps_(steps) {}
  // Returning false means there is more to do, so the caller's loop can end only by its own
  // decision.
  bool step() override {
    ++steps_;
    return false;
  }
  // Null is enough here, since step() never reports a finished clip to collect.
  std::shared_ptr<AudioClip> take() override { return nullptr; }

 private:
  std::atomic<int>& steps_;
};

// Leaves the one-call recipe null and fills in the maker factory instead. The lambda runs after
// this function has returned, so slices is captured by value; steps refers to the caller's
// counter.
SoundLibrary::Entry staged(const std::string& name, bool music, int slices, std::atomic<int>& steps) {
  return {name, music, nullptr, [slices, &steps](int, const std::string& n) {
            return std::make_unique<CountingMaker>(n, slices, steps);
          }};
}

// The opposite of staged(): a recipe that makes the whole 50 ms clip in one call, with no maker.
// The counter therefore counts whole renders, not slices.
SoundLibrary::Entry effect(const std::string& name, std::atomic<int>& renders) {
  return {name, false,
          [&renders](int, const std::string& n) {
            ++renders;
            return constantClip(n, 0.05, 0.5f);
          },
          nullptr};
}

}  // namespace

TEST(AudioPendingClip, HasNoFramesUntilFulfilledOnceAtItsRate) {
  auto pending = AudioClip::pending("theme", kRate);
  EXPECT_FALSE(pending->ready());
  EXPECT_EQ(pending->frames(), 0);
  EXPECT_EQ(pending->data(), nullptr);
  EXPECT_EQ(pending->name(), "theme");
  EXPECT_FLOAT_EQ(pending->peak(), 0.0f);

  // 882 floats in two channels are 441 frames, 10 ms at 44100 Hz. A stereo clip is accepted
  // further down, so it is the rate that gets this one refused.
  ClipRef wrongRate = AudioClip::fromFloats("x", 44100, 2, std::vector<float>(882, 0.5f));
  EXPECT_FALSE(pending->fulfil(*wrongRate));
  EXPECT_FALSE(pending->ready());

  // 960 floats are 480 stereo frames. The pending clip takes its channel count from the clip that
  // fulfils it.
  ClipRef stereo = AudioClip::fromFloats("x", kRate, 2, std::vector<float>(960, 0.5f));
  ASSERT_TRUE(pending->fulfil(*stereo));
  EXPECT_TRUE(pending->ready());
  EXPECT_EQ(pending->channels(), 2);
  EXPECT_EQ(pending->frames(), 480);
  EXPECT_NEAR(pending->sample(10, 1), 0.5f, 1e-3f);
  // A second fulfil that got through would change the length to 24000 frames, so the unchanged 480
  // shows that the refusal left the samples alone.
  EXPECT_FALSE(pending->fulfil(*constantClip("again", 0.5, 0.1f))) << "a clip is fulfilled once";
  EXPECT_EQ(pending->frames(), 480);

  auto moved = AudioClip::pending("moved", kRate);
  AudioClip source("source", kRate, 1, std::vector<std::int16_t>(100, 1000));
  ASSERT_TRUE(moved->fulfil(std::move(source)));
  EXPECT_EQ(moved->frames(), 100);
  EXPECT_EQ(source.frames(), 0) << "the samples moved rather than being copied";
}

TEST(AudioPendingClip, LoopingVoiceWaitsSilentlyAtTheTopThenFadesIn) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel(AudioBus::Music);
  auto pending = AudioClip::pending("music", kRate);
  PlayParams loop;
  loop.loop = true;
  loop.startSeconds = 0.5;  // a start place means nothing before the samples exist
  const VoiceId v = m.play(ch, pending, loop);
  ASSERT_NE(v, 0u);
  // Ten mixes of 4800 frames make one second, twice the start offset asked for, and the position
  // must still be 0.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(loudestLeft(mixFrames(m, 4800)), 0.0f);
  EXPECT_TRUE(m.isPlaying(v)) << "a whole second of waiting does not end a loop";
  EXPECT_DOUBLE_EQ(*m.position(v), 0.0);
  // The call succeeds because the voice exists, yet the place is not kept for later: the position
  // stays 0 while there are no samples.
  EXPECT_TRUE(m.setPosition(v, 0.3));
  EXPECT_DOUBLE_EQ(*m.position(v), 0.0) << "it waits at the top";

  ASSERT_TRUE(pending->fulfil(*constantClip("music", 2.0, 0.5f)));
  const auto first = mixFrames(m, 2400);    // the first 50 ms
  mixFrames(m, 19200);                      // up to 450 ms
  const auto later = mixFrames(m, 4800);    // 450..550 ms: the fade ends in here
  const auto settled = mixFrames(m, 4800);  // 550..650 ms
  EXPECT_GT(loudestLeft(first), 0.0f);
  // A straight half-second fade would have reached a tenth of 0.5, or 0.05, after 50 ms. The limit
  // of 0.075 leaves some room above that.
  EXPECT_LT(loudestLeft(first), 0.5f * 0.15f) << "it comes in quietly";
  EXPECT_GT(loudestLeft(later), loudestLeft(first));
  // The second value from the end is the left sample of the last frame, the point furthest past
  // the fade.
  EXPECT_NEAR(settled[settled.size() - 2], 0.5f, 2e-3f) << "and reaches its full level after half a second";
  // 2400 + 19200 + 4800 + 4800 = 31200 frames, which is 0.65 s. The clip lasts 2 s, so the loop
  // has not wrapped yet.
  EXPECT_NEAR(*m.position(v), 0.65, 1e-6) << "playing from the top once the samples came";
}

TEST(AudioPendingClip, OneShotPlaysWhenOnTimeAndIsDroppedWhenLate) {
  struct Case {
    int waitFrames;
    bool heard;
  };
  // A wait of 50 ms is still on time and one of 200 ms is too late. The exact limit lies between
  // them and is not pinned down here.
  for (const Case& c : {Case{2400, true}, Case{9600, false}}) {
    Mixer m(kRate);
    const ChannelId ch = m.addChannel();
    auto pending = AudioClip::pending("hit", kRate);
    const VoiceId v = m.play(ch, pending);
    ASSERT_NE(v, 0u);
    // The wait is made of mixed frames, not of real time, so the outcome does not depend on how
    // fast the test runs.
    EXPECT_EQ(loudestLeft(mixFrames(m, c.waitFrames)), 0.0f);
    ASSERT_TRUE(pending->fulfil(*constantClip("hit", 0.2, 0.5f)));
    // Ten milliseconds are enough to tell the cases apart: a fade like the loop's would still be
    // far below 0.5 here.
    const float level = loudestLeft(mixFrames(m, 480));
    if (c.heard) {
      EXPECT_NEAR(level, 0.5f, 2e-3f) << "a one-shot on time starts at once, at full level";
      EXPECT_TRUE(m.isActive(v));
    } else {
      EXPECT_EQ(level, 0.0f) << "a hit sound 200 ms late belongs to nothing any more";
      EXPECT_FALSE(m.isActive(v));
    }
  }
}

TEST(AudioPendingClip, StoppedWaitingVoiceEndsAndNeverSounds) {
  Mixer m(kRate);
  const ChannelId ch = m.addChannel(AudioBus::Music);
  auto pending = AudioClip::pending("music", kRate);
  PlayParams loop;
  loop.loop = true;
  const VoiceId v = m.play(ch, pending, loop);
  mixFrames(m, 480);
  m.stop(v);
  EXPECT_FALSE(m.isActive(v));
  // The samples arrive after the stop, which must not bring the voice back.
  pending->fulfil(*constantClip("music", 1.0, 0.5f));
  EXPECT_EQ(loudestLeft(mixFrames(m, 4800)), 0.0f);
  EXPECT_EQ(m.activeVoiceCount(), 0);
}

TEST(AudioLibraryLater, HandsOutOnePendingClipThatBecomesTheFinishedOne) {
  std::atomic<int> steps{0}, renders{0};
  // Pumped rendering does no work behind the test's back, so the step counts below are exact.
  SoundLibrary lib({effect("click", renders), staged("theme", true, 3, steps)}, kRate,
                   SoundLibrary::Rendering::Pumped);
  EXPECT_EQ(lib.later("nothing"), nullptr);
  ClipRef theme = lib.later("theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_FALSE(theme->ready());
  EXPECT_EQ(lib.later("theme"), theme) << "the same promise every time";
  EXPECT_EQ(steps.load(), 0) << "later() never renders";
  // get() does not wait for pumps: it runs all three slices within this call and fills the clip
  // that later() had handed out.
  ClipRef made = lib.get("theme");
  EXPECT_EQ(made, theme) << "whoever held the promise holds the finished clip";
  EXPECT_TRUE(theme->ready());
  EXPECT_EQ(theme->frames(), kRate / 10);
  EXPECT_EQ(steps.load(), 3);
  EXPECT_EQ(lib.later("theme"), theme);
  ClipRef click = lib.get("click");
  EXPECT_EQ(lib.later("click"), click) << "a ready clip is handed out as it is";
  EXPECT_EQ(renders.load(), 1);
}

TEST(AudioLibraryPumped, EachPumpDoesASliceAndOnlyWhatIsAskedForBeforeTheBackgroundStarts) {
  std::atomic<int> steps{0}, renders{0};
  SoundLibrary lib(
      {effect("click", renders), staged("home", true, 4, steps), staged("stage", true, 4, steps)}, kRate,
      SoundLibrary::Rendering::Pumped);
  EXPECT_EQ(lib.rendering(), SoundLibrary::Rendering::Pumped);
  // The result tells whether work is left, so false here means idle.
  EXPECT_FALSE(lib.pump(0)) << "nothing is asked for yet";
  EXPECT_EQ(renders.load() + steps.load(), 0);

  ClipRef stage = lib.later("stage");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(lib.pump(0));
    EXPECT_EQ(steps.load(), i) << "a zero budget still does one slice, and only one";
    EXPECT_FALSE(stage->ready());
  }
  // The fourth slice completes the clip in the same call, so no extra pump is needed to collect
  // it.
  EXPECT_FALSE(lib.pump(0)) << "the last slice finishes the clip, and nothing else is asked for";
  EXPECT_TRUE(stage->ready());
  EXPECT_EQ(renders.load(), 0);

  lib.startBackgroundRender();
  // The budget is large enough to finish the click in one call. The result is false although
  // "home" is unmade, because unrequested music does not count as work left.
  EXPECT_FALSE(lib.pump(1000)) << "the background makes the effects but no music nobody asked for";
  EXPECT_TRUE(lib.isReady("click"));
  EXPECT_FALSE(lib.isReady("home"));
  // Both music entries share this counter, so a total of 4 proves that "home" was not even begun.
  EXPECT_EQ(steps.load(), 4);
}

TEST(AudioLibraryPumped, GetFinishesARenderThePumpsStarted) {
  std::atomic<int> steps{0};
  SoundLibrary lib({staged("theme", true, 5, steps)}, kRate, SoundLibrary::Rendering::Pumped);
  ClipRef theme = lib.later("theme");
  lib.pump(0);
  lib.pump(0);
  EXPECT_EQ(steps.load(), 2);
  EXPECT_EQ(lib.get("theme"), theme);
  // Two slices came from the pumps and three from get(). Starting over would have made the total
  // 7.
  EXPECT_EQ(steps.load(), 5) << "the render goes on where the pumps left it";
  EXPECT_FALSE(lib.pump(0));
}

TEST(AudioLibraryThreads, MakesWhatIsAskedForInTheBackgroundAndNoOtherMusic) {
  if (SoundLibrary::kBuildRendering != SoundLibrary::Rendering::Threads)
    GTEST_SKIP() << "a build without threads";
  // The counters are atomic because the makers and recipes may run on the library's threads while
  // the test reads them.
  std::atomic<int> steps{0}, renders{0};
  SoundLibrary lib(
      {effect("click", renders), staged("home", true, 3, steps), staged("stage", true, 3, steps)}, kRate);
  lib.startBackgroundRender();
  ClipRef stage = lib.later("stage");
  EXPECT_FALSE(lib.pump(10)) << "with threads the frame does no rendering";
  // get() returns once the clip is finished, which makes the ready check after it free of timing.
  EXPECT_EQ(lib.get("stage"), stage);
  EXPECT_TRUE(stage->ready());
  EXPECT_EQ(lib.get("click")->frames(), kRate / 20);
  EXPECT_FALSE(lib.isReady("home")) << "music nobody asked for is not made";
  // Asking later starts the music thread again.
  ClipRef home = lib.later("home");
  EXPECT_EQ(lib.get("home"), home);
  // Three slices for "stage" and three for "home". Both get() calls have returned, so the total no
  // longer changes.
  EXPECT_EQ(steps.load(), 6);
}

TEST(AudioLibraryThreads, GoingLibraryStopsARenderWithinItsSlice) {
  std::atomic<int> steps{0};
  // Held by pointer so that the test can destroy the library in the middle of a render. The
  // counter is declared before it and outlives it.
  auto lib = std::make_unique<SoundLibrary>(
      std::vector<SoundLibrary::Entry>{
          {"endless", true, nullptr,
           [&steps](int, const std::string&) { return std::make_unique<EndlessMaker>(steps); }}},
      kRate);
  ClipRef pending = lib->later("endless");
  // Without threads nothing else steps the maker, so this pump has to make the three steps that
  // the loop below waits for.
  if (lib->rendering() == SoundLibrary::Rendering::Pumped) lib->pump(1);
  while (steps.load() < 3) std::this_thread::yield();
  // Without the stop between slices this would never return.
  lib.reset();
  // The promise outlives the library and simply stays unfulfilled.
  EXPECT_FALSE(pending->ready());
  const int after = steps.load();
  // Gives a render that was still running time to show itself in the count.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(steps.load(), after) << "nothing renders once the library is gone";
}

TEST(AudioSongRender, SlicesMakeTheClipThatOneRenderMakes) {
  Song song(120.0, 4, 2);
  SongTrack& lead = song.addTrack("lead", playFlute);
  // The lengths add up to 1 + 1 + 2 + 1 + 1 + 2 = 8 beats, which fills the two bars exactly. At
  // 120 beats a minute that is 4 s.
  Song::write(lead, "A4:1 C5:1 E5:2 D5:1 B4:1 G4:2", 0);
  SongMix mix;
  ClipRef whole = song.render("whole", kRate, mix);
  SongRender sliced(song, "sliced", kRate, mix);
  // Starts at 1 because the call that returns true ends the loop without being counted in its
  // body.
  int slices = 1;
  while (!sliced.step()) ++slices;
  EXPECT_GT(slices, 10) << "a four-second loop takes many slices";
  EXPECT_TRUE(sliced.done());
  std::shared_ptr<AudioClip> clip = sliced.take();
  ASSERT_NE(clip, nullptr);
  // The clip is handed over once; a second take() has nothing to give.
  EXPECT_EQ(sliced.take(), nullptr);
  ASSERT_EQ(clip->frames(), whole->frames());
  EXPECT_EQ(clip->frames(), 4 * kRate);
  EXPECT_GT(clip->peak(), 0.1f);
  // Compares all samples for exact equality, two per frame, so cutting the render into slices may
  // not change even the rounding.
  EXPECT_TRUE(std::equal(whole->data(), whole->data() + whole->frames() * 2, clip->data()));
}
