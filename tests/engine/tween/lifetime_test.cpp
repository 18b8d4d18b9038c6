// How tweens live and die: handles, links to objects, destroyed targets, kill and complete by
// target, callbacks that kill or create tweens, real time, and the record pools.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Runs a function in its update, once, in a chosen frame.
class FrameAction : public Component {
  ENGINE_COMPONENT(FrameAction)
 public:
  std::function<void()> action;

 protected:
  void update() override {
    if (action) {
      // The function moves into a local and the member is cleared before the call. The explicit
      // nullptr matters because a moved-from std::function has an unspecified value, and clearing
      // first lets the function assign a new action that is not wiped afterwards.
      auto fn = std::move(action);
      action = nullptr;
      fn();
    }
  }
};

// Gives each test a fresh world holding one object. Members are built in declaration order, so
// world has to stay first: tweens and go are references obtained from it, and t is obtained from
// go.
class TweenLifetime : public ::testing::Test {
 protected:
  World world;
  TweenManager& tweens = world.tweens();
  GameObject& go = world.createObject("thing");
  Transform& t = go.transform();
};

}  // namespace

TEST_F(TweenLifetime, AHandleToAFinishedTweenIsHarmlessEvenWhenItsSlotIsReused) {
  Tween old = tweens.doMoveX(t, 1, 0.1f);
  // At 60 frames a second 0.1 s is 6 frames, so the tween has just completed and, since auto-kill
  // was left on, has given up its record.
  world.stepFrames(6);
  ASSERT_FALSE(old.isActive());
  Transform& other = world.createObject("other").transform();
  Tween fresh = tweens.doMoveX(other, 10, 0.5f);
  // Every command through the old handle must miss the tween that now lives in the same slot.
  old.kill();
  old.pause();
  old.complete();
  // The setters must still be chainable on a dead handle while changing nothing. If they reached
  // the new tween, five loops would keep it alive past frame 30, or the callback would fail the
  // test on completion.
  old.setEase(Ease::InBounce).setLoops(5).onComplete([] { FAIL() << "a dead handle attached a callback"; });
  EXPECT_FALSE(old.isActive());
  EXPECT_FALSE(old.isPlaying());
  EXPECT_EQ(old.elapsed(), 0.0f);
  EXPECT_EQ(old.target(), nullptr);
  EXPECT_TRUE(fresh.isPlaying());
  world.stepFrames(30);
  EXPECT_EQ(other.position().x, 10.0f);
  EXPECT_FALSE(fresh.isActive());
}

// Both handles are declared outside the inner block, so they outlive the world and the manager
// that made them. Every later call then has to notice that its manager is gone before it looks for
// a record.
TEST_F(TweenLifetime, HandlesStayHarmlessAfterTheirWorldIsGone) {
  Tween survivor;
  TweenSequence sequence;
  {
    World inner;
    Transform& mover = inner.createObject("mover").transform();
    survivor = inner.tweens().doMove(mover, {1, 1, 1}, 1.0f);
    sequence = inner.tweens().sequence();
    EXPECT_TRUE(survivor.isActive());
  }
  EXPECT_FALSE(survivor.isActive());
  survivor.kill(true);
  survivor.restart();
  sequence.appendInterval(1).appendCallback([] {});
  EXPECT_FALSE(sequence.isActive());
}

TEST_F(TweenLifetime, LinkedTweenDiesWithItsObjectAndNeverTouchesItAfterTheDestroyRequest) {
  // Counts setter calls made once the destroy request is in; the setter itself can tell because it
  // captures the destroyed flag by reference.
  int writesAfterDestroy = 0;
  bool destroyed = false;
  bool killed = false;
  bool completed = false;
  float value = 0;
  Tween tween = tweens
                    .tweenFloat([&] { return value; },
                                [&](float v) {
                                  value = v;
                                  if (destroyed) ++writesAfterDestroy;
                                },
                                1, 1.0f)
                    .setLink(go)
                    .onKill([&] { killed = true; })
                    .onComplete([&] { completed = true; });
  world.stepFrames(10);
  world.destroy(go);
  // Raised only after the request and before the next frame, so a single write during that frame
  // would already show up in the count.
  destroyed = true;
  world.stepFrames(1);
  EXPECT_FALSE(tween.isActive());
  // Dying through a link is a kill and not a completion, so onKill runs and onComplete stays
  // silent.
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed);
  EXPECT_EQ(writesAfterDestroy, 0);
}

