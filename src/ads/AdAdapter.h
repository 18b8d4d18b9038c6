#pragma once
// The contract between the ad manager and one ad network. A network adapter derives from this class,
// drives its network from the overridden operations and reports every outcome through the callback
// of the matching format. The base class shows nothing and is never ready.

#include <functional>
#include <string>

#include "ads/AdStatus.h"

namespace Corvel {

/// How an adapter reports an outcome: the status and a free-form message from the network.
using AdCallback = std::function<void(AdStatus status, const std::string& message)>;

/// Base of the network adapters; one object may serve several formats at once.
class AdAdapter {
 public:
  AdAdapter() = default;
  AdAdapter(const AdAdapter&) = delete;
  AdAdapter& operator=(const AdAdapter&) = delete;
  virtual ~AdAdapter() = default;

  /// Where interstitial outcomes go; set by initInterstitial.
  AdCallback interstitialCallback;
  /// Where rewarded-video outcomes go; set by initRewarded.
  AdCallback rewardedCallback;
  /// Where banner outcomes go; set by initBanner.
  AdCallback bannerCallback;

  /// Releases the network; the base version forgets the three callbacks.
  virtual void destroy();
  /// Prepares interstitials; the base version stores `callback`.
  virtual void initInterstitial(AdCallback callback);
  /// True when an interstitial can be shown now; the base version is never ready.
  virtual bool isInterstitialReady() { return false; }
  /// Starts loading an interstitial; the base version does nothing.
  virtual void loadInterstitial() {}
  /// Shows the loaded interstitial; the base version does nothing.
  virtual void showInterstitial() {}
  /// Prepares rewarded videos; the base version stores `callback`.
  virtual void initRewarded(AdCallback callback);
  /// True when a rewarded video can be shown now; the base version is never ready.
  virtual bool isRewardedReady() { return false; }
  /// Starts loading a rewarded video; the base version does nothing.
  virtual void loadRewarded() {}
  /// Shows the loaded rewarded video; the base version does nothing.
  virtual void showRewarded() {}
  /// Puts the loaded banner back on screen; the base version does nothing.
  virtual void displayBanner() {}
  /// Takes the banner off screen without unloading it; the base version does nothing.
  virtual void hideBanner() {}
  /// Prepares banners; the base version stores `callback`.
  virtual void initBanner(AdCallback callback);
  /// Loads a banner and shows it once loaded; the base version does nothing.
  virtual void loadAndShowBanner() {}
};

}  // namespace Corvel
