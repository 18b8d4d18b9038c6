// The hero model: weapon objects, the idle styles, the timing of attack callbacks and sounds, the
// bow's arrow, and the h1 model template.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cast/heroes/Arrow.h"
#include "cast/heroes/HeroModel.h"
#include "cast/heroes/HeroModel2IdleStyle.h"
#include "cast/heroes/HeroModelAssets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "shell/assets/ResourceLoader.h"
#include "support/SoundWorld.h"
#include "support/TestPaths.h"

namespace {

using soundtest::playing;
using soundtest::tone;

// Puts models together by hand from bare objects, with no asset files, so the delays the tests
// count in frames are the ones set here.
class HeroModelTest : public ::testing::Test {
 protected:
  HeroModelTest() {
    arrowTemplate = engine::GameObject::createDetached("Arrow");
    // The template lives outside the world and serves only to be copied. Its uneven offset lets a
    // test see that a copy keeps its place relative to the holder.
    arrowTemplate->transform().setLocalPosition({0.5f, 0.25f, 1});
    arrowTemplate->addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f, 3});
    arrowTemplate->addComponent<Arrow>();
  }

  /// A model with two sword objects, one bow object and an arrow holder on the bow.
  template <class Model = HeroModel>
  Model& makeModel() {
    engine::GameObject& root = world.createObject("Model");
    // The fixture's pointers follow the model made last; a second call in the same test would lose
    // the objects of the first.
    sword1 = &root.createChild("Sword");
    sword2 = &root.createChild("Scabbard");
    bow = &root.createChild("Bow");
    holder = &bow->createChild("ArrowHolder").transform();
    holder->setLocalPosition({0, 2, 0});
    auto& model = root.addComponent<Model>();
    model.weaponSword = {sword1, sword2};
    model.weaponBow = {bow};
    model.arrowHolderOnBow.reset(holder);
    model.prefabArrow.reset(arrowTemplate->getComponent<Arrow>());
    // Each entry gives the state's name, its speed and the delay in seconds before the callback.
    // At 60 frames a second the sword's 0.4 s is 24 frames, the bow's 0.35 s is 21 and the death's
    // 1 s is 60; the frame counts in the tests rest on these.
    model.animIdle = {"Idle", 1, 0};
    model.animAttackSword = {"AttackSword", 1.5f, 0.4f};
    model.animAttackBow = {"AttackBow", 1, 0.35f};
    model.animDie = {"Die", 0.8f, 1.0f};
    return model;
  }

  // Declared ahead of the reference below, which is bound to its world, and of the arrow template,
  // which is therefore destroyed before the world is.
  soundtest::SoundWorld sw;
  engine::World& world = sw.world;
  std::unique_ptr<engine::GameObject> arrowTemplate;
  engine::GameObject* sword1 = nullptr;
  engine::GameObject* sword2 = nullptr;
  engine::GameObject* bow = nullptr;
  engine::Transform* holder = nullptr;
};

TEST_F(HeroModelTest, UsingAWeaponShowsItsObjectsOnlyAndPlaysTheIdle) {
  HeroModel& model = makeModel();
  struct Case {
    WeaponType weapon;
    bool swordShown;
    bool bowShown;
  };
  // The bow comes first so that the sword objects are seen both to go and to come back. In the
  // second case "Idle" is already playing, yet the count must still rise by one: changing weapon
  // starts the idle again.
  for (const Case& c : {Case{WeaponType::Bow, false, true}, Case{WeaponType::Sword, true, false}}) {
    const int before = model.playCount();
    model.useWeapon(c.weapon);
    EXPECT_EQ(sword1->activeSelf(), c.swordShown);
    EXPECT_EQ(sword2->activeSelf(), c.swordShown);
    EXPECT_EQ(bow->activeSelf(), c.bowShown);
    EXPECT_EQ(model.shownWeapon(), c.weapon);
    EXPECT_EQ(model.playingState(), "Idle");
    EXPECT_EQ(model.playCount(), before + 1);
  }
}

// The speeds differ as well as the names, which shows that the whole entry is exchanged and not
// just the state.
TEST_F(HeroModelTest, TheTwoIdleStyleModelHasItsOwnIdleForTheBow) {
  auto& model = makeModel<HeroModel2IdleStyle>();
  model.animIdleWithBow = {"IdleBow", 0.5f, 0};
  model.useWeapon(WeaponType::Bow);
  EXPECT_EQ(model.playingState(), "IdleBow");
  EXPECT_FLOAT_EQ(model.playingSpeed(), 0.5f);
  model.useWeapon(WeaponType::Sword);
  EXPECT_EQ(model.playingState(), "Idle");
  EXPECT_FLOAT_EQ(model.playingSpeed(), 1.0f);
}

