// The timing of the cast's actions: every callback fires at its delay and never after its model is
// gone, the bow animation starts over on every shot, and the animations show each decisive moment
// where the callback says it happens (the blade ahead at the blow, the arrow leaving at a height
// that meets an enemy, the enemy lunging in when it strikes, the figure down when it has died).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CastWorld.h"
#include "cast/heroes/Arrow.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "progress/HeroHelper.h"

namespace {

using casttest::CastWorld;
using casttest::framesIn;
using engine::GameObject;
using engine::Vec3;

/// The farthest point ahead (+z) of any drawn part below `root`.
float reachAhead(const GameObject& root) {
  // The start value lies far behind any drawn part, so the first renderer replaces it. With no
  // renderers below the root, -1e9 comes back and the "greater than" checks that use this result
  // fail.
  float best = -1e9f;
  for (const auto* r : root.getComponentsInChildren<engine::MeshRenderer>())
    best = std::max(best, r->transform().position().z);
  return best;
}

/// The height of the highest drawn part below `root`, by its centre.
float highestPart(const GameObject& root) {
  // Positions are read in world space, so the result includes the pose of every joint above a part
  // as well as the placement of the figure itself.
  float best = -1e9f;
  for (const auto* r : root.getComponentsInChildren<engine::MeshRenderer>())
    best = std::max(best, r->transform().position().y);
  return best;
}

/// The name of that part, for the failure message.
std::string highestPartName(const GameObject& root) {
  // Runs the same search as highestPart but keeps the name too. On equal heights the strict
  // comparison keeps the first part found, whose height is the one highestPart returns.
  float best = -1e9f;
  std::string name;
  for (const auto* r : root.getComponentsInChildren<engine::MeshRenderer>())
    if (r->transform().position().y > best) {
      best = r->transform().position().y;
      // The parent's name tells apart parts that share a name. The parent is read without a null
      // check, so a drawn part must not be a root object itself.
      name = r->transform().parent()->gameObject().name() + "/" + r->gameObject().name();
    }
  return name;
}

// Called while the test cases are being generated, before any test body runs, so listHero has to
// work with no CastWorld in existence.
std::vector<std::string> heroIds() {
  std::vector<std::string> ids;
  for (const HeroInfo& hero : HeroHelper::listHero()) ids.push_back(hero.id);
  return ids;
}

class HeroTiming : public ::testing::TestWithParam<std::string> {
 protected:
  // Equips the weapon and then runs one frame, so a test starts its action on a model that has
  // already been through an update.
  HeroModel& model(WeaponType weapon) {
    HeroModel& m = cw.hero(GetParam());
    m.useWeapon(weapon);
    cw.world.stepFrames(1);
    return m;
  }
  // Each test and parameter gets a new fixture, hence a new world. Tests that loop over several
  // variants build a local world per pass instead, because one pass destroys or kills its hero.
  CastWorld cw;
};

TEST_P(HeroTiming, TheSwordBlowLandsAtItsDelayWithTheBladeDrivenAhead) {
  HeroModel& m = model(WeaponType::Sword);
  // The delay comes from the model's own record, so the test follows a change in the hero's
  // settings without edits here.
  const float hit = m.animAttackSword.callbackDelay;
  int blows = 0;
  m.playAnimationAttackSword([&] { ++blows; });
  cw.world.stepFrames(framesIn(hit * 0.5f));
  const float windingUp = reachAhead(*m.weaponSword[0]);
  // Together with the half wind-up above, this stops one frame short of the blow however framesIn
  // rounds. If the blow took 24 frames and half of it 12, the steps would be 12 and 11, which
  // makes 23.
  cw.world.stepFrames(framesIn(hit) - framesIn(hit * 0.5f) - 1);
  EXPECT_EQ(blows, 0) << "a frame before the blow";
  // Two frames give one frame of tolerance: the blow may land on its nominal frame or on the one
  // after.
  cw.world.stepFrames(2);
  EXPECT_EQ(blows, 1);
  const float striking = reachAhead(*m.weaponSword[0]);
  EXPECT_GT(striking, 2.0f) << "the blade reaches toward the foe in the next cell";
  EXPECT_GT(striking, windingUp + 0.8f) << "the blade is driven ahead between the wind-up and the blow";
  cw.world.stepSeconds(2);
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(m.animator->currentState(), "Idle") << "the swing hands back to the idle";
}

TEST_P(HeroTiming, TheProjectileLeavesAtItsDelayFromAHeightThatMeetsAnEnemy) {
  HeroModel& m = model(WeaponType::Bow);
  GameObject& foe = cw.world.createObject("Foe");
  // The foe stands on the +z axis, the same way as the direction passed to the shot, so the checks
  // on z and x below read as "ahead" and "sideways".
  foe.transform().setPosition({0, 0, 25});
  const float release = m.animAttackBow.callbackDelay;
  m.shootArrowToEnemy(foe, {0, 0, 1}, nullptr, nullptr);
  // The model lets go of the arrow at release and arrowOnBow() turns null, so this handle is what
  // follows the arrow into its flight.
  engine::Handle<Arrow> arrow(m.arrowOnBow());
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->transform().isChildOf(m.arrowHolderOnBow.get()->transform()) ||
              arrow->transform().parent() == m.arrowHolderOnBow.get());
  cw.world.stepFrames(framesIn(release) - 1);
  EXPECT_EQ(m.arrowOnBow(), arrow.get()) << "still drawn a frame before the release";
  cw.world.stepFrames(1);
  // The extra frame is stepped only if the arrow is still on the bow. An unconditional step could
  // let a launched arrow fly on and spoil the check of where it left from.
  if (m.arrowOnBow()) cw.world.stepFrames(1);
  ASSERT_EQ(m.arrowOnBow(), nullptr);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->transform().parent(), nullptr) << "launched: it flies on its own";
  EXPECT_EQ(arrow->enemy.get(), &foe);
  const Vec3 at = arrow->transform().position();
  // An enemy's collider stands four units high on the board; a shot above it would miss.
  EXPECT_GT(at.y, 0.5f) << GetParam();
  EXPECT_LT(at.y, 3.6f) << GetParam();
  EXPECT_GT(at.z, 0.3f) << "leaves in front of the hero";
  EXPECT_LT(std::abs(at.x), 1.6f) << "leaves from in front of the hero, not from its side";
  // For a unit vector, a z part above 0.99 means the arrow points within about 8 degrees of
  // straight ahead.
  EXPECT_GT(arrow->transform().forward().z, 0.99f);
}

