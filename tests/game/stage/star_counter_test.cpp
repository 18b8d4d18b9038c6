// Star rows: lazily created, icons reused, laid out around the container, following their owner and
// hiding or going with it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "stage/ObjectStarCounter.h"
#include "stage/StagePrefabs.h"
#include "stage/StaredObject.h"
#include "stage/Weapon.h"
#include "stage_ui/GameScene.h"

namespace {

// Exercises the row of stars that belongs to a StaredObject, from its creation by the first
// setStars to its removal with the owner. Each test works in a bare world with the star prefabs
// registered, without a board or a GameManager. Owners are made at a known position with an offset
// of 7 up, so a row's place can be worked out by hand, and the icons are read back through their
// local x. Two parameterized suites build on the same fixture: one checks the spacing for single
// counts, the other takes one owner through a sequence of counts.
class StarRowTest : public ::testing::Test {
 protected:
  // The world is declared further down but is already built when this body runs, since members are
  // constructed before it.
  StarRowTest() { StagePrefabs::registerWith(world.resources()); }

  StaredObject& makeOwner(const char* name, engine::Vec3 at = {}) {
    engine::GameObject& go = world.createObject(name);
    go.transform().setPosition(at);
    auto& owner = go.addComponent<StaredObject>();
    owner.starOffset = {0, 7, 0};
    return owner;
  }

  // Tests each icon's own active flag, not whether it can be seen. Icons inside a hidden container
  // are therefore still listed, which the four-star layout case relies on because the row is
  // compact by then.
  static std::vector<float> activeXs(const ObjectStarCounter& row) {
    std::vector<float> xs;
    for (const auto& icon : row.listStars)
      if (icon && icon->gameObject().activeSelf()) xs.push_back(icon->localPosition().x);
    return xs;
  }

  engine::World world;
};

TEST_F(StarRowTest, FirstSetStarsCreatesANamedTopLevelRowAboveTheObject) {
  StaredObject& goblin = makeOwner("Goblin", {10, 0, 5});
  EXPECT_FALSE(goblin.starCounter);
  // Even a count of zero creates the row; it just shows no icons. Its position is the owner's plus
  // the offset: {10, 0, 5} and {0, 7, 0} give {10, 7, 5}.
  goblin.setStars(0);
  ASSERT_TRUE(goblin.starCounter);
  engine::GameObject& row = goblin.starCounter->gameObject();
  EXPECT_EQ(row.name(), "Goblin StarCounter");
  EXPECT_EQ(row.transform().parent(), nullptr);
  EXPECT_TRUE(engine::nearlyEqual(row.transform().position(), {10, 7, 5}));
  EXPECT_EQ(goblin.starCounter->visibleStars(), 0);
}

struct LayoutCase {
  int stars;
  std::vector<float> xs;
};

class StarLayoutTest : public StarRowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StarLayoutTest, IconsAreCentredOnTheContainerAGapApart) {
  StaredObject& owner = makeOwner("Owner");
  owner.setStars(GetParam().stars);
  const std::vector<float> xs = activeXs(*owner.starCounter);
  ASSERT_EQ(xs.size(), GetParam().xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], GetParam().xs[i], 1e-5f) << "icon " << i;
}

// Neighbours are 1.4 apart and icon i of n sits at (i - (n - 1) / 2) * 1.4, so the first of four
// is at -1.5 * 1.4 = -2.1. Zero and negative counts leave no active icon.
INSTANTIATE_TEST_SUITE_P(Counts, StarLayoutTest,
                         ::testing::Values(LayoutCase{1, {0}}, LayoutCase{2, {-0.7f, 0.7f}},
                                           LayoutCase{3, {-1.4f, 0, 1.4f}},
                                           LayoutCase{4, {-2.1f, -0.7f, 0.7f, 2.1f}}, LayoutCase{0, {}},
                                           LayoutCase{-3, {}}));

TEST_F(StarRowTest, ALowerCountReusesIconsAndOnlyDeactivatesTheRest) {
  StaredObject& owner = makeOwner("Owner");
  owner.setStars(5);
  ObjectStarCounter& row = *owner.starCounter;
  // The address is kept to show that the same icon is used again, not an equal one built in its
  // place.
  const engine::Transform* first = row.listStars.at(0).get();
  owner.setStars(2);
  EXPECT_EQ(row.listStars.size(), 5u);
  EXPECT_EQ(row.listStars.at(0).get(), first);
  const std::vector<float> xs = activeXs(row);
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NEAR(xs[0], -0.7f, 1e-5f);
  EXPECT_NEAR(xs[1], 0.7f, 1e-5f);
  owner.setStars(4);
  EXPECT_EQ(row.listStars.size(), 5u) << "no new icon while the row holds enough";
  EXPECT_EQ(row.visibleStars(), 4);
}

