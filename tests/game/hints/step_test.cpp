// Hint playback on a hand-built hint: the before-check, the after-check, moving from step to step,
// the markers' fades, and the end of the hint.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/Enemy.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "hints/HintController.h"
#include "hints/HintStep.h"
#include "stage/Hero.h"
#include "support/LogCapture.h"

namespace {

using engine::Vec3;
using Type = HintActionBefore::Type;
using Forward = HintActionBefore::Forward;

/// What a test step asks for.
struct StepPlan {
  // The defaults describe one move of a single cell upwards with two markers. A plan written as {}
  // is enough for tests that don't care about the swipe.
  Type type = Type::Move;
  Forward forward = Forward::Up;
  float distance = 5;
  int markers = 2;
};

// Holds a bare hero, enemy and target spot in a world, and builds hints from short plans, so that
// steps can be checked without a board. Tests call the controller's before-check and after-check
// directly, in the order a move would.
class HintStepTest : public ::testing::Test {
 protected:
  HintStepTest() {
    hero = &world.createObject("Hero").addComponent<Hero>();
    enemy = &world.createObject("Enemy").addComponent<Enemy>();
    spot = &world.createObject("Spot").transform();
  }

  /// Builds a hint template with one step per plan, each with its markers, and instantiates it.
  HintController& makeHint(const std::vector<StepPlan>& plans,
                           const std::function<void(size_t, HintStep&)>& configure = nullptr) {
    // The hint is put together as a detached template and then instantiated, as a board's hint is.
    // The template is dropped on return, and the returned reference is to the copy in the world.
    auto hint = engine::GameObject::createDetached("Hint");
    for (size_t i = 0; i < plans.size(); ++i) {
      engine::GameObject& stepObject = hint->createChild("Step " + std::to_string(i + 1));
      for (int m = 0; m < plans[i].markers; ++m)
        stepObject.createChild("Marker " + std::to_string(m + 1))
            .createChild("Sprite")
            .addComponent<engine::SpriteRenderer>();
      auto& step = stepObject.addComponent<HintStep>();
      step.actionBefore = {plans[i].type, plans[i].forward, plans[i].distance};
      // Runs before the template is copied, so after-conditions added here reach the live step.
      // They may point at the fixture's hero, enemy or spot, which lie outside the template and
      // are not copied with it.
      if (configure) configure(i, step);
    }
    // Added once all the steps are in place, so the controller never sits on a half-built hint.
    hint->addComponent<HintController>();
    return *world.instantiate(*hint).getComponent<HintController>();
  }

  // Marker opacities in sprite order, so one comparison checks both how many markers there are and
  // how far they have faded.
  static std::vector<float> alphas(const HintStep& step) {
    std::vector<float> out;
    for (const auto& s : step.sprites) out.push_back(s->color.a);
    return out;
  }