// The destroy request comes from a component update, and the tween phase follows in the same
// frame. The linked tween therefore has to check its object right before it writes, not one frame
// later.
TEST_F(TweenLifetime, ADestroyRequestedDuringTheUpdatesStopsTheLinkedTweenInTheSameFrame) {
  int writes = 0;
  float value = 0;
  tweens
      .tweenFloat([&] { return value; },
                  [&](float v) {
                    value = v;
                    ++writes;
                  },
                  1, 1.0f)
      .setLink(go);
  world.stepFrames(5);
  auto& killer = world.createObject("killer").addComponent<FrameAction>();
  killer.action = [&] { world.destroy(go); };
  // Taken just before the decisive frame: one more write in it would make the two counts differ.
  const int before = writes;
  world.stepFrames(1);
  EXPECT_EQ(writes, before);
  EXPECT_EQ(tweens.activeTweenCount(), 0);
}

// No link is set here; the transform being tweened is itself the reason to stop. One tween is
// under way when the object goes, while the other is still inside its 2 s delay and has not
// started.
TEST_F(TweenLifetime, TweenOnADestroyedTransformDiesQuietly) {
  bool killed = false;
  Tween move = tweens.doMove(t, {5, 5, 5}, 1.0f).onKill([&] { killed = true; });
  Tween waiting = tweens.doScale(t, 3.0f, 1.0f).setDelay(2.0f);
  world.stepFrames(10);
  world.destroy(go);
  // 200 frames outlast the 120 frames of delay plus the 60 of the scale tween, so a waiting tween
  // that only looked at its transform on starting would also have met the missing one.
  world.stepFrames(200);
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(waiting.isActive());
  EXPECT_TRUE(killed);
  EXPECT_EQ(tweens.activeTweenCount(), 0);
}

