/*
 * Keeps one callback per ad format: each init call replaces the one held before, and destroy
 * empties all three, after which calling one throws.
 */
#include "ads/AdAdapter.h"

#include <utility>

namespace Corvel {

void AdAdapter::destroy() {
  interstitialCallback = nullptr;
  rewardedCallback = nullptr;
  bannerCallback = nullptr;
}

void AdAdapter::initInterstitial(AdCallback callback) { interstitialCallback = std::move(callback); }

void AdAdapter::initRewarded(AdCallback callback) { rewardedCallback = std::move(callback); }

void AdAdapter::initBanner(AdCallback callback) { bannerCallback = std::move(callback); }

}  // namespace Corvel
