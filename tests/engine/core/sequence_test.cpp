/*
 * Checks coroutine sequences and delayed calls by stepping a World by hand, so a wait can be
 * measured in whole frames, 60 to the game second at time scale 1. The coroutines of the Host
 * component append the current frame number to its marks list as they pass a step. A test starts
 * one through startSequence, steps the world, then compares the marks and the handle's state. The
 * time scale is set through static calls on Time, and only waits begun or still running under it
 * are affected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Host : public Component {
  ENGINE_COMPONENT(Host)
 public:
  std::vector<long long> marks;  // frame numbers at which the sequence passed a step
  bool deactivateInStep = false;
  bool stepFinished = false;

  Sequence countdown(int ticks) {
    // The same wait object is awaited on every pass, so each co_await must begin a full second
    // anew instead of continuing one that has already run out.
    WaitSeconds oneSecond{1.0f};
    for (int i = 0; i < ticks; ++i) {
      marks.push_back(Time::frameCount());
      co_await oneSecond;
    }
    // This mark follows the last wait, so n ticks leave n + 1 marks: countdown(3) gives 0, 60, 120
    // and 180.
    marks.push_back(Time::frameCount());
  }
  // Marks before each wait, so n passes leave n marks and the sequence ends one frame after the
  // last of them.
  Sequence frames(int n) {
    for (int i = 0; i < n; ++i) {
      marks.push_back(Time::frameCount());
      co_await nextFrame();
    }
  }
  Sequence selfDeactivating() {
    co_await nextFrame();
    gameObject().setActive(false);
    // This step still runs to its end: the sequence stops at its next wait.
    stepFinished = true;
    co_await nextFrame();
    // -1 cannot be a frame number; it gets into marks only if the sequence was resumed after its
    // object went inactive.
    marks.push_back(-1);
  }
  Sequence realWait(float s) {
    co_await waitRealSeconds(s);
    marks.push_back(Time::frameCount());
  }
  Sequence gameWait(float s) {
    co_await waitSeconds(s);
    marks.push_back(Time::frameCount());
  }
  Sequence waitFor(SequenceHandle other) {
    co_await waitSequence(other);
    marks.push_back(Time::frameCount());
  }
  // Takes a pointer because the condition has to see later changes to the flag; the bool must
  // outlive the wait.
  Sequence until(const bool* flag) {
    co_await waitUntil([flag] { return *flag; });
    marks.push_back(Time::frameCount());
  }
};

TEST(Sequences, FirstStepRunsAtStartAndOneSecondWaitsTakeSixtyFramesEach) {
  World world;
  auto& h = world.createObject("h").addComponent<Host>();
  SequenceHandle s = h.startSequence(h.countdown(3));
  // The first mark exists before any frame is stepped, because startSequence runs the coroutine up
  // to its first wait.
  ASSERT_EQ(h.marks.size(), 1u);
  EXPECT_EQ(h.marks[0], 0);
  EXPECT_TRUE(s.isRunning());
  world.stepFrames(180);
  EXPECT_EQ(h.marks, (std::vector<long long>{0, 60, 120, 180}));
  EXPECT_TRUE(s.isDone());
  EXPECT_EQ(world.sequences().sequenceCount(), 0u);
}

TEST(Sequences, NextFrameResumesOncePerFrame) {
  World world;
  // Moves the frame count off zero, so the marks must be real frame numbers (5 at the start, then
  // 6 and 7) and not counts since the start.
  world.stepFrames(5);
  auto& h = world.createObject("h").addComponent<Host>();
  (void)h.startSequence(h.frames(3));
  world.stepFrames(4);
  EXPECT_EQ(h.marks, (std::vector<long long>{5, 6, 7}));
}

TEST(Sequences, StopByHandleAndDeactivationStopsAll) {
  World world;
  GameObject& go = world.createObject("h");
  auto& h = go.addComponent<Host>();
  SequenceHandle a = h.startSequence(h.frames(100));
  SequenceHandle b = h.startSequence(h.frames(100));
  world.stepFrames(2);
  h.stopSequence(a);
  EXPECT_TRUE(a.isDone());
  EXPECT_TRUE(b.isRunning());
  go.setActive(false);
  EXPECT_TRUE(b.isDone());
  // Taken after the deactivation, so any growth from here on would mean that reactivating had
  // revived a sequence.
  size_t before = h.marks.size();
  go.setActive(true);
  world.stepFrames(3);
  EXPECT_EQ(h.marks.size(), before) << "deactivation stopped them for good";
}

TEST(Sequences, ParentDeactivationAndDestructionStopSequences) {
  World world;
  GameObject& parent = world.createObject("p");
  GameObject& child = world.createObject("c", &parent.transform());
  auto& h = child.addComponent<Host>();
  SequenceHandle a = h.startSequence(h.frames(100));
  // Only the parent is switched off. The child's own flag is untouched, so the stop has to reach
  // it through the hierarchy.
  parent.setActive(false);
  EXPECT_TRUE(a.isDone());
  parent.setActive(true);
  SequenceHandle b = h.startSequence(h.frames(100));
  world.destroy(parent);
  // The handle already reports the end here, before a frame is stepped, and can still be asked
  // although its object is being destroyed.
  EXPECT_TRUE(b.isDone());
  world.stepFrames(1);
}

TEST(Sequences, RunningStepFinishesBeforeDeactivationStopsIt) {
  World world;
  GameObject& go = world.createObject("h");
  auto& h = go.addComponent<Host>();
  SequenceHandle s = h.startSequence(h.selfDeactivating());
  // The first frame reaches the deactivation; the other two give a sequence that wrongly survived
  // time to leave its mark.
  world.stepFrames(3);
  EXPECT_TRUE(h.stepFinished);
  EXPECT_TRUE(h.marks.empty());
  EXPECT_TRUE(s.isDone());
}

TEST(Sequences, InactiveObjectCannotStartASequence) {
  World world;
  GameObject& go = world.createObject("h");
  auto& h = go.addComponent<Host>();
  go.setActive(false);
  SequenceHandle s = h.startSequence(h.frames(3));
  EXPECT_TRUE(s.isDone());
  // Even the first step, which normally runs inside startSequence, must not have run.
  EXPECT_TRUE(h.marks.empty());
}

TEST(Sequences, GameTimeWaitsFollowTimeScaleRealTimeWaitsDoNot) {
  World world;
  auto& h = world.createObject("h").addComponent<Host>();
  Time::setTimeScale(0.5f);
  (void)h.startSequence(h.gameWait(1.0f));
  (void)h.startSequence(h.realWait(1.0f));
  // At half scale one game second takes 120 frames and one real second 60, so 130 frames cover
  // both. The real wait marks first although it was started second.
  world.stepFrames(130);
  ASSERT_EQ(h.marks.size(), 2u);
  EXPECT_EQ(h.marks[0], 60) << "real time ends first";
  EXPECT_EQ(h.marks[1], 120);
}

TEST(Sequences, ZeroTimeScaleFreezesGameWaits) {
  World world;
  auto& h = world.createObject("h").addComponent<Host>();
  Time::setTimeScale(0);
  (void)h.startSequence(h.gameWait(0.1f));
  world.stepFrames(30);
  EXPECT_TRUE(h.marks.empty());
  Time::setTimeScale(1);
  // The wait is 0.1 s, which is 6 frames at scale 1; the 30 frozen frames must have counted for
  // nothing.
  world.stepFrames(6);
  EXPECT_EQ(h.marks.size(), 1u);
}

TEST(Sequences, WaitForAnotherSequenceAndForACondition) {
  World world;
  auto& h = world.createObject("h").addComponent<Host>();
  // Must be started before its waiter: the two are resumed in that order, which lets both mark
  // frame 30.
  SequenceHandle inner = h.startSequence(h.gameWait(0.5f));
  (void)h.startSequence(h.waitFor(inner));
  bool flag = false;
  (void)h.startSequence(h.until(&flag));
  world.stepFrames(40);
  ASSERT_EQ(h.marks.size(), 2u);
  EXPECT_EQ(h.marks[0], 30);
  EXPECT_EQ(h.marks[1], 30)
      << "a waiter resumed after the sequence it waits for sees its end in the same pass";
  flag = true;
  world.stepFrames(1);
  EXPECT_EQ(h.marks.size(), 3u);
}

TEST(Sequences, ZeroSecondWaitMeansNextFrame) {
  World world;
  auto& h = world.createObject("h").addComponent<Host>();
  (void)h.startSequence(h.gameWait(0));
  // A wait of zero still suspends, so nothing is marked during startSequence itself.
  EXPECT_TRUE(h.marks.empty());
  world.stepFrames(1);
  EXPECT_EQ(h.marks, (std::vector<long long>{1}));
}

TEST(DelayedCalls, GameAndRealTimeTiedAndFree) {
  World world;
  GameObject& owner = world.createObject("owner");
  std::vector<std::string> fired;
  invokeAfter(0.5f, [&] { fired.push_back("free"); });
  invokeAfter(
      0.5f, [&] { fired.push_back("tied"); }, &owner);
  DelayedCall cancelled = invokeAfter(0.5f, [&] { fired.push_back("cancelled"); });
  Time::setTimeScale(0.5f);
  invokeAfterRealtime(0.5f, [&] { fired.push_back("real"); });
  cancelled.cancel();
  EXPECT_FALSE(cancelled.isPending());
  // 30 frames are 0.5 s of real time but only 0.25 s of game time at half scale. The free call
  // therefore comes due at frame 60, after the owner is gone.
  world.stepFrames(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
  world.destroy(owner);
  world.stepFrames(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"real", "free"})) << "the tied call died with its owner";
}

TEST(DelayedCalls, CallbackCanScheduleAnother) {
  World world;
  int n = 0;
  // A named std::function lets the callback refer to itself. It is captured by reference, so it
  // and n must live as long as a call is pending.
  std::function<void()> again = [&] {
    if (++n < 3) invokeAfter(0.1f, again);
  };
  invokeAfter(0.1f, again);
  // The calls fall due at about 0.1, 0.2 and 0.3 s; the rest of the second shows that the third
  // one scheduled no more.
  world.stepSeconds(1.0f);
  EXPECT_EQ(n, 3);
}

}  // namespace
