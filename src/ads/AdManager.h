#pragma once
// The game's single entry point for advertisements: rewarded videos, interstitials and banners.
//
// Each format is served by the network adapter of one service, picked from the format's priority:
// a number whose decimal digits list service ids, least significant first (21 means "service 1,
// then service 2"). When a network reports that it has nothing to show, the format falls back to the
// next digit; once the digits run out the format has no adapter until the application restarts.
// Adapter reports take effect one frame later, on the manager's own timed sequences.
//
// No network adapter ships with the game, so by default every format is without one: a rewarded
// request pays at once, an interstitial request finishes at once and a banner never appears.
// A network plugs in through setAdServiceProvider.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdAdapter.h"
#include "ads/AdFormat.h"
#include "ads/AdService.h"
#include "ads/AdStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Corvel {

/// The ad service on its persistent object; the first instance stays, later copies destroy themselves.
class AdManager : public engine::Component {
  ENGINE_COMPONENT(AdManager)
 public:
  /// Service order tried for interstitials unless configured otherwise.
  static constexpr std::int32_t DEFAULT_INTERSTITIAL_PRIORITY = 2;
  /// Service order tried for rewarded videos unless configured otherwise.
  static constexpr std::int32_t DEFAULT_REWARDED_PRIORITY = 2;
  /// Service order tried for banners unless configured otherwise.
  static constexpr std::int32_t DEFAULT_BANNER_PRIORITY = 2;
  /// Game seconds the automatic interstitial load waits, at start and after each closed interstitial.
  static constexpr float AUTO_INTERSTITIAL_LOAD_DELAY = 20.0f;

  /// Makes the adapter of a network service, or none when the build has no such network.
  using AdServiceProvider = std::function<std::shared_ptr<AdAdapter>(AdService service)>;

  AdManager() = default;
  /// Copies the configuration (the three priorities); the copy has no adapters and has not started.
  AdManager(const AdManager& other);

  // --- static interface used by the game ---

  /// The live manager, creating its persistent object "AdManager" and starting it up when needed.
  static AdManager& instance();
  /// Requests a rewarded video; `onSuccess` runs when it is earned, `onFailed` when it is not.
  /// Either may be empty. With no network, `onSuccess` runs once, before this returns.
  static void showRewardedVideoValidated(std::function<void()> onSuccess, std::function<void()> onFailed);
  /// Requests a rewarded video and calls `callback(true)` at once; an empty callback is skipped.
  static void showRewardedVideo(const std::function<void(bool)>& callback);
  /// Whether a rewarded video can be offered; always true.
  static bool isRewardedAdReady() { return true; }
  /// Asks the rewarded adapter, if the manager exists and has one, to load a video.
  static void loadRewardedAd();
  /// Whether the interstitial adapter has an interstitial ready (false without an adapter).
  static bool isInterstitialAdReady();
  /// Starts an interstitial load unless there is no adapter or a load is under way.
  static void loadInterstitialAd();
  /// Shows a ready interstitial and runs `finishCallback` when it ends; when none can be shown now
  /// (none ready, or one already on screen) runs `finishCallback` at once. An empty one is skipped.
  static void showInterstitialAd(std::function<void()> finishCallback);
  /// Loads and shows a banner, running `onShow` once it is on screen; ignored without a banner
  /// adapter or while a banner load is under way (the first `onShow` is kept).
  static void loadAndShowBannerAd(std::function<void()> onShow);
  /// Puts the loaded banner back on screen; nothing when no banner is loaded.
  static void displayBanner();
  /// Takes the loaded banner off screen; nothing when no banner is loaded.
  static void hideBanner();
  /// True once a banner has been loaded and shown.
  static bool isBannerAdLoaded();

  /// Installs the maker of network adapters used by findAdService; an empty one means no networks.
  static void setAdServiceProvider(AdServiceProvider provider);

  /// Game clock (seconds since start) at the last interstitial shown.
  static inline float lastTimeShowInterstitial = 0;

  // --- configuration ---

  /// Interstitial service order, one decimal digit per service id, least significant first.
  std::int32_t interstitialPriority = DEFAULT_INTERSTITIAL_PRIORITY;
  /// Rewarded-video service order, as above.
  std::int32_t rewardedPriority = DEFAULT_REWARDED_PRIORITY;
  /// Banner service order, as above.
  std::int32_t bannerPriority = DEFAULT_BANNER_PRIORITY;

  // --- instance operations ---

