#include "ads/AdManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Persistent.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Corvel {

namespace {

AdManager::AdServiceProvider& serviceProvider() {
  static AdManager::AdServiceProvider provider;
  return provider;
}

const char* logPrefix(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "\tinter service = ";
    case AdFormat::Rewarded:
      return "\trewarded service = ";
    case AdFormat::Banner:
      return "\tbanner service = ";
  }
  return "\tservice = ";
}

// The reports a format acts on; everything else is dropped without starting a sequence.
bool isHandled(AdFormat format, AdStatus status) {
  switch (format) {
    case AdFormat::Interstitial:
      return status == AdStatus::LoadFailed || status == AdStatus::LoadSucceeded ||
             status == AdStatus::ShowFailed || status == AdStatus::Closed;
    case AdFormat::Rewarded:
      return status == AdStatus::LoadFailed || status == AdStatus::ShowFailed || status == AdStatus::Rewarded;
    case AdFormat::Banner:
      return status == AdStatus::LoadFailed || status == AdStatus::ShowSucceeded;
  }
  return false;
}

// Runs a one-shot callback after clearing its slot, so that the callback may set a new one.
template <class... Args>
void runOnce(std::function<void(Args...)>& slot, Args... args) {
  auto callback = std::move(slot);
  slot = nullptr;
  if (callback) callback(args...);
}

}  // namespace

engine::Handle<AdManager> AdManager::_instance;

AdManager::AdManager(const AdManager& other)
    : engine::Component(other),
      interstitialPriority(other.interstitialPriority),
      rewardedPriority(other.rewardedPriority),
      bannerPriority(other.bannerPriority) {}

// --- static interface ---

AdManager& AdManager::instance() {
  if (AdManager* live = _instance.get(); live && !live->isDestroyRequested()) return *live;
  engine::GameObject& go = engine::World::current().createObject("AdManager");
  // awake() records the new manager and keeps its object across scene loads.
  AdManager& manager = go.addComponent<AdManager>();
  manager.startupInit();
  return manager;
}

void AdManager::showRewardedVideoValidated(std::function<void()> onSuccess, std::function<void()> onFailed) {
  showRewardedVideo([onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool earned) {
    if (earned) {
      if (onSuccess) onSuccess();
    } else if (onFailed) {
      onFailed();
    }
  });
}

void AdManager::showRewardedVideo(const std::function<void(bool)>& callback) {
  // No network shows rewarded videos in this game, so the reward is earned on request.
  if (callback) callback(true);
}

void AdManager::loadRewardedAd() {
  // The rewarded path never needs the manager, so a load does not create one.
  if (AdManager* live = _instance.get()) live->requestRewardedLoad();
}

bool AdManager::isInterstitialAdReady() { return instance().interstitialReady(); }

void AdManager::loadInterstitialAd() { instance().requestInterstitialLoad(); }

void AdManager::showInterstitialAd(std::function<void()> finishCallback) {
  AdManager& manager = instance();
  // A second show while one is on screen would take over the first caller's finish action, and
  // that caller would wait forever; it is treated as "nothing to show" instead.
  if (!manager.interstitialReady() || manager.isShowingInterstitial_) {
    if (finishCallback) finishCallback();
    return;
  }
  manager.interstitialAdFinishCallback_ = std::move(finishCallback);
  manager.isShowingInterstitial_ = true;
  const std::shared_ptr<AdAdapter> adapter = manager.slot(AdFormat::Interstitial).adapter;
  adapter->showInterstitial();
  lastTimeShowInterstitial = static_cast<float>(engine::Time::time());
}

void AdManager::loadAndShowBannerAd(std::function<void()> onShow) {
  AdManager& manager = instance();
  const std::shared_ptr<AdAdapter> adapter = manager.slot(AdFormat::Banner).adapter;
  if (!adapter || manager.isLoadingBanner_) return;
  manager.bannerAdPresentCallback_ = std::move(onShow);
  manager.isLoadingBanner_ = true;
  adapter->loadAndShowBanner();
}

void AdManager::displayBanner() {
  AdManager& manager = instance();
  const std::shared_ptr<AdAdapter> adapter = manager.slot(AdFormat::Banner).adapter;
  if (manager.isLoadedBanner_ && adapter) adapter->displayBanner();
}

void AdManager::hideBanner() {
  AdManager& manager = instance();
  const std::shared_ptr<AdAdapter> adapter = manager.slot(AdFormat::Banner).adapter;
  if (manager.isLoadedBanner_ && adapter) adapter->hideBanner();
}