TEST_F(HeroModelTest, ASwordBlowLandsAtTheCallbackDelayWhateverTheSoundDelay) {
  for (float soundDelay : {0.0f, 0.1f, 0.9f}) {
    // Each sound delay gets a fresh world, so the frames are counted from zero every time and the
    // fixture's own world stays unused.
    soundtest::SoundWorld local;
    engine::GameObject& root = local.world.createObject("Model");
    auto& model = root.addComponent<HeroModel>();
    model.animAttackSword = {"AttackSword", 1.5f, 0.4f};
    model.attackMeleeSound = {tone("swing"), soundDelay};
    int hits = 0;
    model.playAnimationAttackSword([&] { ++hits; });
    EXPECT_EQ(model.playingState(), "AttackSword");
    EXPECT_FLOAT_EQ(model.playingSpeed(), 1.5f);
    // A sword blow leaves -1 as the start time, whereas a bow shot records 0, the beginning of its
    // animation.
    EXPECT_FLOAT_EQ(model.playingNormalizedTime(), -1.0f);
    // The blow is due at 0.4 s, or frame 24. Checking at frames 23 and 25 leaves one frame of room
    // on either side.
    local.world.stepFrames(23);  // 0.383 s
    EXPECT_EQ(hits, 0) << "sound delay " << soundDelay;
    local.world.stepFrames(2);  // 0.417 s
    EXPECT_EQ(hits, 1) << "sound delay " << soundDelay;
    // Runs on to 85 frames, about 1.42 s, which is past the longest sound delay of 0.9 s, so a
    // blow tied to the sound would be counted a second time.
    local.world.stepFrames(60);
    EXPECT_EQ(hits, 1) << "sound delay " << soundDelay;
  }
}

// The swing is asked for first but is due at 0.5 s, so the death, which has no delay, takes the
// first source. The swing is still heard on the second one by frame 32, so starting the death does
// not cancel a sound that is waiting.
TEST_F(HeroModelTest, AttackAndDeathSoundsPlayAfterTheirOwnDelays) {
  SoundManager& service = soundtest::makeService(world, 2);
  HeroModel& model = makeModel();
  model.attackMeleeSound = {tone("swing"), 0.5f};
  model.deadSound = {tone("death"), 0.0f};
  model.playAnimationAttackSword(nullptr);
  model.playAnimationDie(nullptr);
  EXPECT_EQ(model.playingState(), "Die");
  world.stepFrames(2);
  EXPECT_EQ(playing(*service.soundSources[0]), std::vector<std::string>{"death"});
  world.stepFrames(30);
  EXPECT_EQ(playing(*service.soundSources[1]), std::vector<std::string>{"swing"});
}

TEST_F(HeroModelTest, CallbacksAndSoundsDieWithTheModel) {
  SoundManager& service = soundtest::makeService(world, 1);
  HeroModel& model = makeModel();
  model.attackMeleeSound = {tone("swing"), 0.2f};
  int hits = 0;
  model.playAnimationAttackSword([&] { ++hits; });
  // Five frames are 0.083 s, ahead of both the sound at 0.2 s and the blow at 0.4 s. Switching the
  // object off has to drop both, and the 60 frames that follow run well past the two moments.
  world.stepFrames(5);
  model.gameObject().setActive(false);
  world.stepFrames(60);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(playing(*service.soundSources[0]).empty());
}

TEST_F(HeroModelTest, TheDeathCallsBackAfterItsDelay) {
  HeroModel& model = makeModel();
  int done = 0;
  model.playAnimationDie([&] { ++done; });
  // The delay of 1 s ends on frame 60; the checks stand one frame before it and one after.
  world.stepFrames(59);
  EXPECT_EQ(done, 0);
  world.stepFrames(2);
  EXPECT_EQ(done, 1);
}

TEST_F(HeroModelTest, AnArrowRestsOnTheBowUntilTheBowCallbackLaunchesIt) {
  HeroModel& model = makeModel();
  engine::GameObject& enemy = world.createObject("Enemy");
  int hits = 0;
  model.shootArrowToEnemy(
      enemy, {1, 0, 0}, [&] { ++hits; }, nullptr);

  Arrow* arrow = model.arrowOnBow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->transform().parent(), holder);
  // The arrow keeps the template's local offset under the holder, and has no target as long as it
  // rests there.
  EXPECT_EQ(arrow->transform().localPosition(), engine::Vec3(0.5f, 0.25f, 1));
  EXPECT_EQ(arrow->enemy.get(), nullptr);

  world.stepFrames(20);  // 0.33 s: still drawing
  EXPECT_EQ(arrow->transform().parent(), holder);
  world.stepFrames(2);  // 0.37 s: let go
  // At launch the model forgets the arrow, so the pointer taken earlier is now the way to reach
  // it. The arrow leaves the bow's tree and receives its target and the hit callback together.
  EXPECT_EQ(model.arrowOnBow(), nullptr);
  EXPECT_EQ(arrow->transform().parent(), nullptr);
  EXPECT_EQ(arrow->enemy.get(), &enemy);
  EXPECT_TRUE(static_cast<bool>(arrow->onHitEnemy));
  // Letting go is not yet a hit: with a projectile, the callback waits for the arrow to strike.
  EXPECT_EQ(hits, 0);
}