TEST_P(HeroTiming, EveryBowShotStartsTheBowAnimationOverFromItsBeginning) {
  HeroModel& m = model(WeaponType::Bow);
  GameObject& foe = cw.world.createObject("Foe");
  m.shootArrowToEnemy(foe, {0, 0, 1}, nullptr, nullptr);
  cw.world.stepFrames(12);
  // Twelve frames are about 0.2 s. This check proves the animation had moved on, without which the
  // zeros after the second shot would show nothing.
  ASSERT_GT(m.animator->stateTime(), 0.15f);
  m.shootArrowToEnemy(foe, {0, 0, 1}, nullptr, nullptr);
  EXPECT_EQ(m.animator->currentState(), "AttackBow");
  // No frame is stepped after the second shot, so the restart has to happen inside the call
  // itself.
  EXPECT_FLOAT_EQ(m.animator->stateTime(), 0.0f);
  EXPECT_FLOAT_EQ(m.playingNormalizedTime(), 0.0f);
}

TEST_P(HeroTiming, NoCallbackFiresOnceTheModelIsDestroyedOrSwitchedOff) {
  for (bool destroy : {true, false}) {
    CastWorld local;
    HeroModel& m = local.hero(GetParam());
    GameObject& foe = local.world.createObject("Foe");
    int calls = 0;
    m.useWeapon(WeaponType::Sword);
    m.playAnimationAttackSword([&] { ++calls; });
    // Sword, death and shot are all pending together and their four callbacks share one counter,
    // so a single late call from any of them breaks the zero below.
    m.playAnimationDie([&] { ++calls; });
    m.shootArrowToEnemy(
        foe, {0, 0, 1}, [&] { ++calls; }, [&] { ++calls; });
    local.world.stepFrames(2);
    if (destroy)
      engine::destroy(m.gameObject());
    else
      m.gameObject().setActive(false);
    // The wait has to outlast the longest delay among the three actions, otherwise a count of zero
    // proves nothing.
    local.world.stepSeconds(4);
    EXPECT_EQ(calls, 0) << (destroy ? "destroyed" : "switched off");
  }
}