bool AdManager::isBannerAdLoaded() { return instance().isLoadedBanner_; }

void AdManager::setAdServiceProvider(AdServiceProvider provider) { serviceProvider() = std::move(provider); }

// --- lifecycle ---

void AdManager::awake() { engine::keepFirstInstance(*this, _instance); }

void AdManager::start() { startupInit(); }

void AdManager::onDestroy() {
  if (_instance.get() == this) _instance.reset();
  // Formats may share one adapter object; each distinct adapter is released exactly once.
  std::vector<AdAdapter*> released;
  for (Slot& s : slots_) {
    if (s.adapter && std::find(released.begin(), released.end(), s.adapter.get()) == released.end()) {
      released.push_back(s.adapter.get());
      s.adapter->destroy();
    }
    s.adapter.reset();
  }
  interstitialAdFinishCallback_ = nullptr;
  rewardedAdFinishCallback_ = nullptr;
  bannerAdPresentCallback_ = nullptr;
}

// --- start-up and service choice ---

void AdManager::startupInit() {
  // A copy that lost to an earlier manager is on its way out and must not touch the networks.
  if (initialized_ || _instance.get() != this) return;
  initialized_ = true;
  startSequence(startupSequence());
  startSequence(autoLoadInterstitial());
}

engine::Sequence AdManager::startupSequence() {
  // The priorities are taken as configured; their defaults are set where they are declared.
  initInterstitialAdapter();
  initRewardedAdapter();
  initBannerAdapter();
  requestRewardedLoad();
  co_await engine::nextFrame();
}

engine::Sequence AdManager::autoLoadInterstitial() {
  co_await engine::waitSeconds(AUTO_INTERSTITIAL_LOAD_DELAY);
  if (!isLoadingInterstitial_ && !interstitialReady()) requestInterstitialLoad();
}

std::int32_t AdManager::priority(AdFormat format) const {
  switch (format) {
    case AdFormat::Interstitial:
      return interstitialPriority;
    case AdFormat::Rewarded:
      return rewardedPriority;
    case AdFormat::Banner:
      return bannerPriority;
  }
  return 0;
}

void AdManager::findAdService(std::int32_t id, std::shared_ptr<AdAdapter>& adapter) const {
  const AdServiceProvider& provider = serviceProvider();
  if (!provider) return;
  if (std::shared_ptr<AdAdapter> made = provider(static_cast<AdService>(id))) adapter = std::move(made);
}

std::shared_ptr<AdAdapter> AdManager::sharedAdapterFor(AdFormat format, const std::string& name) const {
  // Every other format in ascending order: interstitial looks at rewarded then banner, rewarded at
  // interstitial then banner, banner at interstitial then rewarded.
  for (std::size_t i = 0; i < kFormatCount; ++i) {
    if (i == indexOf(format)) continue;
    const Slot& other = slots_[i];
    if (other.adapter && other.serviceName == name) return other.adapter;
  }
  return nullptr;
}

void AdManager::chooseService(AdFormat format) {
  Slot& s = slot(format);
  const std::int64_t id = (priority(format) / s.factor) % 10;
  if (id <= 0) {
    s.adapter.reset();
    s.serviceName.clear();
    return;
  }
  const std::string name = adServiceName(static_cast<AdService>(id));
  // A network already serving another format is reused before a new adapter is made, so one
  // network never has two adapter objects alive at once.
  std::shared_ptr<AdAdapter> chosen = sharedAdapterFor(format, name);
  if (!chosen) findAdService(static_cast<std::int32_t>(id), chosen);
  if (!chosen) {
    s.adapter.reset();
    s.serviceName.clear();
    return;
  }
  s.adapter = chosen;
  s.serviceName = name;
  switch (format) {
    case AdFormat::Interstitial:
      chosen->initInterstitial(reportCallback(format, chosen));
      break;
    case AdFormat::Rewarded:
      chosen->initRewarded(reportCallback(format, chosen));
      break;
    case AdFormat::Banner:
      chosen->initBanner(reportCallback(format, chosen));
      break;
  }
  engine::logLine(logPrefix(format) + name);
}

void AdManager::checkToDestroyNoFillAdapter(const std::shared_ptr<AdAdapter>& adapter) {
  if (!adapter) return;
  int users = 0;
  for (const Slot& s : slots_)
    if (s.adapter == adapter) ++users;
  if (users < 2) adapter->destroy();
}

// --- adapter reports ---