  testsupport::LogCapture quiet;  // the bare hero and enemy have no model or star row
  engine::World world;
  Hero* hero = nullptr;
  // The world owns these objects. A test that destroys the enemy must not use this pointer after
  // the next step.
  Enemy* enemy = nullptr;
  engine::Transform* spot = nullptr;
};

TEST_F(HintStepTest, TheForwardDirectionsMapToWorldAxes) {
  EXPECT_EQ(HintStep::forwardVector(Forward::Up), Vec3(0, 0, 1));
  EXPECT_EQ(HintStep::forwardVector(Forward::Down), Vec3(0, 0, -1));
  EXPECT_EQ(HintStep::forwardVector(Forward::Left), Vec3(-1, 0, 0));
  EXPECT_EQ(HintStep::forwardVector(Forward::Right), Vec3(1, 0, 0));
  // A value outside the enum gives the zero vector and not an error.
  EXPECT_EQ(HintStep::forwardVector(static_cast<Forward>(7)), Vec3(0, 0, 0));
}

TEST_F(HintStepTest, TheBeforeCheckWantsTheActionAndTheTargetAtTheDistance) {
  hero->transform().setPosition({5, 0, -10});
  struct Case {
    const char* what;
    StepPlan step;
    // The action the player actually carried out, which is compared with the type the step asks
    // for.
    Type released;
    Vec3 target;
    bool completes;
  };
  // The expected target is the hero's position plus direction times distance. From (5, 0, -10), up
  // by 10 gives (5, 0, 0) and left by 30 gives (-25, 0, -10). A miss of 0.45 sideways still
  // passes; in height 0.25 passes and 0.35 does not.
  const std::vector<Case> cases = {
      {"two cells up, planned two up", {Type::Move, Forward::Up, 10}, Type::Move, {5, 0, 0}, true},
      {"two cells up, one short", {Type::Move, Forward::Up, 10}, Type::Move, {5, 0, -5}, false},
      {"two cells up, one too far", {Type::Move, Forward::Up, 10}, Type::Move, {5, 0, 5}, false},
      {"the right place, another action", {Type::Move, Forward::Up, 10}, Type::AttackSword, {5, 0, 0}, false},
      {"within the tolerance", {Type::Move, Forward::Up, 10}, Type::Move, {5.45f, 0.25f, 0.45f}, true},
      {"too high", {Type::Move, Forward::Up, 10}, Type::Move, {5, 0.35f, 0}, false},
      {"a bow shot left", {Type::AttackBow, Forward::Left, 30}, Type::AttackBow, {-25, 0, -10}, true},
      {"a sword blow down", {Type::AttackSword, Forward::Down, 5}, Type::AttackSword, {5, 0, -15}, true},
      {"a sword blow where a bow shot is asked",
       {Type::AttackBow, Forward::Right, 5},
       Type::AttackSword,
       {10, 0, -10},
       false},
  };
  for (const Case& c : cases) {
    // Each case has its own world, hero and hint, so nothing carries over from the case before it.
    engine::World local;
    Hero& localHero = local.createObject("Hero").addComponent<Hero>();
    localHero.transform().setPosition({5, 0, -10});
    auto tmpl = engine::GameObject::createDetached("Hint");
    auto& step = tmpl->createChild("Step").addComponent<HintStep>();
    step.actionBefore = {c.step.type, c.step.forward, c.step.distance};
    tmpl->addComponent<HintController>();
    auto& hint = *local.instantiate(*tmpl).getComponent<HintController>();
    hint.startHint();
    EXPECT_EQ(hint.currentStep()->checkCompletedBefore(c.released, c.target), c.completes) << c.what;
  }
}

TEST_F(HintStepTest, ABeforeCheckOnlyCountsWhileAHintIsShowing) {
  // Two equal steps are used so that passing the first shows as index 1 while the hint goes on.
  // With a single step, passing it would end the hint and leave the index at 0.
  HintController& hint = makeHint({{Type::Move, Forward::Up, 5}, {Type::Move, Forward::Up, 5}});
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 5});
  EXPECT_EQ(hint.currentStepIndex, 0);
  hint.startHint();
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 5});
  EXPECT_EQ(hint.currentStepIndex, 1);
}

TEST_F(HintStepTest, AnEmptyAfterListNeverCompletesAStep) {
  HintController& hint = makeHint({{}, {}});
  hint.startHint();
  // With no conditions the check could be taken as trivially true. It has to give false instead,
  // or a step that relies on its swipe alone would be passed by the first after-check.
  hint.checkStepAfterCompleted();
  EXPECT_EQ(hint.currentStepIndex, 0);
  EXPECT_FALSE(hint.currentStep()->checkCompletedAfter());
}

TEST_F(HintStepTest, AllAfterConditionsMustHoldTogether) {
  HintController& hint = makeHint({{}, {}}, [&](size_t i, HintStep& step) {
    if (i != 0) return;
    // The fields are the type, the enemy to kill and the move target; the one that the type does
    // not use stays null.
    step.listActionAfter.push_back({HintActionAfter::Type::KillEnemy, enemy, nullptr});
    step.listActionAfter.push_back({HintActionAfter::Type::Move, nullptr, spot});
  });
  spot->setPosition({10, 0, 0});
  hint.startHint();

  hint.checkStepAfterCompleted();
  EXPECT_EQ(hint.currentStepIndex, 0) << "neither holds";
  enemy->isAlive = false;
  hint.checkStepAfterCompleted();
  EXPECT_EQ(hint.currentStepIndex, 0) << "the hero is elsewhere";
  // The hero stands 0.3 off on two axes and 0.1 too high, which still counts as having reached the
  // spot at (10, 0, 0).
  hero->transform().setPosition({10.3f, 0.1f, -0.3f});
  hint.checkStepAfterCompleted();
  EXPECT_EQ(hint.currentStepIndex, 1) << "both hold";
}

TEST_F(HintStepTest, AKillConditionHoldsOnceTheEnemyIsGone) {
  HintController& hint = makeHint({{}, {}}, [&](size_t i, HintStep& step) {
    if (i == 0) step.listActionAfter.push_back({HintActionAfter::Type::KillEnemy, enemy, nullptr});
  });
  hint.startHint();
  hint.checkStepAfterCompleted();
  ASSERT_EQ(hint.currentStepIndex, 0);
  // A dead enemy is removed once its death is over; the condition still counts as met.
  engine::destroy(enemy->gameObject());
  // The destroyed enemy is gone after this frame, so the condition has to cope with a reference to
  // nothing.
  world.stepFrames(1);
  hint.checkStepAfterCompleted();
  EXPECT_EQ(hint.currentStepIndex, 1);
}