TEST_F(HeroModelTest, EveryBowShotRestartsTheBowAnimationFromItsBeginning) {
  HeroModel& model = makeModel();
  engine::GameObject& enemy = world.createObject("Enemy");
  model.shootArrowToEnemy(enemy, {0, 0, 1}, nullptr, nullptr);
  const int first = model.playCount();
  world.stepFrames(10);
  // The second shot comes after 10 frames, before the first would have let go at frame 21. It must
  // begin the same state again from time 0, with exactly one more play call.
  model.shootArrowToEnemy(enemy, {0, 0, 1}, nullptr, nullptr);
  EXPECT_EQ(model.playingState(), "AttackBow");
  EXPECT_FLOAT_EQ(model.playingNormalizedTime(), 0.0f);
  EXPECT_EQ(model.playCount(), first + 1);
}

TEST_F(HeroModelTest, AShotWithoutProjectileCountsAsAHitAtTheLaunch) {
  HeroModel& model = makeModel();
  // With no template there is no arrow that could strike, so the model itself calls back when the
  // bow's delay of 0.35 s is over. Without that, whoever waits for the hit would wait for ever.
  model.prefabArrow.reset();
  engine::GameObject& enemy = world.createObject("Enemy");
  int hits = 0;
  model.shootArrowToEnemy(
      enemy, {0, 0, 1}, [&] { ++hits; }, nullptr);
  world.stepFrames(20);
  EXPECT_EQ(hits, 0);
  world.stepFrames(2);
  EXPECT_EQ(hits, 1);
}

TEST_F(HeroModelTest, TheFirstHeroHasAModelTemplateWithBothWeaponsAndAnArrow) {
  world.resources().setAssetRoot(testsupport::assetDir());
  HeroModelAssets::registerWith(world.resources());
  const engine::GameObject* prefab = ResourceLoader::getPrefabHeroModel("h1");
  ASSERT_NE(prefab, nullptr);
  const auto* model = prefab->getComponent<HeroModel2IdleStyle>();
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->weaponSword.size(), 1u);
  ASSERT_EQ(model->weaponBow.size(), 1u);
  ASSERT_NE(model->prefabArrow.get(), nullptr);
  EXPECT_NE(model->prefabArrow->gameObject().getComponent<engine::Collider>(), nullptr);
  ASSERT_NE(model->arrowHolderOnBow.get(), nullptr);
  // The holder sits inside the bow object, so an arrow resting on it is shown and hidden together
  // with the bow.
  EXPECT_TRUE(model->arrowHolderOnBow->isChildOf(model->weaponBow[0]->transform()));
  for (const AnimationInfo* anim : {&model->animIdle, &model->animIdleWithBow, &model->animAttackSword,
                                    &model->animAttackBow, &model->animDie})
    EXPECT_FALSE(anim->name.empty());
  EXPECT_FLOAT_EQ(model->animAttackSword.callbackDelay, HeroModelAssets::H1_SWORD_HIT_DELAY);
  EXPECT_FLOAT_EQ(model->animAttackBow.callbackDelay, HeroModelAssets::H1_BOW_RELEASE_DELAY);
  for (const ActionSound* sound : {&model->attackMeleeSound, &model->attackRangedSound, &model->deadSound})
    EXPECT_NE(sound->clip, nullptr);

  // An instance points at its own weapon objects, and still at the shared arrow template.
  engine::GameObject& copy = world.instantiate(*prefab);
  auto* live = copy.getComponent<HeroModel2IdleStyle>();
  ASSERT_NE(live, nullptr);
  // Copying redirects links that lead into the copied tree, such as the weapon objects, to the
  // copy's own parts. The arrow template lies outside that tree, so its link stays the same.
  EXPECT_TRUE(live->weaponSword[0]->transform().isChildOf(copy.transform()));
  EXPECT_EQ(live->prefabArrow.get(), model->prefabArrow.get());
  live->useWeapon(WeaponType::Bow);
  EXPECT_FALSE(live->weaponSword[0]->activeSelf());
  EXPECT_TRUE(live->weaponBow[0]->activeSelf());
  EXPECT_EQ(live->playingState(), model->animIdleWithBow.name);
}