AdCallback AdManager::reportCallback(AdFormat format, const std::shared_ptr<AdAdapter>& reporter) {
  // The callback lives inside the adapter, so it holds the manager and the adapter weakly.
  engine::Handle<AdManager> self(this);
  std::weak_ptr<AdAdapter> from = reporter;
  return [self, format, from](AdStatus status, const std::string&) {
    if (AdManager* manager = self.get()) manager->onReport(format, status, from);
  };
}

void AdManager::interstitialCallback(AdStatus status, const std::string&) {
  onReport(AdFormat::Interstitial, status, slot(AdFormat::Interstitial).adapter);
}

void AdManager::rewardedCallback(AdStatus status, const std::string&) {
  onReport(AdFormat::Rewarded, status, slot(AdFormat::Rewarded).adapter);
}

void AdManager::bannerCallback(AdStatus status, const std::string&) {
  onReport(AdFormat::Banner, status, slot(AdFormat::Banner).adapter);
}

void AdManager::onReport(AdFormat format, AdStatus status, std::weak_ptr<AdAdapter> reporter) {
  if (!isHandled(format, status)) return;
  // A finished interstitial load frees the loader at once, so a load asked for in the same frame
  // is not refused; every other report waits a frame.
  if (format == AdFormat::Interstitial && status == AdStatus::LoadSucceeded) {
    isLoadingInterstitial_ = false;
    return;
  }
  startSequence(reportNextFrame(format, status, std::move(reporter)));
}

engine::Sequence AdManager::reportNextFrame(AdFormat format, AdStatus status,
                                            std::weak_ptr<AdAdapter> reporter) {
  co_await engine::nextFrame();
  applyReport(format, status, reporter);
}

void AdManager::applyReport(AdFormat format, AdStatus status, const std::weak_ptr<AdAdapter>& reporter) {
  switch (format) {
    case AdFormat::Interstitial:
      if (status == AdStatus::ShowFailed || status == AdStatus::Closed) {
        isShowingInterstitial_ = false;
        runOnce(interstitialAdFinishCallback_);
        if (status == AdStatus::Closed) startSequence(autoLoadInterstitial());
        return;
      }
      break;
    case AdFormat::Rewarded:
      if (status == AdStatus::ShowFailed || status == AdStatus::Rewarded) {
        runOnce(rewardedAdFinishCallback_, status == AdStatus::Rewarded);
        return;
      }
      break;
    case AdFormat::Banner:
      if (status == AdStatus::ShowSucceeded) {
        isLoadingBanner_ = false;
        isLoadedBanner_ = true;
        runOnce(bannerAdPresentCallback_);
        return;
      }
      break;
  }
  if (status != AdStatus::LoadFailed) return;
  // Only the adapter now serving the format may move it on: a late report from an adapter the
  // format already left (or a second report of the same failure) would otherwise skip a service
  // or destroy an adapter that is still in use.
  const std::shared_ptr<AdAdapter> from = reporter.lock();
  if (!from || from != slot(format).adapter) return;
  fallBack(format);
}

void AdManager::fallBack(AdFormat format) {
  Slot& s = slot(format);
  checkToDestroyNoFillAdapter(s.adapter);
  if (format == AdFormat::Interstitial) isLoadingInterstitial_ = false;
  if (format == AdFormat::Banner) {
    isLoadingBanner_ = false;
    isLoadedBanner_ = false;
  }
  s.adapter.reset();
  s.serviceName.clear();
  s.factor *= 10;
  chooseService(format);
  switch (format) {
    case AdFormat::Interstitial:
      requestInterstitialLoad();
      break;
    case AdFormat::Rewarded:
      requestRewardedLoad();
      break;
    case AdFormat::Banner:
      bannerAdPresentCallback_ = nullptr;
      break;
  }
}

// --- loads ---

void AdManager::requestInterstitialLoad() {
  const std::shared_ptr<AdAdapter> adapter = slot(AdFormat::Interstitial).adapter;
  if (!adapter || isLoadingInterstitial_) return;
  isLoadingInterstitial_ = true;
  adapter->loadInterstitial();
}

void AdManager::requestRewardedLoad() {
  if (const std::shared_ptr<AdAdapter> adapter = slot(AdFormat::Rewarded).adapter) adapter->loadRewarded();
}

bool AdManager::interstitialReady() const {
  const std::shared_ptr<AdAdapter>& adapter = slot(AdFormat::Interstitial).adapter;
  return adapter && adapter->isInterstitialReady();
}

}  // namespace Corvel
