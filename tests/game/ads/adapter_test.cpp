/*
 * Checks the contract between ad adapters and the ad manager. Plain tests first pin down the base
 * adapter and the printed service names. The fixture tests then register scripted networks, let a
 * manager pick an adapter per format, and read the result from request counts, call counts and log
 * lines. Networks are registered before the manager is created, and a report from a network needs
 * one world step before its effect can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdsTest.h"
#include "ads/AdAdapter.h"
#include "ads/AdFormat.h"
#include "ads/AdManager.h"
#include "ads/AdService.h"
#include "ads/AdStatus.h"
#include "engine/core/World.h"

using Corvel::AdAdapter;
using Corvel::AdCallback;
using Corvel::AdFormat;
using Corvel::AdManager;
using Corvel::AdService;
using Corvel::AdStatus;

namespace {

// Keeps the order of the log, so comparing the result with a list also checks the order in which
// the formats were announced.
std::vector<std::string> serviceLines() {
  std::vector<std::string> out;
  for (const std::string& line : testsupport::LogCapture::activeLines())
    if (line.find(" service = ") != std::string::npos) out.push_back(line);
  return out;
}

TEST(AdAdapterBase, IsNeverReadyAndDoesNothing) {
  AdAdapter adapter;
  EXPECT_FALSE(adapter.isInterstitialReady());
  EXPECT_FALSE(adapter.isRewardedReady());
  adapter.loadInterstitial();
  adapter.showInterstitial();
  adapter.loadRewarded();
  adapter.showRewarded();
  adapter.loadAndShowBanner();
  adapter.displayBanner();
  adapter.hideBanner();
  EXPECT_FALSE(adapter.interstitialCallback);
  EXPECT_FALSE(adapter.rewardedCallback);
  EXPECT_FALSE(adapter.bannerCallback);
}

TEST(AdAdapterBase, EachInitStoresItsOwnCallbackAndDestroyClearsAll) {
  AdAdapter adapter;
  std::vector<std::string> heard;
  // The tag is captured by copy because the parameter is gone once the helper returns, while the
  // list is shared by reference so that all three callbacks write to it.
  auto tagged = [&](std::string tag) -> AdCallback {
    return [&heard, tag](AdStatus, const std::string& message) { heard.push_back(tag + ":" + message); };
  };
  adapter.initInterstitial(tagged("inter"));
  adapter.initRewarded(tagged("rewarded"));
  adapter.initBanner(tagged("banner"));
  // Each slot gets its own message, so a mix-up shows in the pairing: an interstitial slot holding
  // the rewarded callback would record "rewarded:a" instead of "inter:a".
  adapter.interstitialCallback(AdStatus::Closed, "a");
  adapter.rewardedCallback(AdStatus::Rewarded, "b");
  adapter.bannerCallback(AdStatus::ShowSucceeded, "c");
  EXPECT_EQ(heard, (std::vector<std::string>{"inter:a", "rewarded:b", "banner:c"}));

  adapter.destroy();
  EXPECT_FALSE(adapter.interstitialCallback);
  EXPECT_FALSE(adapter.rewardedCallback);
  EXPECT_FALSE(adapter.bannerCallback);
}

TEST(AdServiceName, IsTheNameOfTheValue) {
  // The last case casts a number to the enum to cover a value without a name, which is expected to
  // print as its digits.
  const std::vector<std::pair<AdService, std::string>> cases = {{AdService::None, "None"},
                                                                {AdService::Admob, "Admob"},
                                                                {AdService::EngineAds, "EngineAds"},
                                                                {static_cast<AdService>(7), "7"}};
  for (const auto& [service, name] : cases) EXPECT_EQ(Corvel::adServiceName(service), name);
}

using AdAdapterContract = adstest::AdsTest;

TEST_F(AdAdapterContract, WithoutANetworkNoFormatHasAnAdapter) {
  // Replaces the provider the fixture installed, and does so before the manager is created, so no
  // adapter can come from it.
  AdManager::setAdServiceProvider(nullptr);
  AdManager& manager = AdManager::instance();
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
    EXPECT_EQ(manager.adapter(format), nullptr);
    EXPECT_EQ(manager.serviceName(format), "");
  }
  EXPECT_TRUE(serviceLines().empty());
}

TEST_F(AdAdapterContract, OneNetworkServesEveryFormatThroughOneAdapterObject) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
    EXPECT_EQ(manager.adapter(format), network.get());
    EXPECT_EQ(manager.serviceName(format), "EngineAds");
  }
  EXPECT_EQ(requests[AdService::EngineAds], 1) << "the network's adapter is made once and shared";
  // Sharing one object still means one init per format, since each init stores a separate callback
  // in the adapter.
  EXPECT_EQ(network->initInterstitialCalls, 1);
  EXPECT_EQ(network->initRewardedCalls, 1);
  EXPECT_EQ(network->initBannerCalls, 1);
  EXPECT_EQ(serviceLines(),
            (std::vector<std::string>{"\tinter service = EngineAds", "\trewarded service = EngineAds",
                                      "\tbanner service = EngineAds"}));
}

TEST_F(AdAdapterContract, EachFormatTakesTheServiceOfItsOwnPriority) {
  auto admob = addNetwork(AdService::Admob);
  auto engineAds = addNetwork(AdService::EngineAds);
  // Interstitial and banner share priority 1 and rewarded has 2, so Admob is requested once for
  // two formats and EngineAds serves the third.
  AdManager& manager = placeManager(1, 2, 1);
  EXPECT_EQ(manager.adapter(AdFormat::Interstitial), admob.get());
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), engineAds.get());
  EXPECT_EQ(manager.adapter(AdFormat::Banner), admob.get());
  EXPECT_EQ(requests[AdService::Admob], 1);
  EXPECT_EQ(admob->initInterstitialCalls, 1);
  EXPECT_EQ(admob->initBannerCalls, 1);
  EXPECT_EQ(admob->initRewardedCalls, 0);
  EXPECT_EQ(engineAds->initRewardedCalls, 1);
  // The test never asks for a rewarded ad, so this one load comes from the manager's own start.
  EXPECT_EQ(engineAds->loadRewardedCalls, 1);
  EXPECT_EQ(admob->loadRewardedCalls, 0);
}

TEST_F(AdAdapterContract, APriorityDigitOfZeroOrLessMeansNoAdapterWithoutAskingForOne) {
  addNetwork(AdService::Admob);
  addNetwork(AdService::EngineAds);
  // Covers zero, a negative number, and 10, which is positive but ends in the digit 0. Both
  // networks are registered, so a missing network cannot be the reason for a null adapter.
  AdManager& manager = placeManager(0, -1, 10);
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
    EXPECT_EQ(manager.adapter(format), nullptr);
  // The provider adds an entry to this map whenever it is called, so an empty map proves it was
  // never asked.
  EXPECT_TRUE(requests.empty());
}

TEST_F(AdAdapterContract, AServiceTheBuildLacksLeavesTheFormatWithoutAnAdapter) {
  AdManager& manager = placeManager(1, 1, 1);
  // The provider counts a request before it looks up the network, so requests answered with null
  // are counted too.
  EXPECT_EQ(requests[AdService::Admob], 3) << "nothing to share, so every format asks";
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), nullptr);
  EXPECT_EQ(manager.serviceName(AdFormat::Rewarded), "");
  EXPECT_TRUE(serviceLines().empty());
}

TEST_F(AdAdapterContract, ReportsTakeEffectOneFrameLater) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager::instance();
  bool shown = false;
  AdManager::loadAndShowBannerAd([&] { shown = true; });
  // Reporting returns false when no callback is set, and the checks below would then prove
  // nothing, so the test stops here.
  ASSERT_TRUE(network->report(AdFormat::Banner, AdStatus::ShowSucceeded));
  EXPECT_FALSE(AdManager::isBannerAdLoaded());
  EXPECT_FALSE(shown);
  world.stepFrames(1);
  EXPECT_TRUE(AdManager::isBannerAdLoaded());
  EXPECT_TRUE(shown);
}

TEST_F(AdAdapterContract, TheManagersOwnCallbacksActAsReportsOfTheCurrentAdapter) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  AdManager::loadAndShowBannerAd(nullptr);
  manager.bannerCallback(AdStatus::ShowSucceeded, "");
  world.stepFrames(1);
  EXPECT_TRUE(AdManager::isBannerAdLoaded());
  // A failed rewarded load takes the adapter away from that format alone.
  manager.rewardedCallback(AdStatus::LoadFailed, "");
  world.stepFrames(1);
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), nullptr);
  EXPECT_EQ(network->destroyCalls, 0) << "the other formats still use it";
}

TEST_F(AdAdapterContract, ASharedAdapterIsReleasedOnceWhenTheManagerGoes) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  // The object is destroyed through the world, so a frame is stepped before the adapter's calls
  // are counted.
  engine::destroy(manager.gameObject());
  world.stepFrames(1);
  EXPECT_EQ(network->destroyCalls, 1);
  EXPECT_FALSE(network->report(AdFormat::Interstitial, AdStatus::Closed))
      << "a released adapter has no way back into the manager";
}

TEST_F(AdAdapterContract, AReportToAManagerThatIsGoneDoesNotReachItsSuccessor) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& first = AdManager::instance();
  // A network might hold on to a callback past the manager's life.
  AdCallback kept = network->bannerCallback;
  // The copy has to be made while the first manager lives, because destroying the adapter clears
  // its own callback slots.
  ASSERT_TRUE(kept);
  engine::destroy(first.gameObject());
  world.stepFrames(1);

  // The successor may well sit at the same address, so only the weak handle can tell them apart.
  AdManager& second = AdManager::instance();
  bool shown = false;
  AdManager::loadAndShowBannerAd([&] { shown = true; });
  kept(AdStatus::ShowSucceeded, "late");
  world.stepFrames(1);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(AdManager::isBannerAdLoaded());
  // Still loading means the late report was dropped altogether, counted neither as a success nor
  // as a failure.
  EXPECT_TRUE(second.isLoadingBanner());
}

}  // namespace