// Only the parent is destroyed by name. The child goes with it, and its tween has to end although
// nobody asked for the child itself to be destroyed.
TEST_F(TweenLifetime, ChildTransformsDestroyedWithTheirParentEndTheirTweens) {
  Transform& child = world.createObject("child", &t).transform();
  Tween tween = tweens.doLocalMove(child, {1, 0, 0}, 1.0f);
  world.stepFrames(3);
  world.destroy(go);
  world.stepFrames(3);
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenLifetime, LinkBehaviourDecidesWhatAnInactiveObjectMeans) {
  struct Case {
    const char* name;
    LinkBehaviour behaviour;
    // Compared with whether the value changed over six frames with the owner switched off.
    bool movesWhileInactive;
    // Whether the handle is still active after those same six frames, before the owner is switched
    // on again.
    bool aliveAfter;
  };
  const Case cases[] = {
      {"keeps running", LinkBehaviour::KillOnDestroy, true, true},
      {"pauses", LinkBehaviour::PauseWhileInactive, false, true},
      {"dies", LinkBehaviour::KillOnInactive, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new owner for each case, because the previous one was destroyed at the end of its pass.
    GameObject& owner = world.createObject("owner");
    float value = 0;
    Tween tween = tweens.tweenFloat([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f)
                      .setEase(Ease::Linear)
                      .setLink(owner, c.behaviour);
    world.stepFrames(6);
    owner.setActive(false);
    const float atDeactivation = value;
    world.stepFrames(6);
    EXPECT_EQ(value != atDeactivation, c.movesWhileInactive);
    EXPECT_EQ(tween.isActive(), c.aliveAfter);
    owner.setActive(true);
    world.stepFrames(6);
    // Six frames before the pause and six after it move the playhead, and the six inactive ones do
    // not, so the linear value is 12/60 = 0.2. Had the time gone on counting it would be 18/60 =
    // 0.3.
    if (c.behaviour == LinkBehaviour::PauseWhileInactive) {
      EXPECT_NEAR(value, 12.0f / 60.0f, 1e-4f);
    }
    world.destroy(owner);
    world.stepFrames(1);
    EXPECT_FALSE(tween.isActive());
  }
}

TEST_F(TweenLifetime, ATweenCanKillItselfFromItsOwnUpdate) {
  int updates = 0;
  int kills = 0;
  bool completed = false;
  // Declared before it is assigned so that the lambda can capture it by reference. The callback
  // first runs in a later frame, when the handle is already filled in.
  Tween tween;
  tween = tweens.doMoveX(t, 10, 1.0f)
              .onUpdate([&] {
                if (++updates == 3) tween.kill();
              })
              .onKill([&] { ++kills; })
              .onComplete([&] { completed = true; });
  world.stepFrames(3);
  const float frozen = t.position().x;
  world.stepFrames(100);
  // The kill comes from inside the third update, so there must be no fourth one, and onKill must
  // run once even though the tween was in the middle of its own step.
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(t.position().x, frozen);
}

// The kill comes in the frame that would have finished the tween. The end value is written first,
// then onUpdate runs, and only a tween that is still alive goes on to its step and completion
// callbacks; hence x is 10 but both of those stay unused.
TEST_F(TweenLifetime, ATweenKilledByItsOwnLastUpdateDoesNotComplete) {
  bool completed = false;
  int steps = 0;
  Tween tween;
  tween = tweens.doMoveX(t, 10, 0.1f)
              .onUpdate([&] {
                if (t.position().x == 10.0f) tween.kill();
              })
              .onStepComplete([&] { ++steps; })
              .onComplete([&] { completed = true; });
  world.stepFrames(10);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenLifetime, ATweenRestartedFromItsOwnLastUpdatePlaysAgain) {
  int restarts = 0;
  bool completed = false;
  Tween tween;
  tween = tweens.doMoveX(t, 10, 0.1f)
              .setEase(Ease::Linear)
              .onUpdate([&] {
                // The increment is reached only when x is 10, so this counts arrivals at the end,
                // not restarts. The first arrival sees 0 and restarts; the second sees 1 and lets
                // the tween complete, which leaves the count at 2.
                if (t.position().x == 10.0f && restarts++ == 0) tween.restart();
              })
              .onComplete([&] { completed = true; });
  world.stepFrames(6);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(tween.isPlaying());
  // The restart puts the start value back at once, inside the same frame, and the finish that was
  // due in that frame must be dropped.
  EXPECT_EQ(t.position().x, 0.0f);
  world.stepFrames(6);
  EXPECT_TRUE(completed);
  EXPECT_EQ(restarts, 2);
}

TEST_F(TweenLifetime, ATweenMadeInsideAnotherTweensCompletionStartsFromWhereThatOneEnded) {
  Tween second;
  tweens.doMoveX(t, 10, 0.25f).onComplete([&] {
    // This runs in frame 15, after the first tween has written its end value, so the new tween
    // takes 10 as its start.
    second = tweens.doMoveX(t, 20, 0.25f).setEase(Ease::Linear);
  });
  world.stepFrames(15);
  ASSERT_TRUE(second.isActive());
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_EQ(second.elapsed(), 0.0f) << "a tween made during the tween phase waits for the next frame";
  world.stepFrames(1);
  // The first frame of the second tween covers 1 of its 15 frames: 10 + 10/15 is about 10.67.
  EXPECT_NEAR(t.position().x, 10.0f + 10.0f / 15, 1e-3f);
  world.stepFrames(14);
  EXPECT_EQ(t.position().x, 20.0f);
}

// With the time scale at 0, game time stands still while frames go on. Two pairs, a move and a
// delayed call each, differ only in which clock they follow.
TEST_F(TweenLifetime, RealTimeTweensIgnoreAFrozenTimeScale) {
  Transform& other = world.createObject("other").transform();
  bool realCall = false;
  bool gameCall = false;
  Time::setTimeScale(0);
  Tween real = tweens.doMoveX(t, 10, 0.5f).setUpdateRealTime();
  Tween game = tweens.doMoveX(other, 10, 0.5f);
  tweens.delayedCall(
      0.5f, [&] { realCall = true; }, true);
  tweens.delayedCall(0.5f, [&] { gameCall = true; });
  world.stepFrames(30);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_FALSE(real.isActive());
  EXPECT_TRUE(realCall);
  EXPECT_EQ(other.position().x, 0.0f);
  EXPECT_TRUE(game.isActive());
  EXPECT_FALSE(gameCall);
  // At scale 2 each frame adds 2/60 s of game time. The game-time pair has used none of its 0.5 s
  // yet, so 15 frames are enough.
  Time::setTimeScale(2);
  world.stepFrames(15);
  EXPECT_EQ(other.position().x, 10.0f);
  EXPECT_TRUE(gameCall);
}

TEST_F(TweenLifetime, DelayedCallRunsOnceInTheFrameItsTimeIsUp) {
  // Starts at -1, which is no frame number, so a call that did not run cannot pass for one that
  // did.
  long long ranAt = -1;
  int runs = 0;
  Tween call = tweens.delayedCall(1.0f, [&] {
    ranAt = Time::frameCount();
    ++runs;
  });
  world.stepFrames(59);
  EXPECT_EQ(runs, 0);
  // Goes well past the due frame 60, so a second run would be caught as well as a late one.
  world.stepFrames(10);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranAt, 60);
  EXPECT_FALSE(call.isActive());
}

TEST_F(TweenLifetime, PauseHoldsThePlayheadAndPlayResumesIt) {
  Tween tween = tweens.doMoveX(t, 10, 0.5f).setEase(Ease::Linear);
  world.stepFrames(10);
  tween.pause();
  EXPECT_FALSE(tween.isPlaying());
  const float held = t.position().x;
  world.stepFrames(30);
  EXPECT_EQ(t.position().x, held);
  tween.play();
  // The tween needs 30 frames: 10 were played before the pause and 20 remain. The 30 paused frames
  // count for nothing.
  world.stepFrames(20);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_FALSE(tween.isActive());
}

// With auto-kill off, completion leaves the tween active but not playing, so its handle stays
// usable until kill is called.
TEST_F(TweenLifetime, AKeptTweenStaysCompleteAndRestartReplaysItFromTheFirstStartValue) {
  int completions = 0;
  Tween tween = tweens.doMoveX(t, 10, 0.25f).setAutoKill(false).onComplete([&] { ++completions; });
  world.stepFrames(20);
  EXPECT_TRUE(tween.isActive());
  EXPECT_TRUE(tween.isComplete());
  EXPECT_FALSE(tween.isPlaying());
  // Moves the object away first, so a restart that read the position afresh would show 3 instead
  // of 0.
  t.setPosition({3, 0, 0});
  tween.restart();
  EXPECT_EQ(t.position().x, 0.0f) << "restart goes back to the start value captured the first time";
  EXPECT_TRUE(tween.isPlaying());
  world.stepFrames(15);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_EQ(completions, 2);
  tween.kill();
  EXPECT_FALSE(tween.isActive());
}

TEST_F(TweenLifetime, CompleteAndKillWithCompleteJumpToTheEndAndRunTheCallbacks) {
  Transform& other = world.createObject("other").transform();
  std::vector<const char*> log;
  // The 3 s delay means this tween has not started after two frames. Completing it must therefore
  // run onStart before onComplete, and auto-kill then adds onKill.
  Tween a = tweens.doMoveX(t, 10, 1.0f).setDelay(3.0f).onStart([&] { log.push_back("a start"); });
  a.onComplete([&] { log.push_back("a complete"); }).onKill([&] { log.push_back("a kill"); });
  Tween b = tweens.doMoveX(other, 5, 1.0f).onComplete([&] { log.push_back("b complete"); });
  b.onKill([&] { log.push_back("b kill"); });
  world.stepFrames(2);
  a.complete();
  // Passing true completes the tween before it is killed, which gives the same order as complete:
  // end value, onComplete, onKill.
  b.kill(true);
  EXPECT_EQ(t.position().x, 10.0f);
  EXPECT_EQ(other.position().x, 5.0f);
  const std::vector<const char*> expected{"a start", "a complete", "a kill", "b complete", "b kill"};
  EXPECT_EQ(log, expected);
}

TEST_F(TweenLifetime, KillByTargetFindsEveryTweenOfThatTargetAndNoOther) {
  Transform& other = world.createObject("other").transform();
  float volume = 1;
  int source = 0;  // stands in for an audio source
  Tween move = tweens.doMoveX(t, 10, 1.0f);
  Tween scale = tweens.doScale(t, 2.0f, 1.0f);
  Tween unrelated = tweens.doMoveX(other, 10, 1.0f);
  // The setter changes volume, but the last argument makes source the target, and that address is
  // what the tween is found by.
  Tween fade = tweens.tweenFloat([&] { return volume; }, [&](float v) { volume = v; }, 0, 1.0f, &source);
  world.stepFrames(5);
  EXPECT_TRUE(tweens.isTweening(&t));
  EXPECT_EQ(tweens.killTweensOf(&t), 2);
  EXPECT_EQ(tweens.killTweensOf(&source), 1);
  EXPECT_FALSE(move.isActive());
  EXPECT_FALSE(scale.isActive());
  EXPECT_FALSE(fade.isActive());
  EXPECT_TRUE(unrelated.isActive());
  EXPECT_FALSE(tweens.isTweening(&t));
  EXPECT_EQ(tweens.killTweensOf(nullptr), 0) << "untargeted tweens are not anybody's";
  EXPECT_TRUE(unrelated.isActive());
}

TEST_F(TweenLifetime, KillByTargetWithCompleteLeavesTheEndValues) {
  t.setLocalScale({1, 1, 1});
  // Two yoyo loops end where they began, so completing this one must give scale 1 and not the 1.1
  // of its far end.
  tweens.doScale(t, 1.1f, 0.15f).setLoops(2, LoopType::Yoyo);
  tweens.doMoveY(t, 4, 1.0f);
  world.stepFrames(3);
  EXPECT_EQ(tweens.killTweensOf(&t, true), 2);
  EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(t.position().y, 4.0f);
}

TEST_F(TweenLifetime, CompleteByTargetFinishesTheTweensOfThatTarget) {
  int completions = 0;
  tweens.doMoveX(t, 10, 1.0f).onComplete([&] { ++completions; });
  tweens.doMoveZ(t, -10, 1.0f).onComplete([&] { ++completions; });
  // No frame has run, so neither tween has read its start value. Completing them must still work,
  // and each must write only its own axis: x and z change while y stays 0.
  EXPECT_EQ(tweens.completeTweensOf(&t), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(t.position(), Vec3(10, 0, -10));
  EXPECT_EQ(tweens.activeTweenCount(), 0);
}

TEST_F(TweenLifetime, KillAllEndsEverythingAndCountsFollowTheTweens) {
  EXPECT_EQ(tweens.activeTweenCount(), 0);
  tweens.doMoveX(t, 1, 1.0f);
  tweens.delayedCall(1.0f, [] {});
  Tween paused = tweens.doScale(t, 2.0f, 1.0f).pause();
  TweenSequence seq = tweens.sequence();
  seq.append(tweens.doMoveY(t, 1, 1.0f));
  // The four are the move, the delayed call, the paused scale and the move inside the sequence.
  // The sequence itself is counted apart.
  EXPECT_EQ(tweens.activeTweenCount(), 4);
  EXPECT_EQ(tweens.activeSequenceCount(), 1);
  EXPECT_EQ(tweens.playingCount(), 3);  // the nested tween counts through its sequence
  EXPECT_EQ(tweens.killAll(), 4);
  EXPECT_EQ(tweens.activeTweenCount(), 0);
  EXPECT_EQ(tweens.activeSequenceCount(), 0);
  EXPECT_FALSE(paused.isActive());
}

TEST_F(TweenLifetime, PoolsStartWithTheirRoomGrowOnDemandAndReuseFinishedRecords) {
  EXPECT_EQ(tweens.tweenCapacity(), 100);
  EXPECT_EQ(tweens.sequenceCapacity(), 50);
  // 150 tweens and 60 sequences exceed the starting room of 100 and 50, so both pools have to grow
  // while earlier records are in use.
  for (int i = 0; i < 150; ++i) tweens.doMoveX(world.createObject("o").transform(), 1, 0.1f);
  for (int i = 0; i < 60; ++i) tweens.sequence().appendInterval(0.1f);
  EXPECT_EQ(tweens.activeTweenCount(), 150);
  EXPECT_GE(tweens.tweenCapacity(), 150);
  EXPECT_GE(tweens.sequenceCapacity(), 60);
  // 0.1 s takes 6 frames; the seventh is spare, so everything is finished and its records are free
  // again.
  world.stepFrames(7);
  EXPECT_EQ(tweens.activeTweenCount(), 0);
  EXPECT_EQ(tweens.activeSequenceCount(), 0);
  const int tweenRoom = tweens.tweenCapacity();
  const int sequenceRoom = tweens.sequenceCapacity();
  // Each round needs as many records as the first wave did. If finished records were not reused,
  // five rounds would push the capacities up.
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 150; ++i) tweens.doMoveY(t, 1, 0.1f);
    for (int i = 0; i < 60; ++i) tweens.sequence().appendInterval(0.1f);
    world.stepFrames(7);
  }
  EXPECT_EQ(tweens.tweenCapacity(), tweenRoom);
  EXPECT_EQ(tweens.sequenceCapacity(), sequenceRoom);
  tweens.setCapacity(500, 80);
  EXPECT_GE(tweens.tweenCapacity(), 500);
  EXPECT_GE(tweens.sequenceCapacity(), 80);
}

TEST_F(TweenLifetime, CallbacksThatKillTheirTargetsTweensInsideAKillByTargetAreSafe) {
  Transform& other = world.createObject("other").transform();
  // This tween moves t but is filed under the other transform, so the outer kill reaches it first,
  // and its onKill calls the same kill again from inside. The nested call must skip the tween
  // already being killed, or it would recurse, and the outer one must cope with the second tween
  // having died meanwhile.
  tweens.doMoveX(t, 1, 1.0f).setTarget(&other).onKill([&] { tweens.killTweensOf(&other); });
  Tween second = tweens.doMoveX(other, 1, 1.0f);
  EXPECT_EQ(tweens.killTweensOf(&other), 1);  // the nested call killed the other one
  EXPECT_FALSE(second.isActive());
  EXPECT_EQ(tweens.activeTweenCount(), 0);
}
