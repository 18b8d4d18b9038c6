// Tween sequences: timelines of tweens, waits and callbacks that play as one tween.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Builds timelines from tweens, waits, callbacks and other sequences, steps the world by whole
// frames and checks what has happened by then. Every test expects time to belong to the sequence:
// what it holds starts when the timeline reaches it, takes its start value then, and ends with it.
// At 1/60 s a frame, 0.25 s is 15 frames and 0.5 s is 30. The handles are used to build a sequence
// before its first frame and to control it afterwards.
class TweenSequences : public ::testing::Test {
 protected:
  // Linear easing keeps x proportional to the frames played, so an expected value can be worked
  // out by hand: 15 of 30 frames towards 10 gives 5.
  Tween linearX(float to, float duration) { return tweens.doMoveX(t, to, duration).setEase(Ease::Linear); }

  // Must stay the first data member, since the references below are initialized from it in this
  // order.
  World world;
  TweenManager& tweens = world.tweens();
  GameObject& go = world.createObject("thing");
  Transform& t = go.transform();
};

}  // namespace

TEST_F(TweenSequences, AppendedTweensPlayInTurnAndEachStartsWhereThePreviousEnded) {
  Tween first = linearX(10, 0.5f);
  // Both tweens are made while x is 0. Half way through the second, x must be 15, from 10 to 20; a
  // start value taken here would give 10 instead.
  Tween second = linearX(20, 0.5f);
  bool done = false;
  TweenSequence seq = tweens.sequence().append(first).append(second).onComplete([&] { done = true; });
  world.stepFrames(15);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  world.stepFrames(15);
  // The clock's 1/60 s step is a hair longer than 1/60, so the second tween has just begun.
  EXPECT_NEAR(t.position().x, 10.0f, 1e-4f);
  world.stepFrames(15);
  EXPECT_NEAR(t.position().x, 15.0f, 1e-3f) << "the second tween took its start value when it was reached";
  world.stepFrames(14);
  EXPECT_FALSE(done);
  world.stepFrames(1);
  EXPECT_EQ(t.position().x, 20.0f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(seq.isActive());
  EXPECT_FALSE(first.isActive());
  EXPECT_FALSE(second.isActive());
}

TEST_F(TweenSequences, JoinStartsWithThePreviousTweenAndInsertAtItsOwnTime) {
  TweenSequence seq = tweens.sequence();
  // The x and y moves both begin at 0 and the scale sits at 1.0 s. That puts the end of y at frame
  // 15, the end of x at 30, and the scale between 60 and 90, with nothing playing from 30 to 60.
  seq.append(tweens.doMoveX(t, 10, 0.5f))
      .join(tweens.doMoveY(t, 10, 0.25f))
      .insert(1.0f, tweens.doScale(t, 2.0f, 0.5f));
  world.stepFrames(15);
  EXPECT_EQ(t.position().y, 10.0f);
  world.stepFrames(15);
  EXPECT_EQ(t.position(), Vec3(10, 10, 0));
  world.stepFrames(29);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1)) << "the inserted tween has not started yet";
  world.stepFrames(31);
  EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, CallbacksAndIntervalsLandOnTheFramesTheirTimesSay) {
  // A sound series: waits of 0.7 s, 0.52 s and 0.52 s, each followed by a call.
  std::vector<long long> frames;
  auto mark = [&] { frames.push_back(Time::frameCount()); };
  tweens.sequence()
      .appendInterval(0.7f)
      .appendCallback(mark)
      .appendInterval(0.52f)
      .appendCallback(mark)
      .appendInterval(0.52f)
      .appendCallback(mark);
  world.stepSeconds(3.0f);
  // A callback runs in the first frame at or past its time. The times 0.7, 1.22 and 1.74 s are 42,
  // 73.2 and 104.4 frames, hence 42, 74 and 105; the fractions come from the running total and are
  // not rounded up wait by wait.
  const std::vector<long long> expected{42, 74, 105};
  EXPECT_EQ(frames, expected);
}