TEST_P(HeroTiming, TheDeathCallsBackAtItsDelayWithTheHeroOnTheGround) {
  for (WeaponType weapon : {WeaponType::Sword, WeaponType::Bow}) {
    CastWorld local;
    HeroModel& m = local.hero(GetParam());
    m.useWeapon(weapon);
    local.world.stepFrames(1);
    const float delay = m.animDie.callbackDelay;
    int done = 0;
    m.playAnimationDie([&] { ++done; });
    // Stops one frame before the death is due. The two frames that follow let it call back on time
    // or one frame late, and the pose is then measured at that moment.
    local.world.stepFrames(framesIn(delay) - 1);
    EXPECT_EQ(done, 0);
    local.world.stepFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_LT(highestPart(m.gameObject()), 2.3f)
        << GetParam() << " is still standing when its death is over: " << highestPartName(m.gameObject());
  }
}

// No name generator is given, so the cases are numbered rather than named after the hero. That is
// why several failure messages print GetParam().
INSTANTIATE_TEST_SUITE_P(EveryHero, HeroTiming, ::testing::ValuesIn(heroIds()));

/// One enemy action and the record that times it.
struct Action {
  const char* name;
  std::function<void(EnemyModel&, std::function<void()>)> play;
  // Takes a model because every model carries its own records. The reference points into that
  // model and is valid only while it lives.
  std::function<const AnimationInfo&(const EnemyModel&)> info;
};

// Each info lambda spells out its reference return type. A deduced type would be a copy, and
// std::function would then hand back a reference to a dead temporary.
std::vector<Action> actions() {
  return {
      {"HitBack", [](EnemyModel& m, std::function<void()> f) { m.playAnimationHitBack(std::move(f)); },
       [](const EnemyModel& m) -> const AnimationInfo& { return m.animHitBack; }},
      {"Attack", [](EnemyModel& m, std::function<void()> f) { m.playAnimationAttack(std::move(f)); },
       [](const EnemyModel& m) -> const AnimationInfo& { return m.animAttack; }},
      {"Panic", [](EnemyModel& m, std::function<void()> f) { m.playAnimationPanic(std::move(f)); },
       [](const EnemyModel& m) -> const AnimationInfo& { return m.animPanic; }},
      {"Die", [](EnemyModel& m, std::function<void()> f) { m.playAnimationDie(std::move(f)); },
       [](const EnemyModel& m) -> const AnimationInfo& { return m.animDie; }},
  };
}

class EnemyTiming : public ::testing::TestWithParam<EnemyKind> {};

TEST_P(EnemyTiming, EveryActionCallsBackOnceAtItsDelay) {
  for (const Action& a : actions()) {
    CastWorld cw;
    EnemyModel& m = cw.enemy(GetParam());
    cw.world.stepFrames(1);
    const float delay = a.info(m).callbackDelay;
    int calls = 0;
    a.play(m, [&] { ++calls; });
    // Checked before any frame runs: the call itself must switch the animator to the state named
    // in the record.
    EXPECT_EQ(m.animator->currentState(), a.info(m).name) << a.name;
    cw.world.stepFrames(framesIn(delay) - 1);
    EXPECT_EQ(calls, 0) << a.name << " a frame early";
    cw.world.stepFrames(2);
    EXPECT_EQ(calls, 1) << a.name;
    cw.world.stepSeconds(3);
    EXPECT_EQ(calls, 1) << a.name;
  }
}

