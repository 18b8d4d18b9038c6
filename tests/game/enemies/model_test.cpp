// The enemy model: which state each action plays, when its callback fires, and its sounds.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "TestStage.h"
#include "cast/enemies/EnemyPlaceholderModel.h"
#include "engine/render/MeshRenderer.h"

namespace {

using enemytest::TestStage;

// Checks the enemy model's actions: playing one switches the animation state at once, then its
// callback and its sound each follow after their own delay. The parameterised test takes its
// actions from a table of cases, and the later tests cover overlap, deactivation and destruction
// while a callback is still pending. The last tests build the placeholder model and follow its
// animator and body through a blow and a death. Time moves only when a test steps the world, so
// the delays can be checked to within a few frames.
struct ActionCase {
  const char* name;
  // Wraps the call to one play method, so that a single test body can drive actions that are
  // separate methods of the model.
  std::function<void(EnemyModel&, std::function<void()>)> play;
  std::string state;
  float speed;
  // Seconds from the start of the action to its callback. State, speed and delay repeat the values
  // set in makeModel(), so a change there must be made in the case table as well.
  float delay;
};

/// Names the case in failure messages.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class EnemyModelAction : public ::testing::TestWithParam<ActionCase> {};

EnemyModel& makeModel(engine::World& world) {
  engine::GameObject& go = world.createObject("Model");
  EnemyModel& model = go.addComponent<EnemyModel>();
  // Each AnimationInfo holds state name, speed and callback delay, in that order. State names
  // differ from the action names (HitBack plays "Smash"), so a test passes only if the model reads
  // the name from its settings.
  model.animIdle = {"Stand", 1, 0};
  model.animDie = {"Die", 0.5f, 1.2f};
  model.animHitBack = {"Smash", 1.25f, 0.45f};
  model.animPanic = {"Shake", 2, 0.3f};
  model.animAttack = {"Bite", 1, 0.6f};
  return model;
}

TEST_P(EnemyModelAction, PlaysItsStateAndCallsBackAfterItsDelay) {
  const ActionCase& c = GetParam();
  engine::World world;
  EnemyModel& model = makeModel(world);

  int calls = 0;
  c.play(model, [&] { ++calls; });
  EXPECT_EQ(model.playingState(), c.state) << "the state starts at once";
  EXPECT_FLOAT_EQ(model.playingSpeed(), c.speed);
  // Stops two frames of 1/60 s short of the delay, and the next step goes one frame past it. For
  // Die that means no call at about 1.167 s and one call at about 1.217 s.
  world.stepSeconds(c.delay - 2.0f / 60.0f);
  EXPECT_EQ(calls, 0);
  world.stepSeconds(3.0f / 60.0f);
  EXPECT_EQ(calls, 1);
  world.stepSeconds(2);
  EXPECT_EQ(calls, 1) << "one-shot";
}

INSTANTIATE_TEST_SUITE_P(
    Actions, EnemyModelAction,
    ::testing::Values(
        ActionCase{"Die", [](EnemyModel& m, std::function<void()> f) { m.playAnimationDie(f); }, "Die", 0.5f,
                   1.2f},
        ActionCase{"HitBack", [](EnemyModel& m, std::function<void()> f) { m.playAnimationHitBack(f); },
                   "Smash", 1.25f, 0.45f},
        ActionCase{"Panic", [](EnemyModel& m, std::function<void()> f) { m.playAnimationPanic(f); }, "Shake",
                   2, 0.3f},
        ActionCase{"Attack", [](EnemyModel& m, std::function<void()> f) { m.playAnimationAttack(f); }, "Bite",
                   1, 0.6f}),
    [](const ::testing::TestParamInfo<ActionCase>& p) { return std::string(p.param.name); });

TEST(EnemyModelTest, IdlePlaysWithoutACallback) {
  engine::World world;
  EnemyModel& model = makeModel(world);
  model.playAnimationDie(nullptr);
  model.playAnimationIdle();
  EXPECT_EQ(model.playingState(), "Stand");
  EXPECT_EQ(model.playCount(), 2);
  // Runs past the 1.2 s delay of the death that was started with a null callback, so the test also
  // shows that an empty callback does no harm when its time comes.
  world.stepSeconds(2);
}

TEST(EnemyModelTest, OverlappingActionsKeepEachCallback) {
  engine::World world;
  EnemyModel& model = makeModel(world);
  int panicDone = 0, attackDone = 0;
  // The attack starts first with 0.6 s to wait, then the panic with 0.3 s. The panic takes over
  // the visible state, yet both timers go on: at 0.35 s only the panic has called back, at 0.65 s
  // the attack has too.
  model.playAnimationAttack([&] { ++attackDone; });
  model.playAnimationPanic([&] { ++panicDone; });
  EXPECT_EQ(model.playingState(), "Shake");
  world.stepSeconds(0.35f);
  EXPECT_EQ(panicDone, 1);
  EXPECT_EQ(attackDone, 0);
  world.stepSeconds(0.3f);
  EXPECT_EQ(attackDone, 1);
}

TEST(EnemyModelTest, CallbackNeverFiresOnceTheModelIsDeactivated) {
  engine::World world;
  EnemyModel& model = makeModel(world);
  int calls = 0;
  model.playAnimationHitBack([&] { ++calls; });
  world.stepSeconds(0.2f);
  // The callback was due at 0.45 s and is cut off at 0.2 s. Reactivating the model and waiting
  // again shows that the pending call is dropped, not merely paused.
  model.gameObject().setActive(false);
  world.stepSeconds(1);
  model.gameObject().setActive(true);
  world.stepSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST(EnemyModelTest, CallbackNeverFiresOnceTheModelIsDestroyed) {
  engine::World world;
  EnemyModel& model = makeModel(world);
  int calls = 0;
  model.playAnimationDie([&] { ++calls; });
  world.stepSeconds(0.2f);
  engine::destroy(model.gameObject());
  // Two seconds reach well past the 1.2 s delay, so a callback that outlived its model would show
  // up in the count.
  world.stepSeconds(2);
  EXPECT_EQ(calls, 0);
}

TEST(EnemyModelTest, ActionSoundPlaysAfterItsOwnDelay) {
  TestStage stage;
  engine::AudioSource& voice = stage.soundServiceWithSplash();
  EnemyModel& model = makeModel(stage.world);
  // The sound service has to exist before this line, because the clip is borrowed from its
  // SoundManager instance.
  model.deadSound.clip = SoundManager::instance->waterSplash;
  model.deadSound.delay = 0.5f;
  model.playAnimationDie(nullptr);
  // The sound has a delay of 0.5 s, apart from the death callback's 1.2 s: silent at 0.4 s,
  // playing at 0.55 s.
  stage.world.stepSeconds(0.4f);
  EXPECT_FALSE(voice.isPlaying());
  stage.world.stepSeconds(0.15f);
  EXPECT_TRUE(voice.isPlaying());
}

TEST(EnemyModelTest, SoundIsDroppedWhenTheModelGoesFirst) {
  TestStage stage;
  engine::AudioSource& voice = stage.soundServiceWithSplash();
  EnemyModel& model = makeModel(stage.world);
  model.attackSound.clip = SoundManager::instance->waterSplash;
  model.attackSound.delay = 0.3f;
  model.playAnimationAttack(nullptr);
  engine::destroy(model.gameObject());
  stage.world.stepSeconds(1);
  EXPECT_FALSE(voice.isPlaying());
}

TEST(EnemyPlaceholderLook, BuildsAModelChildWithALookAndTimings) {
  auto enemy = engine::GameObject::createDetached("Enemy X");
  EnemyModel& model = EnemyPlaceholderModel::create(*enemy, "e1", false);
  EXPECT_EQ(&model.gameObject().transform().parent()->gameObject(), enemy.get());
  EXPECT_EQ(model.gameObject().name(), "Model");
  // Passing true includes inactive children, so the check does not depend on whether the detached
  // enemy's parts count as active.
  EXPECT_GE(model.gameObject().getComponentsInChildren<engine::MeshRenderer>(true).size(), 3u);
  EXPECT_EQ(model.gameObject().getComponentInChildren<engine::Collider>(true), nullptr)
      << "the look must not be met by the planners' rays";
  EXPECT_EQ(model.animDie.name, "Die");
  EXPECT_FLOAT_EQ(model.animDie.callbackDelay, EnemyPlaceholderModel::DIE_CALLBACK);
  EXPECT_FLOAT_EQ(model.animAttack.callbackDelay, EnemyPlaceholderModel::ATTACK_CALLBACK);
  EXPECT_TRUE(model.deadSound.clip) << "the death is heard";

  ASSERT_TRUE(model.animator);
  EXPECT_EQ(model.animator->controller(), EnemyPlaceholderModel::controller());
  // The model plays states by name, so each name in its settings must exist in the shared
  // controller for the action to be seen.
  for (const AnimationInfo* info :
       {&model.animIdle, &model.animDie, &model.animHitBack, &model.animPanic, &model.animAttack})
    EXPECT_TRUE(model.animator->hasState(info->name)) << info->name;

  auto boss = engine::GameObject::createDetached("Boss");
  EnemyModel& big = EnemyPlaceholderModel::create(*boss, "e1", true);
  // The boss flag doubles the scale relative to an ordinary enemy with the same look.
  EXPECT_FLOAT_EQ(big.transform().localScale().x, 2 * model.transform().localScale().x);
}

}  // namespace

namespace {

TEST(EnemyPlaceholderLook, ActionsDriveItsAnimator) {
  TestStage stage;
  engine::GameObject& enemy = stage.world.createObject("Enemy");
  EnemyModel& model = EnemyPlaceholderModel::create(enemy, "e1", false);
  stage.world.stepFrames(1);
  EXPECT_EQ(model.animator->currentState(), "Idle") << "an enemy stands at rest until it acts";

  int struck = 0;
  model.playAnimationHitBack([&] { ++struck; });
  EXPECT_EQ(model.animator->currentState(), "HitBack");
  engine::Transform& body = *model.transform().find("Body");
  // Stops at the moment the callback is due, to catch the body at full reach. The count is read
  // after the further 0.6 s, so it does not hang on which frame the call lands in.
  stage.world.stepSeconds(EnemyPlaceholderModel::HIT_BACK_CALLBACK);
  EXPECT_GT(body.localPosition().z, 1.0f) << "the lunge is at its reach when the blow lands";
  stage.world.stepSeconds(0.6f);
  EXPECT_EQ(struck, 1);
  EXPECT_EQ(model.animator->currentState(), "Idle") << "back to rest after the blow";

  model.playAnimationDie(nullptr);
  EXPECT_EQ(model.animator->currentState(), "Die");
  stage.world.stepSeconds(EnemyPlaceholderModel::DIE_CALLBACK);
  EXPECT_EQ(model.animator->currentState(), "Die") << "it stays down";
  // The up vector's y is 1 when standing and 0 when lying flat. Below 0.2 means the body is within
  // about 12 degrees of horizontal.
  EXPECT_LT(body.up().y, 0.2f) << "lying on its back";
}

}  // namespace