TEST_F(TweenSequences, PrependIntervalAndInsertCallbackShiftAndPlaceOnTheTimeline) {
  std::vector<std::string> log;
  TweenSequence seq = tweens.sequence();
  // The move first lies at 0 to 0.5 s with a callback at 0.25. Prepending 0.5 s shifts both, so
  // the callback falls at 0.75 s, frame 45. The last callback is appended after the shift and
  // lands at the new end, 1.0 s, frame 60.
  seq.append(linearX(10, 0.5f))
      .insertCallback(0.25f, [&] { log.push_back("quarter@" + std::to_string(Time::frameCount())); })
      .prependInterval(0.5f)
      .appendCallback([&] { log.push_back("end@" + std::to_string(Time::frameCount())); });
  world.stepFrames(29);
  EXPECT_EQ(t.position().x, 0.0f);
  world.stepFrames(16);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  world.stepFrames(15);
  const std::vector<std::string> expected{"quarter@45", "end@60"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, ACallbackAtTheStartRunsInTheFirstFrame) {
  int calls = 0;
  tweens.sequence().appendCallback([&] { ++calls; }).appendInterval(1.0f);
  // Adding a callback at time 0 must not run it on the spot; it waits for the first frame of the
  // sequence.
  EXPECT_EQ(calls, 0);
  world.stepFrames(1);
  EXPECT_EQ(calls, 1);
  world.stepFrames(100);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenSequences, ANestedTweenIsDrivenByItsSequenceAlone) {
  // The delay is set before the tween is appended, so the timeline places the move from frame 30
  // to frame 60.
  Tween nested = linearX(10, 0.5f).setDelay(0.5f);
  TweenSequence seq = tweens.sequence().append(nested);
  EXPECT_TRUE(nested.isInSequence());
  world.stepFrames(29);
  EXPECT_EQ(t.position().x, 0.0f) << "the nested tween's delay became a gap before it";
  world.stepFrames(16);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  // Only the sequence may drive a nested tween. If one of these calls got through, the move would
  // stop or jump to 10 instead of standing at 5.
  nested.pause();
  nested.kill();
  nested.complete();
  EXPECT_TRUE(nested.isActive()) << "commands to a nested tween are ignored";
  seq.pause();
  world.stepFrames(10);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  EXPECT_FALSE(nested.isPlaying());
  // 45 frames were played before the pause, so 15 remain; the 10 paused ones are not made up.
  seq.play();
  world.stepFrames(15);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_FALSE(nested.isActive());
}

TEST_F(TweenSequences, NestedTweensReportTheirOwnUpdates) {
  // A snap bounce: out to -10 and back to 0, with work to do on every step of each half.
  int firstUpdates = 0, secondUpdates = 0;
  // Frame 12 belongs to both halves, so 24 frames bring 12 + 13 = 25 updates. Work done in
  // onUpdate cannot count on one call a frame across the whole sequence.
  tweens.sequence()
      .append(tweens.doLocalMoveX(t, -10, 0.2f).onUpdate([&] { ++firstUpdates; }))
      .append(tweens.doLocalMoveX(t, 0, 0.2f).onUpdate([&] { ++secondUpdates; }));
  world.stepFrames(24);
  EXPECT_EQ(firstUpdates, 12);
  // The second half begins in the frame the first one ends, with the time left over.
  EXPECT_EQ(secondUpdates, 13);
  EXPECT_EQ(t.localPosition().x, 0.0f);
}

TEST_F(TweenSequences, KillingASequenceKillsWhatItHolds) {
  int childKills = 0;
  Tween a = linearX(10, 1.0f).onKill([&] { ++childKills; });
  Tween b = tweens.doScale(t, 2.0f, 1.0f).onKill([&] { ++childKills; });
  TweenSequence seq = tweens.sequence().append(a).append(b);
  world.stepFrames(10);
  // The second tween has not been reached yet, but the sequence holds it, so it must die as well
  // and report its own kill.
  seq.kill();
  EXPECT_FALSE(a.isActive());
  EXPECT_FALSE(b.isActive());
  EXPECT_EQ(childKills, 2);
  const float frozen = t.position().x;
  world.stepFrames(100);
  EXPECT_EQ(t.position().x, frozen);
  EXPECT_EQ(tweens.activeTweenCount(), 0);
}

TEST_F(TweenSequences, RestartLoopsRewindTheTimelineAndReplayItsCallbacks) {
  int starts = 0, ends = 0, steps = 0;
  TweenSequence seq = tweens.sequence();
  seq.appendCallback([&] { ++starts; })
      .append(linearX(10, 0.25f))
      .append(linearX(20, 0.25f))
      .appendCallback([&] { ++ends; })
      .setLoops(3)
      .onStepComplete([&] { ++steps; });
  world.stepFrames(30);
  EXPECT_EQ(ends, 1);
  // One pass is 30 frames. The clock is slightly past 0.5 s by then, so the leftover time already
  // opens the second pass and runs its first callback.
  EXPECT_EQ(starts, 2) << "the second pass began in the frame the first one ended";
  EXPECT_NEAR(t.position().x, 0.0f, 1e-4f);
  world.stepFrames(3);
  // Three of fifteen frames into the first move again: 10 * 3/15 = 2. Keeping the last position as
  // the start would leave x between 10 and 20.
  EXPECT_NEAR(t.position().x, 2.0f, 1e-3f) << "the second pass starts again from the first start value";
  // Brings the total to 90 frames, three full passes. The last pass must not open a fourth, so
  // starts stays at 3.
  world.stepFrames(57);
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(t.position().x, 20.0f);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, YoyoSequencePlaysBackToTheStart) {
  std::vector<std::string> log;
  TweenSequence seq = tweens.sequence();
  seq.append(linearX(10, 0.25f))
      .appendCallback([&] { log.push_back("middle"); })
      .append(tweens.doScale(t, 2.0f, 0.25f).setEase(Ease::Linear))
      .setLoops(2, LoopType::Yoyo);
  world.stepFrames(30);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_NEAR(t.localScale().x, 2.0f, 1e-4f);
  // On the way back the order is reversed: the scale shrinks during frames 30 to 45 while x still
  // holds 10, and the move runs back only after that.
  world.stepFrames(15);
  EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(t.position().x, 10.0f, 1e-4f);
  world.stepFrames(15);
  EXPECT_EQ(t.position().x, 0.0f);
  EXPECT_EQ(log.size(), 2u) << "the callback runs on the way out and on the way back";
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, CompletingASequenceSetsEveryEndValueButSkipsItsInnerCallbacks) {
  int inner = 0;
  bool done = false;
  TweenSequence seq = tweens.sequence();
  seq.append(linearX(10, 0.5f))
      .appendCallback([&] { ++inner; })
      .append(tweens.doMoveY(t, 5, 0.5f))
      .join(tweens.doScale(t, 3.0f, 0.5f))
      .onComplete([&] { done = true; });
  world.stepFrames(3);
  // Only 3 of 60 frames have played. Completing must also carry tweens that were not reached to
  // their end values, while the callback between them is passed over and the sequence's own
  // onComplete still runs.
  seq.complete();
  EXPECT_EQ(t.position(), Vec3(10, 5, 0));
  EXPECT_EQ(t.localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(inner, 0);
  EXPECT_TRUE(done);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, ALinkedSequenceDiesWithItsObject) {
  GameObject& popup = world.createObject("popup");
  float shown = 0;
  int effects = 0;
  TweenSequence seq = tweens.sequence();
  seq.appendCallback([&] { ++effects; })
      .appendInterval(1.5f)
      .appendCallback([&] { ++effects; })
      .append(tweens.tweenFloat([&] { return shown; }, [&](float v) { shown = v; }, 1, 0.5f))
      .setLink(popup);
  world.stepFrames(30);
  world.destroy(popup);
  // Runs past frame 90, where the second callback would have come, and frame 120, the end of the
  // timeline.
  world.stepFrames(200);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(shown, 0.0f);
  EXPECT_FALSE(seq.isActive());
  EXPECT_EQ(tweens.activeTweenCount(), 0);
}

// The sequence has no link here. Losing the card ends only the tween that moved it; its place on
// the timeline remains, and the fade after it must still reach 1 within the 70 frames stepped.
TEST_F(TweenSequences, ATweenWhoseTransformDiesInsideASequenceLetsTheRestPlay) {
  GameObject& card = world.createObject("card");
  float alpha = 0;
  TweenSequence seq = tweens.sequence();
  seq.append(tweens.doMoveX(card.transform(), 5, 0.5f))
      .append(tweens.doFade([&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0.5f));
  world.stepFrames(10);
  world.destroy(card);
  world.stepFrames(60);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, SequencesNestInsideSequences) {
  TweenSequence inner = tweens.sequence();
  // The trailing wait belongs to the inner length, 0.5 s, so the outer sequence holds x at 10 from
  // frame 15 to 30. One outer pass is then 45 frames and two are 90.
  inner.append(linearX(10, 0.25f)).appendInterval(0.25f);
  TweenSequence outer = tweens.sequence();
  outer.append(inner).append(linearX(0, 0.25f)).setLoops(2);
  world.stepFrames(15);
  EXPECT_EQ(t.position().x, 10.0f);
  world.stepFrames(15);
  EXPECT_NEAR(t.position().x, 10.0f, 1e-4f);
  world.stepFrames(15);
  EXPECT_NEAR(t.position().x, 0.0f, 1e-4f);
  world.stepFrames(8);
  // Frame 53 is 8 frames into the second pass, so x is about 10 * 8/15 = 5.3. It would stay at 0
  // if the inner sequence did not rewind with the outer one.
  EXPECT_GT(t.position().x, 4.0f) << "the second pass replays the inner sequence";
  world.stepFrames(37);
  EXPECT_EQ(t.position().x, 0.0f);
  EXPECT_FALSE(outer.isActive());
  EXPECT_FALSE(inner.isActive());
}

TEST_F(TweenSequences, ASequenceWaitsOutItsOwnDelay) {
  tweens.sequence().append(linearX(10, 0.5f)).setDelay(0.5f);
  world.stepFrames(29);
  EXPECT_EQ(t.position().x, 0.0f);
  world.stepFrames(31);
  EXPECT_EQ(t.position().x, 10.0f);
}

TEST_F(TweenSequences, PlacementsThatCannotWorkAreRefusedAndChangeNothing) {
  Tween running = linearX(10, 0.5f);
  world.stepFrames(1);
  TweenSequence seq = tweens.sequence();
  seq.append(running);
  EXPECT_FALSE(running.isInSequence()) << "a tween that already started keeps running by itself";

  Tween owned = tweens.doScale(t, 2.0f, 0.5f);
  seq.append(owned);
  TweenSequence other = tweens.sequence();
  // The tween already has an owner, so the second sequence must turn it away; otherwise two
  // timelines would drive the same tween.
  other.append(owned);
  world.stepFrames(1);
  // The sequence has started by now and takes no more entries. The refused move is not lost: it
  // goes on as an ordinary tween and reaches 3.
  seq.append(tweens.doMoveY(t, 3, 0.1f));
  seq.appendCallback([] { FAIL() << "a callback added after the start ran"; });
  world.stepFrames(40);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(t.position().y, 3.0f) << "the refused tween still runs by itself";
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, ASequenceCanBeRestartedFromItsOwnCompletion) {
  int passes = 0;
  TweenSequence seq = tweens.sequence();
  seq.append(linearX(10, 0.25f)).onComplete([&] {
    // Completions one and two restart and the third lets the sequence end. The restart is asked
    // for while the sequence is finishing, so it has to win over the auto-kill that would follow.
    if (++passes < 3) seq.restart();
  });
  world.stepFrames(15);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(seq.isActive());
  // The restart rewinds what the sequence holds at once, in the same frame as the completion.
  EXPECT_EQ(t.position().x, 0.0f);
  world.stepFrames(30);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_FALSE(seq.isActive());
}

TEST_F(TweenSequences, ARestartLoopPutsEveryTweenBackToItsStartBeforeTheTimelineReachesIt) {
  tweens.sequence()
      .append(linearX(10, 0.25f))
      .append(tweens.doScale(t, 2.0f, 0.25f).setEase(Ease::Linear))
      .setLoops(2);
  // Frame 29 is 14 of 15 frames into the scale tween, about 1.93.
  world.stepFrames(29);
  EXPECT_GT(t.localScale().x, 1.9f);
  world.stepFrames(3);  // into the second pass, still in the first tween
  // Frame 32 is 2 frames into the second pass and the scale tween is not due before frame 45, yet
  // the size must already be 1. The rewind therefore has to reach every tween up front, not each
  // one as its turn comes.
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
  EXPECT_LT(t.position().x, 10.0f);
}

TEST_F(TweenSequences, TweensInsertedOutOfOrderStillStartInTimeOrder) {
  // The later one is placed first; it must still take its start value after the earlier one ends.
  tweens.sequence().insert(0.5f, linearX(20, 0.5f)).insert(0.0f, linearX(10, 0.5f));
  world.stepFrames(45);
  // Half way from 10 to 20. Had the tween placed first also taken its start first, it would run
  // from 0 and stand at 10 here.
  EXPECT_NEAR(t.position().x, 15.0f, 1e-3f);
  world.stepFrames(15);
  EXPECT_EQ(t.position().x, 20.0f);
}