TEST_P(EnemyTiming, NoCallbackFiresOnceTheEnemyIsDestroyedOrSwitchedOff) {
  for (bool destroy : {true, false})
    for (const Action& a : actions()) {
      CastWorld cw;
      EnemyModel& m = cw.enemy(GetParam());
      // The model hangs below the enemy object, so here it is lost through its parent, whereas the
      // hero test removes the model's own object.
      GameObject& enemy = m.transform().parent()->gameObject();
      int calls = 0;
      a.play(m, [&] { ++calls; });
      cw.world.stepFrames(1);
      if (destroy)
        engine::destroy(enemy);
      else
        enemy.setActive(false);
      cw.world.stepSeconds(5);
      EXPECT_EQ(calls, 0) << a.name << (destroy ? " after destruction" : " after switching off");
    }
}

TEST_P(EnemyTiming, TheBlowOfAHitBackOrAnAttackLandsWithTheEnemyLungingAtTheHero) {
  for (const Action& a : actions()) {
    // Only these two actions carry a blow. The strings must match the names in actions(), or the
    // loop skips the entry.
    if (std::string(a.name) != "HitBack" && std::string(a.name) != "Attack") continue;
    CastWorld cw;
    EnemyModel& m = cw.enemy(GetParam());
    cw.world.stepFrames(1);
    bool lunged = false;
    engine::Transform* body = m.transform().find("Body");
    ASSERT_NE(body, nullptr);
    // The pose is sampled inside the callback, at the very moment of the blow. If the callback
    // never fires, lunged stays false and the test fails as well.
    a.play(m, [&] { lunged = body->localPosition().z > 0.8f; });
    cw.world.stepSeconds(a.info(m).callbackDelay + 0.05f);
    EXPECT_TRUE(lunged) << a.name << ": the blow lands from where the enemy stands";
  }
}

TEST_P(EnemyTiming, ThePanicShakesTheWholeFigure) {
  CastWorld cw;
  EnemyModel& m = cw.enemy(GetParam());
  cw.world.stepFrames(1);
  engine::Transform& body = *m.transform().find("Body");
  const engine::Quat rest = body.localRotation();
  // A shake swings back through the rest pose, where a single sample could read near zero, so the
  // widest angle over the whole panic is kept.
  float widest = 0;
  m.playAnimationPanic(nullptr);
  for (int i = 0; i < framesIn(m.animPanic.callbackDelay); ++i) {
    cw.world.stepFrames(1);
    widest = std::max(widest, engine::angleBetween(rest, body.localRotation()));
  }
  EXPECT_GT(widest, 15.0f);
}

TEST_P(EnemyTiming, WhenTheDeathCallsBackTheFigureIsDownOrGone) {
  CastWorld cw;
  EnemyModel& m = cw.enemy(GetParam());
  cw.world.stepFrames(1);
  m.playAnimationDie(nullptr);
  cw.world.stepFrames(framesIn(m.animDie.callbackDelay));
  engine::Transform& body = *m.transform().find("Body");
  // A death may end with the figure shrunk away instead of lying down. Its parts could then still
  // be high up, so a body below a fifth of full size passes whatever its height.
  const bool vanished = body.lossyScale().x < 0.2f;
  EXPECT_TRUE(vanished || highestPart(m.gameObject()) < 2.3f)
      << highestPartName(m.gameObject()) << " at " << highestPart(m.gameObject()) << ", size "
      << body.lossyScale().x;
}

// The kind's name becomes part of the test name, so nameOf must give unique names made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyTiming, ::testing::ValuesIn(EnemyModelAssets::KINDS),
                         [](const auto& kind) { return std::string(EnemyModelAssets::nameOf(kind.param)); });

}  // namespace