TEST_F(StarRowTest, RowFollowsThePositionButNotTheRotation) {
  StaredObject& owner = makeOwner("Owner");
  owner.setStars(1);
  owner.transform().setPosition({5, 0, -5});
  owner.transform().setEulerAngles({0, 90, 0});
  // The row catches up when a frame is stepped, not when the owner's transform is set.
  world.stepFrames(1);
  const engine::Transform& row = owner.starCounter->transform();
  EXPECT_TRUE(engine::nearlyEqual(row.position(), {5, 7, -5}));
  EXPECT_TRUE(engine::sameRotation(row.rotation(), engine::Quat::identity()));
}

TEST_F(StarRowTest, DeactivatingTheOwnerHidesTheRowForGood) {
  StaredObject& owner = makeOwner("Owner");
  owner.setStars(3);
  engine::GameObject& row = owner.starCounter->gameObject();
  owner.gameObject().setActive(false);
  EXPECT_FALSE(row.activeSelf());
  // Reactivating the owner does not bring the row back, not even after a frame.
  owner.gameObject().setActive(true);
  world.stepFrames(1);
  EXPECT_FALSE(row.activeSelf());
}

TEST_F(StarRowTest, HideStarHidesTheRow) {
  StaredObject& owner = makeOwner("Owner");
  owner.setStars(2);
  owner.hideStar();
  EXPECT_FALSE(owner.starCounter->gameObject().activeSelf());
}

TEST_F(StarRowTest, DestroyingAWeaponPickupDestroysItsRow) {
  engine::GameObject& go = world.createObject("Weapon W");
  // The object is inactive while the component is added and filled in, so the row made on
  // activation already gets the 4 stars and the offset.
  go.setActive(false);
  auto& weapon = go.addComponent<Weapon>();
  weapon.stars = 4;
  weapon.starOffset = {0, 4, 0};
  go.setActive(true);
  ASSERT_TRUE(weapon.starCounter) << "a pickup shows its stars as soon as it exists";
  EXPECT_EQ(weapon.starCounter->visibleStars(), 4);
  // A handle turns false once its object is gone, whereas a plain reference could not be checked
  // after the destroy.
  engine::Handle<engine::GameObject> row(&weapon.starCounter->gameObject());
  world.destroy(go);
  world.stepFrames(1);
  EXPECT_FALSE(row);
}

TEST_F(StarRowTest, CollectEffectAppearsAtTheContainer) {
  // The prefab holder has to exist before the effect is asked for.
  GameScene::createPrefabHolder(world);
  StaredObject& owner = makeOwner("Owner", {3, 0, 3});
  owner.setStars(1);
  owner.showCollectStarFx();
  engine::GameObject* fx = world.find("FxCollectStar");
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(engine::nearlyEqual(fx->transform().position(), {3, 7, 3}));
}

}  // namespace

namespace {

struct FormCase {
  int stars;
  bool compact;
};

class StarFormTest : public StarRowTest, public ::testing::WithParamInterface<std::vector<FormCase>> {};

// A row switches between its icons and its compact form as the count crosses the threshold, in
// either direction, and the icons are counted the same in both forms.
TEST_P(StarFormTest, FromFourStarsTheRowShowsOneStarAndTheCount) {
  StaredObject& owner = makeOwner("Owner");
  for (const FormCase& c : GetParam()) {
    SCOPED_TRACE(c.stars);
    // The same owner goes through the whole list, so each count is applied to the row as the
    // previous one left it.
    owner.setStars(c.stars);
    const ObjectStarCounter& row = *owner.starCounter;
    // Checked in both forms: the compact part exists while the icons show and is only inactive
    // then.
    ASSERT_TRUE(row.compactRow);
    EXPECT_EQ(row.isCompact(), c.compact);
    EXPECT_EQ(row.compactRow->activeSelf(), c.compact);
    EXPECT_EQ(row.starContainer->gameObject().activeSelf(), !c.compact) << "the icons show in the other form";
    EXPECT_EQ(row.visibleStars(), std::max(c.stars, 0));
    if (c.compact) {
      // The label is a multiplication sign followed by the count, so 12 stars read as ×12.
      EXPECT_EQ(row.compactCount->text, "\u00d7" + std::to_string(c.stars));
    }
  }
}

// The first list crosses the threshold upward from 3 to 4 and downward from 9 to 2. The second
// starts compact at 12, drops to an empty row and becomes compact again at 5.
INSTANTIATE_TEST_SUITE_P(
    Counts, StarFormTest,
    ::testing::Values(std::vector<FormCase>{{3, false}, {4, true}, {9, true}, {2, false}},
                      std::vector<FormCase>{{12, true}, {0, false}, {5, true}}));

}  // namespace
