/*
 * Checks that asking for a rewarded video pays the reward at once, inside the call, whether or not
 * a manager or a network exists. The adapter still gets load requests, one at start-up and one for
 * each explicit call on a live manager. Its outcome reports have no waiting action to run, so they
 * cannot pay again. Unlike the interstitial calls, the rewarded ones do not create the manager.
 */
#include <gtest/gtest.h>

#include <functional>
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

using RewardedAdTest = adstest::AdsTest;

TEST_F(RewardedAdTest, SuccessRunsExactlyOnceBeforeTheRequestReturns) {
  std::vector<int> order;
  // The success action adds 1 before the call returns and the next line adds 2, so {1, 2} proves
  // the order. A failure would add -1.
  AdManager::showRewardedVideoValidated([&] { order.push_back(1); }, [&] { order.push_back(-1); });
  order.push_back(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  world.stepFrames(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2})) << "nothing more may arrive in later frames";
}

// Each action may be null on its own, and so may the single outcome callback. Only the one real
// action is counted.
TEST_F(RewardedAdTest, MissingActionsAreSkipped) {
  int successes = 0;
  AdManager::showRewardedVideoValidated(nullptr, nullptr);
  AdManager::showRewardedVideoValidated([&] { ++successes; }, nullptr);
  AdManager::showRewardedVideo(nullptr);
  EXPECT_EQ(successes, 1);
}

TEST_F(RewardedAdTest, OutcomeCallbackIsToldTheRewardWasEarned) {
  std::vector<bool> outcomes;
  AdManager::showRewardedVideo([&](bool earned) { outcomes.push_back(earned); });
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));
}

// Readiness is asked once before a manager exists and once with one that has no adapters; the
// answer is yes both times.
TEST_F(RewardedAdTest, IsAlwaysReady) {
  EXPECT_TRUE(AdManager::isRewardedAdReady());
  AdManager::instance();
  EXPECT_TRUE(AdManager::isRewardedAdReady()) << "a manager without adapters still offers rewards";
}

// With no manager alive, the show, readiness and load calls must all do without one, and a stepped
// frame must not bring one either.
TEST_F(RewardedAdTest, RewardedCallsDoNotCreateTheManager) {
  AdManager::showRewardedVideoValidated([] {}, nullptr);
  AdManager::isRewardedAdReady();
  AdManager::loadRewardedAd();
  world.stepFrames(1);
  EXPECT_EQ(world.find("AdManager"), nullptr);
}

// The adapter is in place, yet the reward comes without a report or a stepped frame.
TEST_F(RewardedAdTest, ANetworkServingRewardedVideosDoesNotDelayTheReward) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  ASSERT_EQ(manager.adapter(AdFormat::Rewarded), network.get());
  int successes = 0;
  AdManager::showRewardedVideoValidated([&] { ++successes; }, nullptr);
  EXPECT_EQ(successes, 1);
}

TEST_F(RewardedAdTest, LoadGoesToTheRewardedAdapterOfALiveManager) {
  auto network = addNetwork(AdService::EngineAds);
  // The manager has to be created here, because loadRewardedAd() does not do so and would have no
  // adapter to ask.
  AdManager::instance();
  const int atStartup = network->loadRewardedCalls;
  EXPECT_EQ(atStartup, 1) << "start-up requests one rewarded load";
  AdManager::loadRewardedAd();
  EXPECT_EQ(network->loadRewardedCalls, atStartup + 1);
}

TEST_F(RewardedAdTest, OutcomeReportsWithNothingPendingChangeNothing) {
  auto network = addNetwork(AdService::EngineAds);
  AdManager& manager = AdManager::instance();
  int successes = 0;
  AdManager::showRewardedVideoValidated([&] { ++successes; }, nullptr);
  // LoadFailed is not among these reports, as it would move the format to its next service. After
  // the other three the factor is still 1, the first digit of the priority.
  ASSERT_TRUE(network->report(AdFormat::Rewarded, AdStatus::Rewarded));
  ASSERT_TRUE(network->report(AdFormat::Rewarded, AdStatus::ShowFailed));
  ASSERT_TRUE(network->report(AdFormat::Rewarded, AdStatus::LoadSucceeded));
  world.stepFrames(2);
  EXPECT_EQ(successes, 1) << "a late network report must not pay a second time";
  EXPECT_EQ(manager.adapter(AdFormat::Rewarded), network.get());
  EXPECT_EQ(manager.factor(AdFormat::Rewarded), 1);
}

}  // namespace
