/*
 * Checks interstitial and banner ads through the manager's static calls and a scripted adapter. An
 * interstitial's finish action runs at once when nothing can be shown; otherwise it waits for the
 * network's end report and runs on the following frame. A banner request holds one action until
 * the network reports that the banner is shown. Both formats keep a loading flag that blocks a
 * second load. The automatic interstitial load depends on game time, so its tests step the world
 * by seconds instead of single frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AdsTest.h"
#include "ads/AdFormat.h"
#include "ads/AdManager.h"
#include "ads/AdService.h"
#include "ads/AdStatus.h"
#include "engine/core/Time.h"

using Corvel::AdFormat;
using Corvel::AdManager;
using Corvel::AdService;
using Corvel::AdStatus;

namespace {

using InterstitialAd = adstest::AdsTest;
using BannerAd = adstest::AdsTest;

TEST_F(InterstitialAd, WithoutAnAdapterTheActionRunsAtOnceAndTheShowTimeStays) {
  // The value 7 is a marker: a show that wrote the current time would replace it, and without an
  // adapter that must not happen.
  AdManager::lastTimeShowInterstitial = 7.0f;
  world.stepSeconds(2);
  int finished = 0;
  AdManager::showInterstitialAd([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(AdManager::lastTimeShowInterstitial, 7.0f);
  EXPECT_FALSE(AdManager::isInterstitialAdReady());
  // A show without an action must be harmless, and the extra frames must not run the earlier
  // action again.
  AdManager::showInterstitialAd(nullptr);
  world.stepFrames(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(InterstitialAd, InterstitialCallsCreateTheManagerOnItsPersistentObject) {
  ASSERT_EQ(world.find("AdManager"), nullptr);
  // Even a plain readiness question creates the manager and runs its start-up. The rewarded calls,
  // by contrast, leave the world without one.
  AdManager::isInterstitialAdReady();
  engine::GameObject* go = world.find("AdManager");
  ASSERT_NE(go, nullptr);
  EXPECT_NE(go->getComponent<AdManager>(), nullptr);
  EXPECT_TRUE(go->isPersistent());
  EXPECT_TRUE(go->getComponent<AdManager>()->initialized());
}

// A scripted adapter starts out not ready. The caller must not be left waiting then, so the action
// runs inside the call and the adapter is not asked to show anything.
TEST_F(InterstitialAd, AnAdapterThatIsNotReadyEndsTheWaitAtOnce) {
  auto network = addNetwork(AdService::EngineAds);
  int finished = 0;
  AdManager::showInterstitialAd([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(network->showInterstitialCalls, 0);
}

// A closed and a failed show end the wait in the same way. The report alone does not run the
// action; the next frame does.
TEST_F(InterstitialAd, AShownInterstitialEndsItsWaitOneFrameAfterItsEndIsReported) {
  for (AdStatus end : {AdStatus::Closed, AdStatus::ShowFailed}) {
    SCOPED_TRACE(static_cast<int>(end));
    auto network = addNetwork(AdService::EngineAds);
    network->interstitialReady = true;
    AdManager& manager = AdManager::instance();
    // Moving the clock on first makes a real show time, above 1, distinct from a value left at
    // zero.
    world.stepSeconds(1.5f);
    int finished = 0;
    AdManager::showInterstitialAd([&] { ++finished; });
    EXPECT_EQ(network->showInterstitialCalls, 1);
    EXPECT_EQ(AdManager::lastTimeShowInterstitial, static_cast<float>(engine::Time::time()));
    EXPECT_GT(AdManager::lastTimeShowInterstitial, 1.0f);
    world.stepFrames(2);
    EXPECT_EQ(finished, 0) << "the interstitial is still on screen";

    ASSERT_TRUE(network->report(AdFormat::Interstitial, end));
    EXPECT_EQ(finished, 0);
    world.stepFrames(1);
    EXPECT_EQ(finished, 1);
    // The same report again finds no action waiting, so the count stays at 1.
    ASSERT_TRUE(network->report(AdFormat::Interstitial, end));
    world.stepFrames(1);
    EXPECT_EQ(finished, 1) << "the finish action is one-shot";

    // Without the old manager, the next pass's instance() builds a new one that takes up that
    // pass's network.
    engine::destroy(manager.gameObject());
    world.stepFrames(1);
  }
}

// A second show cannot take over the screen, so its action runs inside its own call while the
// first action keeps waiting. The order is therefore 2, then 1 after the close.
TEST_F(InterstitialAd, AShowRequestedWhileOneIsOnScreenEndsAtOnceAndKeepsTheFirstWait) {
  auto network = addNetwork(AdService::EngineAds);
  network->interstitialReady = true;
  std::vector<int> finished;
  AdManager::showInterstitialAd([&] { finished.push_back(1); });
  AdManager::showInterstitialAd([&] { finished.push_back(2); });
  EXPECT_EQ(finished, (std::vector<int>{2}));
  EXPECT_EQ(network->showInterstitialCalls, 1);
  ASSERT_TRUE(network->report(AdFormat::Interstitial, AdStatus::Closed));
  world.stepFrames(1);
  EXPECT_EQ(finished, (std::vector<int>{2, 1}));
  AdManager::showInterstitialAd([&] { finished.push_back(3); });
  EXPECT_EQ(network->showInterstitialCalls, 2) << "once the first has ended a new one may show";
}

// Two requests in a row make one adapter call. The success report clears the loading flag inside
// the report itself, so a third request goes through without a stepped frame.
TEST_F(InterstitialAd, OnlyOneLoadRunsAtATimeAndASuccessFreesTheLoaderAtOnce) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  AdManager::loadInterstitialAd();
  AdManager::loadInterstitialAd();
  EXPECT_EQ(network->loadInterstitialCalls, 1);
  EXPECT_TRUE(manager.isLoadingInterstitial());
  ASSERT_TRUE(network->report(AdFormat::Interstitial, AdStatus::LoadSucceeded));
  EXPECT_FALSE(manager.isLoadingInterstitial()) << "no frame has to pass";
  AdManager::loadInterstitialAd();
  EXPECT_EQ(network->loadInterstitialCalls, 2);
}

TEST_F(InterstitialAd, ReadinessIsTheAdaptersAnswer) {
  auto network = addNetwork(AdService::EngineAds);
  EXPECT_FALSE(AdManager::isInterstitialAdReady());
  // The adapter's answer changes between two calls with no report or frame, which shows that
  // readiness is asked for each time and not stored.
  network->interstitialReady = true;
  EXPECT_TRUE(AdManager::isInterstitialAdReady());
}

// The delay runs once from start-up and again from each close. Each wait is checked half a second
// before and half a second after it should end, so a load that comes early or late is caught.
TEST_F(InterstitialAd, LoadsByItselfTwentySecondsAfterStartAndAfterEachClose) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  world.stepSeconds(AdManager::AUTO_INTERSTITIAL_LOAD_DELAY - 0.5f);
  EXPECT_EQ(network->loadInterstitialCalls, 0);
  world.stepSeconds(1.0f);
  EXPECT_EQ(network->loadInterstitialCalls, 1);
  ASSERT_TRUE(network->report(AdFormat::Interstitial, AdStatus::LoadSucceeded));
  // No close has happened since the load, so waiting out the delay again, with ten seconds more,
  // must not bring a second one.
  world.stepSeconds(AdManager::AUTO_INTERSTITIAL_LOAD_DELAY + 10);
  EXPECT_EQ(network->loadInterstitialCalls, 1) << "it loads once, not on a timer";

  network->interstitialReady = true;
  AdManager::showInterstitialAd(nullptr);
  // The adapter has to stop being ready once its ad is used, because the automatic load skips when
  // an interstitial is ready.
  network->interstitialReady = false;
  ASSERT_TRUE(network->report(AdFormat::Interstitial, AdStatus::Closed));
  world.stepSeconds(AdManager::AUTO_INTERSTITIAL_LOAD_DELAY - 0.5f);
  EXPECT_EQ(network->loadInterstitialCalls, 1);
  world.stepSeconds(1.0f);
  EXPECT_EQ(network->loadInterstitialCalls, 2);
  EXPECT_TRUE(manager.isLoadingInterstitial());
}

TEST_F(InterstitialAd, TheAutomaticLoadSkipsWhenAnInterstitialIsReadyOrLoading) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "ready" : "loading");
    auto network = addNetwork(AdService::EngineAds);
    network->interstitialReady = ready;
    AdManager& manager = AdManager::instance();
    if (!ready) AdManager::loadInterstitialAd();
    // The count is 0 in the ready pass and 1 in the loading pass, where the explicit request was
    // made. In both it must stay the same once the delay is over.
    const int loads = network->loadInterstitialCalls;
    world.stepSeconds(AdManager::AUTO_INTERSTITIAL_LOAD_DELAY + 1);
    EXPECT_EQ(network->loadInterstitialCalls, loads);
    engine::destroy(manager.gameObject());
    world.stepFrames(1);
  }
}

// With no adapter a request is dropped: its action does not run in later frames, and the loading
// flag stays off instead of waiting for a report that cannot come.
TEST_F(BannerAd, WithoutAnAdapterABannerNeverLoadsOrShows) {
  bool shown = false;
  AdManager::loadAndShowBannerAd([&] { shown = true; });
  AdManager::displayBanner();
  AdManager::hideBanner();
  world.stepFrames(3);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(AdManager::isBannerAdLoaded());
  EXPECT_FALSE(AdManager::instance().isLoadingBanner());
}

// The second request neither reaches the adapter nor replaces the waiting action, so 1 runs and 2
// is lost.
TEST_F(BannerAd, ASecondRequestWhileLoadingIsIgnoredAndTheFirstActionKept) {
  auto network = addNetwork(AdService::EngineAds);
  std::vector<int> shown;
  AdManager::loadAndShowBannerAd([&] { shown.push_back(1); });
  AdManager::loadAndShowBannerAd([&] { shown.push_back(2); });
  EXPECT_EQ(network->loadAndShowBannerCalls, 1);
  ASSERT_TRUE(network->report(AdFormat::Banner, AdStatus::ShowSucceeded));
  world.stepFrames(1);
  EXPECT_EQ(shown, (std::vector<int>{1}));
  EXPECT_TRUE(AdManager::isBannerAdLoaded());
  EXPECT_FALSE(AdManager::instance().isLoadingBanner());
}

TEST_F(BannerAd, DisplayAndHideReachTheAdapterOnlyOnceABannerIsLoaded) {
  auto network = addNetwork(AdService::EngineAds);
  // The manager and its adapter exist before the calls, so the zero counts below come from the
  // banner not being loaded, not from a missing adapter.
  AdManager::instance();
  AdManager::displayBanner();
  AdManager::hideBanner();
  EXPECT_EQ(network->displayBannerCalls, 0);
  EXPECT_EQ(network->hideBannerCalls, 0);

  // A request without an action still has to mark the banner as loaded when its success is
  // reported.
  AdManager::loadAndShowBannerAd(nullptr);
  ASSERT_TRUE(network->report(AdFormat::Banner, AdStatus::ShowSucceeded));
  world.stepFrames(1);
  AdManager::hideBanner();
  AdManager::displayBanner();
  EXPECT_EQ(network->hideBannerCalls, 1);
  EXPECT_EQ(network->displayBannerCalls, 1);
}

// None of these four reports may end the request, run its action or move the format to another
// service. The banner goes on loading, and two frames give a delayed effect time to show itself.
TEST_F(BannerAd, ReportsOutsideTheBannersTableAreIgnored) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  bool shown = false;
  AdManager::loadAndShowBannerAd([&] { shown = true; });
  for (AdStatus status :
       {AdStatus::LoadSucceeded, AdStatus::ShowFailed, AdStatus::Closed, AdStatus::Rewarded})
    ASSERT_TRUE(network->report(AdFormat::Banner, status));
  world.stepFrames(2);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(AdManager::isBannerAdLoaded());
  EXPECT_TRUE(manager.isLoadingBanner());
  EXPECT_EQ(manager.adapter(AdFormat::Banner), network.get());
}

}  // namespace
