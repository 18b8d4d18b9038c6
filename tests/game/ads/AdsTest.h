#pragma once
// A scriptable ad network for the ad manager's tests, and a fixture that plugs it in.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ads/AdAdapter.h"
#include "ads/AdFormat.h"
#include "ads/AdManager.h"
#include "ads/AdService.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace adstest {

/// An adapter that counts every call, is ready when told to, and reports when the test says so.
class ScriptedAdapter : public Corvel::AdAdapter {
 public:
  /// What isInterstitialReady() answers.
  bool interstitialReady = false;
  /// Calls of destroy().
  int destroyCalls = 0;
  /// Calls of initInterstitial().
  int initInterstitialCalls = 0;
  /// Calls of initRewarded().
  int initRewardedCalls = 0;
  /// Calls of initBanner().
  int initBannerCalls = 0;
  /// Calls of loadInterstitial().
  int loadInterstitialCalls = 0;
  /// Calls of showInterstitial().
  int showInterstitialCalls = 0;
  /// Calls of loadRewarded().
  int loadRewardedCalls = 0;
  /// Calls of loadAndShowBanner().
  int loadAndShowBannerCalls = 0;
  /// Calls of displayBanner().
  int displayBannerCalls = 0;
  /// Calls of hideBanner().
  int hideBannerCalls = 0;

  // Each override counts its call and otherwise behaves as the base adapter.
  void destroy() override {
    ++destroyCalls;
    AdAdapter::destroy();
  }
  void initInterstitial(Corvel::AdCallback callback) override {
    ++initInterstitialCalls;
    AdAdapter::initInterstitial(std::move(callback));
  }
  bool isInterstitialReady() override { return interstitialReady; }
  void loadInterstitial() override { ++loadInterstitialCalls; }
  void showInterstitial() override { ++showInterstitialCalls; }
  void initRewarded(Corvel::AdCallback callback) override {
    ++initRewardedCalls;
    AdAdapter::initRewarded(std::move(callback));
  }
  void loadRewarded() override { ++loadRewardedCalls; }
  void displayBanner() override { ++displayBannerCalls; }
  void hideBanner() override { ++hideBannerCalls; }
  void initBanner(Corvel::AdCallback callback) override {
    ++initBannerCalls;
    AdAdapter::initBanner(std::move(callback));
  }
  void loadAndShowBanner() override { ++loadAndShowBannerCalls; }

  /// Reports `status` through the callback of `format`, as a network would; false when none is set.
  bool report(Corvel::AdFormat format, Corvel::AdStatus status) {
    const Corvel::AdCallback& callback = format == Corvel::AdFormat::Interstitial ? interstitialCallback
                                         : format == Corvel::AdFormat::Rewarded   ? rewardedCallback
                                                                                  : bannerCallback;
    if (!callback) return false;
    callback(status, "scripted");
    return true;
  }
};

/// Installs a provider that hands out the adapters the test registers per service, counting requests.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Corvel::AdManager::lastTimeShowInterstitial = 0;
    Corvel::AdManager::setAdServiceProvider([this](Corvel::AdService service) {
      ++requests[service];
      auto it = networks.find(service);
      return it == networks.end() ? nullptr : std::shared_ptr<Corvel::AdAdapter>(it->second);
    });
  }
  void TearDown() override { Corvel::AdManager::setAdServiceProvider(nullptr); }

  /// Registers a new scripted adapter as the network of `service` and returns it.
  std::shared_ptr<ScriptedAdapter> addNetwork(Corvel::AdService service) {
    auto adapter = std::make_shared<ScriptedAdapter>();
    networks[service] = adapter;
    return adapter;
  }

  /// A manager on its own object, configured before it starts (as one placed in a scene would be).
  Corvel::AdManager& placeManager(int interstitial, int rewarded, int banner) {
    engine::GameObject& go = world.createObject("AdManager");
    auto& manager = go.addComponent<Corvel::AdManager>();
    manager.interstitialPriority = interstitial;
    manager.rewardedPriority = rewarded;
    manager.bannerPriority = banner;
    manager.startupInit();
    return manager;
  }

  /// Collects the log lines the tests read (declared first, so it outlives the world).
  testsupport::LogCapture log;
  /// The test's world, current while the test runs.
  engine::World world;
  /// The adapter each service hands out.
  std::map<Corvel::AdService, std::shared_ptr<ScriptedAdapter>> networks;
  /// How often the manager asked for each service's adapter.
  std::map<Corvel::AdService, int> requests;
};

}  // namespace adstest