TEST_F(HintStepTest, OnlyTheCurrentStepIsChecked) {
  HintController& hint = makeHint(
      {{Type::Move, Forward::Up, 5}, {Type::Move, Forward::Right, 5}}, [&](size_t i, HintStep& step) {
        if (i == 1) step.listActionAfter.push_back({HintActionAfter::Type::Move, nullptr, spot});
      });
  // The hero also stands at the origin, which is why the condition is met from the start.
  spot->setPosition({0, 0, 0});  // the second step's condition already holds
  hint.startHint();
  hint.checkStepBeforeCompleted(Type::Move, {5, 0, 0});  // the second step's swipe
  hint.checkStepAfterCompleted();
  EXPECT_EQ(hint.currentStepIndex, 0);
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 5});
  EXPECT_EQ(hint.currentStepIndex, 1);
  // The after-check that follows the same move tests the new current step, whose condition holds:
  // the hint is passed and stays on its last index.
  hint.checkStepAfterCompleted();
  EXPECT_FALSE(hint.isHintShowing);
  EXPECT_EQ(hint.currentStepIndex, 1);
}

TEST_F(HintStepTest, StepsStartHiddenAndShowOneAtATimeWithFadingMarkers) {
  HintController& hint = makeHint({{Type::Move, Forward::Up, 5, 2}, {Type::Move, Forward::Up, 10, 3}});
  ASSERT_EQ(hint.listSteps.size(), 2u);
  EXPECT_EQ(HintController::instance, &hint);
  // Instantiating the hint shows nothing; the first step appears when startHint() is called.
  for (const auto& step : hint.listSteps) EXPECT_FALSE(step->gameObject().activeSelf());

  hint.startHint();
  HintStep& first = *hint.listSteps[0];
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_FALSE(hint.listSteps[1]->gameObject().activeSelf());
  // Markers start fully transparent, so the first frame shows no flash before the fade in.
  EXPECT_EQ(alphas(first), (std::vector<float>{0, 0}));
  world.stepFrames(20);  // the 0.3 s fade is over
  EXPECT_EQ(alphas(first), (std::vector<float>{1, 1}));

  // Passing a step starts two fades at once, the old markers out and the new ones in. The 20
  // frames below last 0.33 s at 60 frames a second, enough for both.
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 5});
  HintStep& second = *hint.listSteps[1];
  world.stepFrames(20);
  EXPECT_TRUE(first.gameObject().activeSelf()) << "a passed step stays active, faded out";
  EXPECT_EQ(alphas(first), (std::vector<float>{0, 0}));
  EXPECT_EQ(alphas(second), (std::vector<float>{1, 1, 1}));
}

TEST_F(HintStepTest, PassingTheLastStepEndsTheHint) {
  HintController& hint = makeHint({{Type::Move, Forward::Up, 5}, {Type::Move, Forward::Up, 5}});
  hint.startHint();
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 5});
  // The before-check measures from where the hero stands now. With the hero at z = 5, the second
  // step's distance of 5 puts its target at z = 10.
  hero->transform().setPosition({0, 0, 5});
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 10});
  EXPECT_FALSE(hint.isHintShowing);
  // The index stays on the last step and does not run past the list, so currentStep() still has a
  // step to return.
  EXPECT_EQ(hint.currentStepIndex, 1);
  world.stepFrames(20);
  EXPECT_EQ(alphas(*hint.listSteps[1]), (std::vector<float>{0, 0}));

  // Nothing moves any more until the hint is started again.
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 10});
  EXPECT_EQ(hint.currentStepIndex, 1);
  // Starting again picks up at the kept index, so the last step's markers fade back in and the
  // first step is not replayed.
  hint.startHint();
  EXPECT_TRUE(hint.isHintShowing);
  world.stepFrames(20);
  EXPECT_EQ(alphas(*hint.listSteps[1]), (std::vector<float>{1, 1}));
}

TEST_F(HintStepTest, StartingAShowingHintAgainChangesNothing) {
  HintController& hint = makeHint({{Type::Move, Forward::Up, 5}, {Type::Move, Forward::Up, 5}});
  hint.startHint();
  hint.checkStepBeforeCompleted(Type::Move, {0, 0, 5});
  // The index would fall back to 0 if this call reset a hint that is already running.
  hint.startHint();
  EXPECT_EQ(hint.currentStepIndex, 1);
  EXPECT_TRUE(hint.isHintShowing);
}

TEST_F(HintStepTest, TheLastBoardBuiltKeepsTheInstance) {
  HintController& older = makeHint({{}});
  HintController& newer = makeHint({{}});
  EXPECT_EQ(HintController::instance, &newer);
  // The older controller no longer holds the instance, so its end must leave the newer one in
  // place. Clearing the pointer without checking whose it is would lose the live hint when a new
  // board is built before the old one goes.
  engine::destroy(older.gameObject());
  world.stepFrames(1);
  EXPECT_EQ(HintController::instance, &newer);
  engine::destroy(newer.gameObject());
  world.stepFrames(1);
  // The controller that does hold the instance clears it when it goes, so no dangling pointer is
  // left behind.
  EXPECT_EQ(HintController::instance, nullptr);
}

}  // namespace
