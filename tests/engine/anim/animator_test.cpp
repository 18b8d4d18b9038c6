/*
 * Checks the animator by stepping a small world frame by frame and comparing clip time, pose,
 * state and events with values worked out by hand. Each test builds its own Rig, a three-part hero
 * whose controller holds one state per feature: looping, handing over, half speed, easing,
 * toggling and blending. Two helper components take part in the frames, one logging events and one
 * starting a state from its own update, so the order of work within a frame is tested too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// The expected times take a stepped frame to last this long, so 60 frames make one second.
constexpr float kFrame = 1.0f / 60.0f;

// Tracks and events are taken by value so that they can be moved into the clip.
std::shared_ptr<AnimationClip> clip(const char* name, float length, bool loop,
                                    std::vector<AnimationTrack> tracks,
                                    std::vector<AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>(name, length, loop);
  for (auto& t : tracks) c->addTrack(std::move(t));
  for (auto& e : events) c->addEvent(std::move(e));
  return c;
}

// A small character: a body that bobs while idle and an arm that swings in the attack.
std::shared_ptr<AnimatorController> heroController() {
  // Each state lists its name, clip, speed, the state that follows it (empty for none) and the
  // seconds of blend into that one.
  auto c = std::make_shared<AnimatorController>();
  c->addState({"Idle",
               clip("idle", 1.0f, true,
                    {AnimationTrack("Body", AnimProperty::Position,
                                    {{0.0f, {0, 0, 0}}, {0.5f, {0, 1, 0}}, {1.0f, {0, 0, 0}}})},
                    {{0.25f, "step"}}),
               1.0f, "", 0.0f});
  c->addState(
      {"Attack",
       clip("attack", 0.5f, false,
            {AnimationTrack("Body/Arm", AnimProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.5f, {90, 0, 0}}})},
            {{0.21f, "swing"}, {0.5f, "done"}}),
       1.0f, "Idle", 0.0f});
  // Shares Attack's clip but plays it at half speed, so Attack must be added first for the lookup
  // to find it.
  c->addState({"Slow", c->state(c->findState("Attack")).clip, 0.5f, "", 0.0f});
  // The empty path animates the animator's own object instead of a child.
  c->addState(
      {"Spin",
       clip("spin", 1.0f, true,
            {AnimationTrack("", AnimProperty::EulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}})}),
       1.0f, "", 0.0f});
  c->addState({"Pulse",
               clip("pulse", 1.0f, false,
                    {AnimationTrack("Body", AnimProperty::Scale,
                                    {{0.0f, {1, 1, 1}, Ease::OutQuad}, {1.0f, {2, 2, 2}}})}),
               1.0f, "", 0.0f});
  // An Active track reads the first number of a key as on or off: the arm shows, hides at 0.4 s
  // and shows again at 0.8 s.
  c->addState({"Blink",
               clip("blink", 1.0f, false,
                    {AnimationTrack("Body/Arm", AnimProperty::Active,
                                    {{0.0f, {1, 0, 0}}, {0.4f, {0, 0, 0}}, {0.8f, {1, 0, 0}}})}),
               1.0f, "", 0.0f});
  // Attack's clip again, but with a 0.2 s blend into Idle, which is 12 frames.
  c->addState({"Fade", c->state(c->findState("Attack")).clip, 1.0f, "Idle", 0.2f});
  c->setDefaultState("Idle");
  return c;
}

struct EventLog : Component, AnimationEventReceiver {
  ENGINE_COMPONENT(EventLog)
 public:
  std::vector<std::pair<long long, std::string>> heard;
  void onAnimationEvent(std::string_view name) override {
    // The frame is stored with the name so a test can check when an event fired as well as its
    // order.
    heard.emplace_back(Time::frameCount(), std::string(name));
  }
};

// Plays a state from its own update in a chosen frame, as the game's models do.
struct Director : Component {
  ENGINE_COMPONENT(Director)
 public:
  Animator* animator = nullptr;
  long long playAt = -1;
  std::string state;
  std::vector<float> seen;  // the animator's clip time in each of this component's updates

 protected:
  void update() override {
    // Playing comes before recording, so the entry for the chosen frame already shows the new
    // state's time.
    if (Time::frameCount() == playAt) animator->play(state, 0.0f);
    seen.push_back(animator->stateTime());
  }
};

// The members are initialised in the order they are declared, so the world must stay first and
// each parent before its child. The names matter as well: the clips find the parts by the paths
// "Body" and "Body/Arm".
struct Rig {
  World world;
  GameObject& hero = world.createObject("Hero");
  GameObject& body = world.createObject("Body", &hero.transform());
  GameObject& arm = world.createObject("Arm", &body.transform());
  Animator& animator = hero.addComponent<Animator>();
  Rig() {
    arm.transform().setLocalPosition({0.5f, 0, 0});
    animator.setController(heroController());
  }
  float armPitch() const { return arm.transform().localEulerAngles().x; }
};

}  // namespace

TEST(AnimAnimator, StartsInTheDefaultState) {
  Rig r;
  EXPECT_EQ(r.animator.currentState(), "Idle");
  // 15 frames are 0.25 s, half way to the key at 0.5 s where the body is at height 1, hence 0.5.
  r.world.stepFrames(15);
  EXPECT_NEAR(r.body.transform().localPosition().y, 0.5f, 1e-4f);
}

TEST(AnimAnimator, ClipTimeIsFramesTimesFrameTimeTimesSpeed) {
  struct Case {
    const char* state;
    float animatorSpeed;
    int frames;
    float clipTime;
  };
  // Clip time multiplies the elapsed time by both the animator's and the state's speed. Slow at 3
  // for 12 frames gives 0.2 * 3 * 0.5 = 0.3 s, and an arm pitch of 90 * 0.3 / 0.5 = 54 degrees.
  const Case cases[] = {{"Attack", 1.0f, 15, 0.25f},
                        {"Attack", 2.0f, 6, 0.2f},
                        {"Slow", 1.0f, 12, 0.1f},
                        {"Slow", 3.0f, 12, 0.3f},
                        {"Attack", 0.0f, 30, 0.0f}};
  for (const Case& c : cases) {
    Rig r;
    r.animator.setSpeed(c.animatorSpeed);
    r.animator.play(c.state, 0.0f);
    r.world.stepFrames(c.frames);
    EXPECT_NEAR(r.animator.stateTime(), c.clipTime, 1e-5f) << c.state << " x" << c.animatorSpeed;
    EXPECT_NEAR(r.armPitch(), 90.0f * c.clipTime / 0.5f, 0.05f) << c.state;
    EXPECT_NEAR(r.animator.normalizedTime(), c.clipTime / 0.5f, 1e-4f);
  }
}

TEST(AnimAnimator, NormalizedStartTimeIsShownAtOnce) {
  Rig r;
  // The start time is a fraction of the clip, and no frame is stepped here, so play itself must
  // apply the pose.
  r.animator.play("Idle", 0.25f);
  EXPECT_NEAR(r.body.transform().localPosition().y, 0.5f, 1e-5f);
  r.animator.play("Attack", 0.5f);
  EXPECT_NEAR(r.armPitch(), 45.0f, 0.05f);
  EXPECT_NEAR(r.animator.stateTime(), 0.25f, 1e-6f);
}

TEST(AnimAnimator, DefaultStartKeepsAPlayingStateAndZeroRestartsIt) {
  Rig r;
  r.animator.play("Attack", 0.0f);
  r.world.stepFrames(12);
  r.animator.play("Attack");  // already playing: goes on
  EXPECT_NEAR(r.animator.stateTime(), 0.2f, 1e-5f);
  r.animator.play("Attack", 0.0f);  // a second bow shot: from the start again
  EXPECT_FLOAT_EQ(r.animator.stateTime(), 0.0f);
  r.animator.play("Spin");  // another state: from its start
  EXPECT_EQ(r.animator.currentState(), "Spin");
  EXPECT_FLOAT_EQ(r.animator.stateTime(), 0.0f);
}

TEST(AnimAnimator, LoopingStateCountsOnAndWrapsItsPose) {
  Rig r;
  r.world.stepFrames(90);  // 1.5 s of a 1 s loop
  // The count of rounds goes on past 1, while the pose is taken from the half round left over,
  // where the body is at its top.
  EXPECT_NEAR(r.animator.normalizedTime(), 1.5f, 1e-4f);
  EXPECT_NEAR(r.body.transform().localPosition().y, 1.0f, 1e-4f);
}

TEST(AnimAnimator, FinishedClipHandsOverToItsNextStateWithExactTiming) {
  Rig r;
  r.animator.play("Attack", 0.0f);
  r.world.stepFrames(30);  // exactly the clip's length
  // The clip ends on the frame boundary, so no time is left over and Idle begins at 0.
  EXPECT_EQ(r.animator.currentState(), "Idle");
  EXPECT_NEAR(r.animator.stateTime(), 0.0f, 1e-5f);
  r.world.stepFrames(10);
  EXPECT_NEAR(r.animator.stateTime(), 10 * kFrame, 1e-5f);
  // The arm is no longer animated, so it is back at rest.
  EXPECT_NEAR(r.armPitch(), 0.0f, 1e-3f);
}

TEST(AnimAnimator, OneShotWithoutNextStateHoldsItsLastPose) {
  Rig r;
  r.animator.play("Pulse", 0.0f);
  // One and a half clip lengths: the time stops at the end instead of running on.
  r.world.stepFrames(90);
  EXPECT_EQ(r.animator.currentState(), "Pulse");
  EXPECT_FLOAT_EQ(r.animator.normalizedTime(), 1.0f);
  EXPECT_NEAR(r.body.transform().localScale().x, 2.0f, 1e-5f);
}

TEST(AnimAnimator, KeysEaseIntoTheNextKey) {
  Rig r;
  r.animator.play("Pulse", 0.5f);
  // OutQuad at half time has covered three quarters of the way.
  EXPECT_NEAR(r.body.transform().localScale().x, 1.75f, 1e-4f);
}

TEST(AnimAnimator, EulerTracksTurnPastHalfACircle) {
  Rig r;
  // The keys at 0 and 360 degrees are the same orientation, so blending them as rotations would
  // not turn the hero at all. The angles themselves must be interpolated: 0.75 * 360 = 270.
  r.animator.play("Spin", 0.75f);
  EXPECT_NEAR(r.hero.transform().localEulerAngles().y, 270.0f, 0.05f);
}

TEST(AnimAnimator, ActiveTrackShowsAndHidesAPart) {
  Rig r;
  r.animator.play("Blink", 0.0f);
  EXPECT_TRUE(r.arm.activeSelf());
  // 0.5 s lies between the hiding key and the showing key; the next 30 frames reach 1 s, past
  // both.
  r.world.stepFrames(30);
  EXPECT_FALSE(r.arm.activeSelf());
  r.world.stepFrames(30);
  EXPECT_TRUE(r.arm.activeSelf());
}

TEST(AnimAnimator, CrossFadeBlendsFromThePreviousPose) {
  Rig r;
  r.animator.play("Attack", 1.0f);  // arm at 90
  r.animator.crossFade("Pulse", 0.5f);
  EXPECT_TRUE(r.animator.isInTransition());
  r.world.stepFrames(15);  // half way through the fade
  // The arm is not part of Pulse: half way back to its rest pose.
  EXPECT_NEAR(r.armPitch(), 45.0f, 0.1f);
  r.world.stepFrames(15);
  EXPECT_FALSE(r.animator.isInTransition());
  EXPECT_NEAR(r.armPitch(), 0.0f, 1e-3f);
}

TEST(AnimAnimator, NextStateWithBlendFadesIn) {
  Rig r;
  r.animator.play("Fade", 0.0f);
  // The clip ends at frame 30. Idle is already the current state while the blend is still running,
  // and 12 more frames finish it.
  r.world.stepFrames(30);
  EXPECT_EQ(r.animator.currentState(), "Idle");
  EXPECT_TRUE(r.animator.isInTransition());
  r.world.stepFrames(12);
  EXPECT_FALSE(r.animator.isInTransition());
}

TEST(AnimAnimator, EventsFireWhenPlaybackPassesThem) {
  Rig r;
  auto& log = r.hero.addComponent<EventLog>();
  std::vector<std::string> heard;
  r.animator.setEventListener([&](std::string_view e) { heard.emplace_back(e); });
  r.animator.play("Attack", 0.0f);
  r.world.stepFrames(30);
  // "done" sits at the very end of the clip and must still fire although Idle takes over in that
  // frame.
  ASSERT_EQ(log.heard.size(), 2u);
  EXPECT_EQ(log.heard[0].second, "swing");
  EXPECT_EQ(log.heard[0].first, 13);  // clip time passes 0.21 s during frame 13
  EXPECT_EQ(log.heard[1].second, "done");
  EXPECT_EQ(log.heard[1].first, 30);
  EXPECT_EQ(heard, (std::vector<std::string>{"swing", "done"}));
  // A loop fires its event once per time round.
  log.heard.clear();
  r.world.stepFrames(150);  // Idle, 2.5 loops: steps at 0.25, 1.25, 2.25
  EXPECT_EQ(log.heard.size(), 3u);
}

TEST(AnimAnimator, StateStartedInAFrameShowsItsStartPoseInThatFrame) {
  Rig r;
  auto& d = r.hero.addComponent<Director>();
  d.animator = &r.animator;
  d.state = "Attack";
  d.playAt = 5;
  r.world.stepFrames(10);
  // Frames 5..10: the state started in frame 5 has run 0, 1, ... 4 frames when frames 6..10 begin.
  ASSERT_EQ(d.seen.size(), 10u);
  // The list starts at frame 1, so entry 4 is frame 5. The director reads 0 both there and in
  // frame 6, which shows that the start frame adds no clip time and that the animator advances
  // after the updates.
  EXPECT_FLOAT_EQ(d.seen[4], 0.0f);
  EXPECT_NEAR(d.seen[5], 0.0f, 1e-6f);
  EXPECT_NEAR(d.seen[9], 4 * kFrame, 1e-5f);
  EXPECT_NEAR(r.animator.stateTime(), 5 * kFrame, 1e-5f);
}

TEST(AnimAnimator, CallbackAfterADelayMeetsTheClipAtThatTime) {
  // The models fire an action's callback from a timed sequence started with the animation; both
  // must agree on when the blow lands.
  Rig r;
  auto& d = r.hero.addComponent<Director>();
  d.animator = &r.animator;
  d.state = "Attack";
  d.playAt = 3;
  // Stays negative if the callback does not run, which fails the comparison below.
  float clipTimeAtCallback = -1;
  r.world.stepFrames(2);
  r.world.stepFrames(1);  // frame 3: the director plays the attack
  r.world.sequences().delayedCall(
      0.4f, [&] { clipTimeAtCallback = r.animator.stateTime(); }, &r.hero);
  // The 0.4 s delay takes 24 frames, well within these 40 and before the attack ends at 30 frames.
  r.world.stepFrames(40);
  EXPECT_NEAR(clipTimeAtCallback, 0.4f, 1e-4f);
}

TEST(AnimAnimator, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  Rig a;
  Time::setTimeScale(0.5f);
  a.animator.play("Attack", 0.0f);
  // 12 frames are 0.2 s of real time but 0.1 s of game time at half scale.
  a.world.stepFrames(12);
  EXPECT_NEAR(a.animator.stateTime(), 0.1f, 1e-5f);
  a.animator.setUpdateMode(Animator::UpdateMode::RealTime);
  a.animator.play("Attack", 0.0f);
  a.world.stepFrames(12);
  EXPECT_NEAR(a.animator.stateTime(), 0.2f, 1e-5f);
  // The time scale is global, so leaving it at one half would slow the tests that run after this
  // one.
  Time::setTimeScale(1.0f);
}

TEST(AnimAnimator, UnknownStateChangesNothing) {
  Rig r;
  r.world.stepFrames(6);
  // A refused play reports false and leaves Idle running at its 6 frames, 0.1 s.
  EXPECT_FALSE(r.animator.play("Dance"));
  EXPECT_FALSE(r.animator.crossFade("Dance", 0.2f));
  EXPECT_EQ(r.animator.currentState(), "Idle");
  EXPECT_NEAR(r.animator.stateTime(), 0.1f, 1e-5f);
  EXPECT_TRUE(r.animator.hasState("Spin"));
  EXPECT_FALSE(r.animator.hasState("Dance"));
}

TEST(AnimAnimator, InactiveAnimatorDoesNotAdvance) {
  Rig r;
  r.animator.play("Attack", 0.0f);
  r.world.stepFrames(6);
  r.animator.setEnabled(false);
  r.world.stepFrames(6);
  // Still the time of the first six frames; the six stepped while disabled add nothing.
  EXPECT_NEAR(r.animator.stateTime(), 0.1f, 1e-5f);
  r.animator.setEnabled(true);  // re-enabled: back to the default state
  EXPECT_EQ(r.animator.currentState(), "Idle");
}

TEST(AnimAnimator, CopiesAnimateTheirOwnParts) {
  Rig r;
  GameObject& copy = r.world.instantiate(r.hero);
  auto* animator = copy.getComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  animator->play("Attack", 0.5f);
  // The copy's clip must move the arm found under the copy, while the original stays in Idle with
  // its arm at rest.
  Transform* copyArm = copy.transform().find("Body/Arm");
  ASSERT_NE(copyArm, nullptr);
  EXPECT_NEAR(copyArm->localEulerAngles().x, 45.0f, 0.05f);
  EXPECT_NEAR(r.armPitch(), 0.0f, 1e-3f);
  EXPECT_EQ(r.animator.currentState(), "Idle");
}

TEST(AnimAnimator, DestroyedPartIsSkippedSafely) {
  Rig r;
  r.animator.play("Attack", 0.0f);
  r.world.destroy(r.arm);
  r.world.stepFrames(5);
  // The track has lost its target, yet the state's clock goes on.
  EXPECT_NEAR(r.animator.stateTime(), 5 * kFrame, 1e-5f);
}

TEST(AnimAnimator, ManyAnimatorsInOneWorldEachAdvanceOncePerFrame) {
  Rig r;
  std::vector<Animator*> extra;
  for (int i = 0; i < 5; ++i) {
    GameObject& go = r.world.instantiate(r.hero);
    extra.push_back(go.getComponent<Animator>());
    extra.back()->play("Pulse", 0.0f);
  }
  r.world.stepFrames(6);
  for (Animator* a : extra) EXPECT_NEAR(a->stateTime(), 6 * kFrame, 1e-5f);
  // Removing one from the middle must not make a later animator miss a frame or advance twice: the
  // last one still reaches 6 + 6 = 12 frames.
  r.world.destroy(extra[2]->gameObject());
  r.world.stepFrames(6);
  EXPECT_NEAR(extra[4]->stateTime(), 12 * kFrame, 1e-5f);
}
