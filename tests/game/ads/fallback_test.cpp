/*
 * Checks what an ad format does when its network reports a failed load. A format's priority is
 * read as decimal digits from the right, one service to a digit, and its factor marks the digit in
 * use. A LoadFailed report takes effect on the next stepped frame: the format lets go of its
 * adapter and takes the next service, or none. The old adapter is destroyed once no other format
 * uses it. So the tests place a manager, report through a scripted adapter, step a frame and then
 * look at the manager and the call counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdsTest.h"
#include "ads/AdFormat.h"
#include "ads/AdManager.h"
#include "ads/AdService.h"
#include "ads/AdStatus.h"

using Corvel::AdFormat;
using Corvel::AdManager;
using Corvel::AdService;
using Corvel::AdStatus;

namespace {

using AdFallback = adstest::AdsTest;

std::string formatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::Banner:
      return "banner";
  }
  return "?";
}

// The number of loads `format` has asked of `adapter`.
int loadsFor(const adstest::ScriptedAdapter& adapter, AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return adapter.loadInterstitialCalls;
    case AdFormat::Rewarded:
      return adapter.loadRewardedCalls;
    case AdFormat::Banner:
      return adapter.loadAndShowBannerCalls;
  }
  // No call count can equal -1, so a format without a case here fails the comparison.
  return -1;
}

TEST_F(AdFallback, NoFillMovesEachFormatToItsNextServiceAndThenToNone) {
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
    SCOPED_TRACE(formatName(format));
    auto admob = addNetwork(AdService::Admob);
    auto engineAds = addNetwork(AdService::EngineAds);
    // The format under test gets 21 and the other two get 0, so it is the sole user of both
    // adapters. Factor 1 picks digit 1, Admob; factor 10 picks digit 2, EngineAds; factor 100
    // finds no digit left.
    AdManager& manager =
        placeManager(format == AdFormat::Interstitial ? 21 : 0, format == AdFormat::Rewarded ? 21 : 0,
                     format == AdFormat::Banner ? 21 : 0);
    ASSERT_EQ(manager.adapter(format), admob.get());
    ASSERT_EQ(manager.serviceName(format), "Admob");
    // The rewarded format needs no line here, because start-up asks for its first load by itself.
    if (format == AdFormat::Interstitial) AdManager::loadInterstitialAd();
    if (format == AdFormat::Banner) AdManager::loadAndShowBannerAd(nullptr);

    ASSERT_TRUE(admob->report(format, AdStatus::LoadFailed));
    EXPECT_EQ(manager.adapter(format), admob.get()) << "the fallback waits a frame";
    world.stepFrames(1);
    EXPECT_EQ(manager.adapter(format), engineAds.get());
    EXPECT_EQ(manager.serviceName(format), "EngineAds");
    EXPECT_EQ(manager.factor(format), 10);
    EXPECT_EQ(admob->destroyCalls, 1) << "no other format used it";
    // Interstitials and rewarded videos ask the new network for a load; a banner waits for a request.
    EXPECT_EQ(loadsFor(*engineAds, format), format == AdFormat::Banner ? 0 : 1);

    // EngineAds was the last digit of 21, so a second failure leaves an empty service name and
    // factor 100.
    ASSERT_TRUE(engineAds->report(format, AdStatus::LoadFailed));
    world.stepFrames(1);
    EXPECT_EQ(manager.adapter(format), nullptr);
    EXPECT_EQ(manager.serviceName(format), "");
    EXPECT_EQ(manager.factor(format), 100);
    EXPECT_EQ(engineAds->destroyCalls, 1);

    // Each pass needs its own manager and networks, or the call counts of one format would run
    // into the next. The stepped frame lets the destruction finish first.
    engine::destroy(manager.gameObject());
    world.stepFrames(1);
    networks.clear();
  }
}

// Both formats have priority 2 and so hold the same EngineAds adapter. When interstitials leave
// it, the rewarded format must keep the adapter and its callback.
TEST_F(AdFallback, AnAdapterSharedWithAnotherFormatSurvivesItsNoFill) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = placeManager(2, 2, 0);
  ASSERT_EQ(manager.adapter(AdFormat::Interstitial), manager.adapter(AdFormat::Rewarded));
  AdManager::loadInterstitialAd();
  // The load is under way before the failure, so the later check shows that leaving a service also
  // clears the loading flag.
  ASSERT_TRUE(manager.isLoadingInterstitial());

  ASSERT_TRUE(network->report(AdFormat::Interstitial, AdStatus::LoadFailed));
  world.stepFrames(1);
  EXPECT_EQ(network->destroyCalls, 0);
  EXPECT_EQ(manager.adapter(AdFormat::Interstitial), nullptr);
  EXPECT_FALSE(manager.isLoadingInterstitial());
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), network.get());
  EXPECT_TRUE(network->rewardedCallback) << "the rewarded format still hears from it";
}

// The first failure leaves the adapter with one user, the second with none. The single destroy
// call therefore belongs to the second move.
TEST_F(AdFallback, TheLastUserOfASharedAdapterDestroysIt) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = placeManager(2, 2, 0);
  ASSERT_TRUE(network->report(AdFormat::Interstitial, AdStatus::LoadFailed));
  world.stepFrames(1);
  ASSERT_TRUE(network->report(AdFormat::Rewarded, AdStatus::LoadFailed));
  world.stepFrames(1);
  EXPECT_EQ(network->destroyCalls, 1);
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), nullptr);
}

TEST_F(AdFallback, ARepeatedNoFillReportMovesTheFormatOnlyOnce) {
  auto admob = addNetwork(AdService::Admob);
  auto engineAds = addNetwork(AdService::EngineAds);
  AdManager& manager = placeManager(0, 21, 0);
  ASSERT_TRUE(admob->report(AdFormat::Rewarded, AdStatus::LoadFailed));
  // Both reports arrive before the frame that handles them. If each one counted, 21 would run on
  // to factor 100, and EngineAds would be left and destroyed without having been tried.
  ASSERT_TRUE(admob->report(AdFormat::Rewarded, AdStatus::LoadFailed));
  world.stepFrames(1);
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), engineAds.get());
  EXPECT_EQ(manager.factor(AdFormat::Rewarded), 10);
  EXPECT_EQ(engineAds->destroyCalls, 0);
}

TEST_F(AdFallback, ANoFillFromAnAdapterTheFormatAlreadyLeftIsIgnored) {
  auto admob = addNetwork(AdService::Admob);
  auto engineAds = addNetwork(AdService::EngineAds);
  // Interstitials start on Admob and rewarded videos on EngineAds, so after the first move both
  // share EngineAds.
  AdManager& manager = placeManager(21, 2, 0);
  // A network may still report after the format has left it; a copy of the callback stands in.
  Corvel::AdCallback stale = admob->interstitialCallback;
  ASSERT_TRUE(admob->report(AdFormat::Interstitial, AdStatus::LoadFailed));
  world.stepFrames(1);
  ASSERT_EQ(manager.adapter(AdFormat::Interstitial), engineAds.get());

  // The report comes through Admob's callback while the format is already on EngineAds. Taken as
  // news about the current service, it would push the factor from 10 to 100.
  stale(AdStatus::LoadFailed, "late");
  world.stepFrames(1);
  EXPECT_EQ(manager.adapter(AdFormat::Interstitial), engineAds.get());
  EXPECT_EQ(manager.factor(AdFormat::Interstitial), 10);
  EXPECT_EQ(engineAds->destroyCalls, 0) << "EngineAds still serves interstitials and rewarded videos";
}

TEST_F(AdFallback, AfterTheDigitsRunOutTheFormatStaysWithoutAnAdapter) {
  auto network = addNetwork(AdService::Admob);
  // Priority 1 has a single digit, so the first failure already leaves no service to try.
  AdManager& manager = placeManager(1, 0, 0);
  ASSERT_TRUE(network->report(AdFormat::Interstitial, AdStatus::LoadFailed));
  world.stepFrames(1);
  ASSERT_EQ(manager.adapter(AdFormat::Interstitial), nullptr);
  // The count is taken after the move, so that both the explicit request and the automatic load
  // must leave it unchanged.
  const int loads = network->loadInterstitialCalls;
  AdManager::loadInterstitialAd();
  world.stepSeconds(AdManager::AUTO_INTERSTITIAL_LOAD_DELAY + 1);
  EXPECT_EQ(network->loadInterstitialCalls, loads);
  EXPECT_FALSE(manager.isLoadingInterstitial());
  EXPECT_FALSE(AdManager::isInterstitialAdReady());
}

// A failed banner load discards the action that waited for it. The next service gets no banner
// request until the game makes a new one, and only that request's action runs.
TEST_F(AdFallback, ABannerNoFillDropsTheWaitingShowActionAndAllowsANewRequest) {
  auto admob = addNetwork(AdService::Admob);
  auto engineAds = addNetwork(AdService::EngineAds);
  AdManager& manager = placeManager(0, 0, 21);
  int firstShown = 0;
  AdManager::loadAndShowBannerAd([&] { ++firstShown; });
  ASSERT_TRUE(manager.isLoadingBanner());
  ASSERT_TRUE(admob->report(AdFormat::Banner, AdStatus::LoadFailed));
  world.stepFrames(1);
  // The flag has to be cleared, since a request made while a banner is loading is ignored and the
  // second one below would be lost.
  EXPECT_FALSE(manager.isLoadingBanner());
  EXPECT_FALSE(AdManager::isBannerAdLoaded());
  EXPECT_EQ(engineAds->loadAndShowBannerCalls, 0);

  int secondShown = 0;
  AdManager::loadAndShowBannerAd([&] { ++secondShown; });
  EXPECT_EQ(engineAds->loadAndShowBannerCalls, 1);
  ASSERT_TRUE(engineAds->report(AdFormat::Banner, AdStatus::ShowSucceeded));
  world.stepFrames(1);
  EXPECT_EQ(firstShown, 0);
  EXPECT_EQ(secondShown, 1);
}

}  // namespace