// Works on a copy of the real h1 template with its animator, where the fixture above has neither,
// so these tests look at the states and poses that are actually reached.
class HeroModelH1Test : public ::testing::Test {
 protected:
  HeroModelH1Test() {
    sw.world.resources().setAssetRoot(testsupport::assetDir());
    HeroModelAssets::registerWith(sw.world.resources());
    model =
        sw.world.instantiate(*ResourceLoader::getPrefabHeroModel("h1")).getComponent<HeroModel2IdleStyle>();
  }
  engine::Animator& animator() const { return *model->animator; }
  // Follows the result of find() directly, so the path has to exist; the first test below checks
  // those in use.
  engine::Transform& part(const char* path) const { return *model->transform().find(path); }

  soundtest::SoundWorld sw;
  HeroModel2IdleStyle* model = nullptr;
};

// The model picks animations by name, so a state renamed in the animator needs the same change in
// the model's entry.
TEST_F(HeroModelH1Test, EveryAnimationOfTheModelIsAStateOfItsAnimator) {
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->animator.get(), nullptr);
  EXPECT_EQ(&model->animator->gameObject(), &model->gameObject())
      << "the animator of the copy, not the template's";
  for (const AnimationInfo* anim : {&model->animIdle, &model->animIdleWithBow, &model->animAttackSword,
                                    &model->animAttackBow, &model->animDie})
    EXPECT_TRUE(animator().hasState(anim->name)) << anim->name;
  for (const char* path : {"Body", "Body/RightArm", "Body/LeftArm"})
    EXPECT_NE(model->transform().find(path), nullptr);
}

TEST_F(HeroModelH1Test, TheModelDrivesItsAnimatorAndAnAttackReturnsToTheIdleOfItsWeapon) {
  model->useWeapon(WeaponType::Bow);
  // The state is read without running a frame: a play call takes effect in the animator at once.
  EXPECT_EQ(animator().currentState(), "IdleBow");
  engine::GameObject& enemy = sw.world.createObject("Enemy");
  model->shootArrowToEnemy(enemy, {0, 0, 1}, nullptr, nullptr);
  EXPECT_EQ(animator().currentState(), "AttackBow");
  // Ninety frames are 1.5 s, enough for the attack to run out. Nothing asks for the idle again, so
  // the return, and the choice of the idle that suits the weapon, come from the model and its
  // animator.
  sw.world.stepFrames(90);
  EXPECT_EQ(animator().currentState(), "IdleBow");

  model->useWeapon(WeaponType::Sword);
  EXPECT_EQ(animator().currentState(), "Idle");
  model->playAnimationAttackSword(nullptr);
  EXPECT_EQ(animator().currentState(), "AttackSword");
  sw.world.stepFrames(90);
  EXPECT_EQ(animator().currentState(), "Idle");
}

TEST_F(HeroModelH1Test, ASecondBowShotStartsTheBowAnimationOverInTheAnimator) {
  engine::GameObject& enemy = sw.world.createObject("Enemy");
  model->useWeapon(WeaponType::Bow);
  model->shootArrowToEnemy(enemy, {0, 0, 1}, nullptr, nullptr);
  sw.world.stepFrames(12);
  // Twelve frames are 0.2 s. Making sure that time has moved on first gives the 0 below its
  // meaning: it was reset, and had not simply stood still.
  ASSERT_GT(animator().stateTime(), 0.15f);
  model->shootArrowToEnemy(enemy, {0, 0, 1}, nullptr, nullptr);
  EXPECT_FLOAT_EQ(animator().stateTime(), 0.0f);
  EXPECT_EQ(animator().currentState(), "AttackBow");
}

TEST_F(HeroModelH1Test, TheSwingRaisesTheSwordArmAndTheDeathLaysTheBodyDown) {
  // The resting pose is taken before the swing, so the angle below is the turn made by the
  // animation alone.
  const engine::Quat rest = part("Body/RightArm").localRotation();
  model->playAnimationAttackSword(nullptr);
  sw.world.stepFrames(10);  // half way up
  EXPECT_GT(engine::angleBetween(rest, part("Body/RightArm").localRotation()), 60.0f);

  // The death begins while the swing is still under way and has to take over from it.
  model->playAnimationDie(nullptr);
  sw.world.stepFrames(60);
  // Follows the body's own up direction. Standing, it is (0, 1, 0); tipped back a quarter turn it
  // is (0, 0, -1). A y below 0.1 needs a tilt of more than 84 degrees, and the sign of z tells the
  // back from the face.
  const engine::Vec3 up = part("Body").rotation() * engine::Vec3(0, 1, 0);
  EXPECT_LT(up.y, 0.1f) << "the body lies flat";
  EXPECT_LT(up.z, -0.9f) << "on its back";
}

}  // namespace
