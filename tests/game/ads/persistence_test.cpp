/*
 * Checks how long the ad manager lives and that a world has one in use. The manager comes either
 * from instance(), which creates it on first use, or from a component placed on an object, which
 * starts itself in the first frame. Both ways end on a persistent object that outlasts scene
 * changes. A second component removes itself without touching the networks. Start-up asks the
 * scripted networks for their adapters, so the request and call counts show how often it ran.
 */
#include <gtest/gtest.h>

#include "AdsTest.h"
#include "ads/AdFormat.h"
#include "ads/AdManager.h"
#include "ads/AdService.h"
#include "engine/core/SceneManager.h"

using Corvel::AdFormat;
using Corvel::AdManager;
using Corvel::AdService;

namespace {

using AdManagerLifetime = adstest::AdsTest;

// Objects already due for destruction can still be listed in the world, so they are left out of
// the count.
int managerCount(engine::World& world) {
  int count = 0;
  for (engine::GameObject* go : world.allObjects())
    if (go->getComponent<AdManager>() && !go->isDestroyRequested()) ++count;
  return count;
}

TEST_F(AdManagerLifetime, InstanceIsMadeOnceAndThenReturned) {
  AdManager& first = AdManager::instance();
  EXPECT_EQ(first.gameObject().name(), "AdManager");
  EXPECT_TRUE(first.gameObject().isPersistent());
  world.stepFrames(1);
  EXPECT_EQ(&AdManager::instance(), &first);
  EXPECT_EQ(managerCount(world), 1);
}

TEST_F(AdManagerLifetime, ALaterCopyDestroysItselfAndTouchesNoNetwork) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& first = AdManager::instance();
  // The number of requests so far is the baseline; the copy must not ask for an adapter again.
  const int asked = requests[AdService::EngineAds];

  engine::GameObject& extra = world.createObject("AnotherAdManager");
  AdManager& copy = extra.addComponent<AdManager>();
  // Start-up is called directly and then a frame is run, so the copy has both chances to set
  // itself up and must use neither.
  copy.startupInit();
  world.stepFrames(1);
  EXPECT_EQ(world.find("AnotherAdManager"), nullptr);
  EXPECT_EQ(&AdManager::instance(), &first);
  EXPECT_EQ(requests[AdService::EngineAds], asked);
  EXPECT_EQ(network->destroyCalls, 0);
  EXPECT_EQ(first.adapter(AdFormat::Rewarded), network.get());
}

TEST_F(AdManagerLifetime, SurvivesSceneChangesWithItsAdapters) {
  auto network = addNetwork(AdService::EngineAds);
  world.scenes().registerScene("Home", [](engine::World& w) { w.createObject("HomeRoot"); });
  world.scenes().registerScene("Game", [](engine::World& w) { w.createObject("GameRoot"); });
  world.scenes().loadScene("Home");
  AdManager& manager = AdManager::instance();
  world.scenes().loadScene("Game");
  world.stepFrames(1);
  ASSERT_NE(world.find("GameRoot"), nullptr);
  // The missing HomeRoot proves that the scene change really removed ordinary objects, so the
  // manager's survival means something.
  EXPECT_EQ(world.find("HomeRoot"), nullptr);
  EXPECT_EQ(&AdManager::instance(), &manager);
  EXPECT_EQ(manager.adapter(AdFormat::Interstitial), network.get());
  EXPECT_EQ(network->destroyCalls, 0);
}

TEST_F(AdManagerLifetime, AManagerPlacedInASceneStartsItselfBeforeItsFirstFrame) {
  auto network = addNetwork(AdService::Admob);
  engine::GameObject& go = world.createObject("AdManager");
  AdManager& manager = go.addComponent<AdManager>();
  // The priority has to be set before the first frame, because start-up reads it then. Digit 1
  // selects Admob, whereas a manager made by instance() serves rewarded videos from EngineAds.
  manager.rewardedPriority = 1;
  EXPECT_FALSE(manager.initialized());
  world.stepFrames(1);
  EXPECT_TRUE(manager.initialized());
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), network.get()) << "the configured priority is used";
  EXPECT_EQ(&AdManager::instance(), &manager);
  EXPECT_TRUE(go.isPersistent());
}

TEST_F(AdManagerLifetime, StartupRunsOnlyOnce) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  // instance() has already run start-up, so neither this call nor the frame may set up the adapter
  // or request its load again.
  manager.startupInit();
  world.stepFrames(1);
  EXPECT_EQ(network->initRewardedCalls, 1);
  EXPECT_EQ(network->loadRewardedCalls, 1);
}

TEST_F(AdManagerLifetime, ACopyTakesThePrioritiesButNoneOfTheState) {
  addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  manager.bannerPriority = 12;
  // The copy carries over the changed 12 and the untouched default, but it starts uninitialised
  // and without adapters, so the two managers do not share one adapter.
  AdManager copy(manager);
  EXPECT_EQ(copy.bannerPriority, 12);
  EXPECT_EQ(copy.rewardedPriority, AdManager::DEFAULT_REWARDED_PRIORITY);
  EXPECT_FALSE(copy.initialized());
  EXPECT_EQ(copy.adapter(AdFormat::Rewarded), nullptr);
}

// The worlds are made by hand here, one after the other, so the test does without the fixture's
// world.
TEST(AdManagerAcrossWorlds, ANewWorldGetsAFreshManager) {
  testsupport::LogCapture quiet;
  const AdManager* old = nullptr;
  {
    engine::World first;
    old = &AdManager::instance();
    EXPECT_NE(old, nullptr);
  }
  engine::World second;
  EXPECT_EQ(second.find("AdManager"), nullptr);
  AdManager& fresh = AdManager::instance();
  // The manager's world is compared, not its address, since a new object may land where the old
  // one stood.
  EXPECT_EQ(fresh.world(), &second);
  EXPECT_TRUE(fresh.initialized());
}

}  // namespace