  /// Chooses the three services and requests a rewarded load, then begins the automatic
  /// interstitial loading; does its work only once.
  void startupInit();
  /// Yields into `adapter` the adapter of service `id` from the installed provider, or leaves it
  /// untouched when there is no provider or the provider has none.
  void findAdService(std::int32_t id, std::shared_ptr<AdAdapter>& adapter) const;
  /// Calls `adapter`'s destroy() unless another format still uses the same object.
  void checkToDestroyNoFillAdapter(const std::shared_ptr<AdAdapter>& adapter);
  /// Picks the interstitial service at the current digit of its priority.
  void initInterstitialAdapter() { chooseService(AdFormat::Interstitial); }
  /// Picks the rewarded-video service at the current digit of its priority.
  void initRewardedAdapter() { chooseService(AdFormat::Rewarded); }
  /// Picks the banner service at the current digit of its priority.
  void initBannerAdapter() { chooseService(AdFormat::Banner); }
  /// Takes an interstitial report from the current interstitial adapter.
  void interstitialCallback(AdStatus status, const std::string& message);
  /// Takes a rewarded-video report from the current rewarded adapter.
  void rewardedCallback(AdStatus status, const std::string& message);
  /// Takes a banner report from the current banner adapter.
  void bannerCallback(AdStatus status, const std::string& message);

  // --- state, read-only ---

  /// True once startupInit has run.
  bool initialized() const { return initialized_; }
  /// The adapter now serving `format`, or nullptr.
  AdAdapter* adapter(AdFormat format) const { return slot(format).adapter.get(); }
  /// Name of the service now serving `format`; empty when the format has no adapter.
  const std::string& serviceName(AdFormat format) const { return slot(format).serviceName; }
  /// The current digit of `format`'s priority as a power of ten: 1, 10, 100 …
  std::int64_t factor(AdFormat format) const { return slot(format).factor; }
  /// True while an interstitial load is under way.
  bool isLoadingInterstitial() const { return isLoadingInterstitial_; }
  /// True while a banner load is under way.
  bool isLoadingBanner() const { return isLoadingBanner_; }
  /// True while an interstitial shown by this manager has not reported its end.
  bool isShowingInterstitial() const { return isShowingInterstitial_; }

 protected:
  /// Becomes the live manager and survives scene changes, or destroys itself when one exists.
  void awake() override;
  /// Starts up a manager that was placed in a scene rather than made by instance().
  void start() override;
  /// Lets go of the live-manager slot and releases every adapter once.
  void onDestroy() override;

 private:
  // The state one format keeps.
  struct Slot {
    std::string serviceName;
    std::shared_ptr<AdAdapter> adapter;
    std::int64_t factor = 1;
  };

  static engine::Handle<AdManager> _instance;

  // The index is clamped so that the optimiser can see every access stays inside the array.
  static std::size_t indexOf(AdFormat format) {
    const auto i = static_cast<std::size_t>(format);
    return i < kFormatCount ? i : 0;
  }
  Slot& slot(AdFormat format) { return slots_[indexOf(format)]; }
  const Slot& slot(AdFormat format) const { return slots_[indexOf(format)]; }
  std::int32_t priority(AdFormat format) const;
  void chooseService(AdFormat format);
  std::shared_ptr<AdAdapter> sharedAdapterFor(AdFormat format, const std::string& name) const;
  AdCallback reportCallback(AdFormat format, const std::shared_ptr<AdAdapter>& reporter);
  void onReport(AdFormat format, AdStatus status, std::weak_ptr<AdAdapter> reporter);
  void applyReport(AdFormat format, AdStatus status, const std::weak_ptr<AdAdapter>& reporter);
  void fallBack(AdFormat format);
  void requestInterstitialLoad();
  void requestRewardedLoad();
  bool interstitialReady() const;
  engine::Sequence startupSequence();
  engine::Sequence autoLoadInterstitial();
  engine::Sequence reportNextFrame(AdFormat format, AdStatus status, std::weak_ptr<AdAdapter> reporter);

  static constexpr std::size_t kFormatCount = 3;
  std::array<Slot, kFormatCount> slots_;
  bool initialized_ = false;
  bool isLoadingInterstitial_ = false;
  bool isShowingInterstitial_ = false;
  bool isLoadingBanner_ = false;
  bool isLoadedBanner_ = false;
  std::function<void()> interstitialAdFinishCallback_;
  // Runs with the outcome of a rewarded video shown through an adapter. Nothing sets it yet:
  // rewarded requests pay at once without going through an adapter.
  std::function<void(bool)> rewardedAdFinishCallback_;
  std::function<void()> bannerAdPresentCallback_;
};

}  // namespace Corvel
