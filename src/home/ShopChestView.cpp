/*
 * Decides which ways each chest can be opened now, shows the matching buttons and takes the
 * payment. A refresh in updateChestUI reads keys and timed rewards once and stamps the clock;
 * after that the per-second tick only subtracts the time since the stamp, until a countdown at
 * zero or a clock set back brings the next refresh. Each opening goes through openChest, whose pay
 * function both checks and takes the price, so no handler charges outside the shared flush.
 */
#include "home/ShopChestView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/LocalClock.h"
#include "engine/tween/TweenManager.h"
#include "home/HomePopups.h"
#include "home/PageViewHero.h"
#include "home/ShopTexts.h"
#include "progress/ChestRoll.h"
#include "progress/GoldenChestDropData.h"
#include "progress/LegendaryChestDropData.h"
#include "progress/TimedRewardHelper.h"
#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/events/PageScrollBarNotificationEvent.h"
#include "shell/util/NumberFormat.h"
#include "shell/util/RUtils.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"

namespace {

constexpr std::int32_t kShopPage = 2;

template <class Handler>
void bindText(const engine::Handle<ButtonText>& item, ShopChestView& view, Handler handler) {
  if (ButtonText* b = item.get()) StageUiKit::bind(b->button, view, handler);
}

void show(ButtonText* item, bool shown) {
  if (item) item->setActive(shown);
}

// Uses one of a timed reward's uses, when one is left.
bool useTimed(TimedRewardId id) { return TimedRewardHelper::tryCountToNextReward(id); }

}  // namespace

// The handles must be filled before this runs, since an empty one is skipped and not bound later;
// ShopLayout::build keeps the page inactive until they are.
void ShopChestView::awake() {
  if (ButtonTextNode* node = buttonGChestAd.get()) {
    if (ButtonText* b = node->buttonPositive.get())
      StageUiKit::bind(b->button, *this, &ShopChestView::onClickButtonGChestAd);
    if (ButtonText* b = node->buttonNegative.get())
      StageUiKit::bind(b->button, *this, &ShopChestView::onClickButtonGChestAdDisabled);
  }
  bindText(buttonGChestGold, *this, &ShopChestView::onClickButtonGChestGold);
  bindText(buttonGChestKey, *this, &ShopChestView::onClickButtonGChestKey);
  bindText(buttonLChestDiamond, *this, &ShopChestView::onClickButtonLChestDiamond);
  bindText(buttonLChestKey, *this, &ShopChestView::onClickButtonLChestKey);
}

void ShopChestView::onEnable() {
  tickTimer_ = 0;
  updateChestUI();
}

void ShopChestView::onDisable() {
  if (pendingRefresh_.isActive()) pendingRefresh_.kill();
  pendingRefresh_.reset();
}

// Static, so the question can be asked with no section on screen. It tests the same three sources
// as the badge in updateChestUI, so a new free way to a chest belongs in both.
bool ShopChestView::isAnyChestWaiting() {
  const RewardSnapshot ad = TimedRewardHelper::getRewardSnapshot(TimedRewardId::GoldenChestAd);
  const RewardSnapshot g = TimedRewardHelper::getRewardSnapshot(TimedRewardId::GoldenChestKey);
  const RewardSnapshot l = TimedRewardHelper::getRewardSnapshot(TimedRewardId::LegendaryChest);
  return ad.rewardCount > 0 || g.rewardCount + ChestKeyHelper::gKeys() > 0 ||
         l.rewardCount + ChestKeyHelper::lKeys() > 0;
}

void ShopChestView::updateChestUI() {
  const RewardSnapshot ad = TimedRewardHelper::getRewardSnapshot(TimedRewardId::GoldenChestAd);
  if (ButtonTextNode* node = buttonGChestAd.get()) node->setPositive(ad.rewardCount > 0);

  const RewardSnapshot g = TimedRewardHelper::getRewardSnapshot(TimedRewardId::GoldenChestKey);
  // Sums of counts held at the 32-bit limit: a stored key count near the limit must not wrap.
  const std::int64_t keysG = static_cast<std::int64_t>(g.rewardCount) + ChestKeyHelper::gKeys();
  // Key and price buttons share one place in the layout, so their conditions are exact opposites:
  // one of the two shows, never both.
  show(buttonGChestKey.get(), keysG > 0);
  show(buttonGChestGold.get(), keysG <= 0);
  if (ItemText* t = itemGKeyCountdown.get()) t->setActive(keysG <= 0);
  // The text gives keys held over keys needed: one free key and two stored ones read 3/1.
  if (keysG > 0) {
    if (ButtonText* b = buttonGChestKey.get()) b->setText(Corvel::RUtils::FormatString("{0}/1", keysG));
  } else {
    if (ButtonText* b = buttonGChestGold.get())
      b->setText(Corvel::NumberFormat::format(GOLDEN_CHEST_PRICE_GOLD, Corvel::NumberFormat::AMOUNT));
    // Kept only while the countdown shows; with a key in hand the stored value goes stale, and
    // writeCountdown ignores it because the item is inactive.
    gKeySecondsLeft = g.secondsLeft;
  }

  const RewardSnapshot l = TimedRewardHelper::getRewardSnapshot(TimedRewardId::LegendaryChest);
  const std::int64_t keysL = static_cast<std::int64_t>(l.rewardCount) + ChestKeyHelper::lKeys();
  show(buttonLChestKey.get(), keysL > 0);
  show(buttonLChestDiamond.get(), keysL <= 0);
  if (ItemText* t = itemLKeyCountdown.get()) t->setActive(keysL <= 0);
  if (keysL > 0) {
    if (ButtonText* b = buttonLChestKey.get()) b->setText(Corvel::RUtils::FormatString("{0}/1", keysL));
  } else {
    if (ButtonText* b = buttonLChestDiamond.get())
      b->setText(Corvel::NumberFormat::format(LEGENDARY_CHEST_PRICE_DIAMOND, Corvel::NumberFormat::AMOUNT));
    lKeySecondsLeft = l.secondsLeft;
  }

  // Goes with the seconds just stored and must be set before the tick below, which would otherwise
  // subtract time from before this refresh.
  snapshotStartTime = engine::LocalClock::now();
  // The countdowns read right at once, not a second later.
  tickCountdown();
  PageScrollBarNotificationEvent::trigger(kShopPage, ad.rewardCount > 0 || keysG > 0 || keysL > 0);
}

void ShopChestView::updateChestUIDelayed() {
  // A countdown standing at zero asks again on every tick, and both countdowns may ask at once;
  // one waiting refresh serves them all.
  if (pendingRefresh_.isActive()) return;
  engine::Handle<ShopChestView> self(this);
  pendingRefresh_ = engine::tweens().delayedCall(
      REFRESH_DELAY,
      [self] {
        if (ShopChestView* view = self.get()) {
          // Cleared before the refresh, because that ends in a tick which may find a countdown
          // still at zero and need to schedule another.
          view->pendingRefresh_.reset();
          if (view->isActiveAndEnabled()) view->updateChestUI();
        }
      },
      true);
}

void ShopChestView::update() {
  tickTimer_ += world()->clock().unscaledDeltaTime;
  if (tickTimer_ < 1.0f) return;
  // Keeps the fraction so that ticks don't drift: 1.3 becomes 0.3. A long frame that brings the
  // timer to 3.4 leaves 0.4 and gives one tick, which is enough as the time left comes from the
  // clock and not from a count of ticks.
  tickTimer_ = std::fmod(tickTimer_, 1.0f);
  tickCountdown();
}

void ShopChestView::writeCountdown(ItemText* item, std::int64_t secondsLeft, double ran,
                                   std::string_view format, const char* endedLine) {
  if (!item || !item->activeSelf()) return;
  // Whole seconds run are subtracted: 90 left and 12.7 run gives 78. The floor at 0 covers a
  // countdown that ended while no tick ran.
  const std::int64_t s = std::max<std::int64_t>(secondsLeft - static_cast<std::int64_t>(ran), 0);
  item->setText(Corvel::RUtils::FormatString(format, Corvel::RUtils::standardizeTimer(s)));
  if (s == 0) {
    engine::logLine(endedLine);
    updateChestUIDelayed();
  }
}

void ShopChestView::tickCountdown() {
  const double ran = engine::LocalClock::now().secondsSince(snapshotStartTime);
  if (ran < 0) {
    // The clock went back: the keys' times are read afresh rather than counted up.
    updateChestUI();
    // The refresh has already ticked with a new stamp; going on would write the countdowns from
    // the negative time.
    return;
  }
  writeCountdown(itemGKeyCountdown.get(), gKeySecondsLeft, ran, ShopTexts::GOLDEN_KEY_COUNTDOWN,
                 "cooldown 1 ended");
  writeCountdown(itemLKeyCountdown.get(), lKeySecondsLeft, ran, ShopTexts::LEGENDARY_KEY_COUNTDOWN,
                 "cooldown 2 ended");
}

// `pay` must take the whole price or nothing, since a refusal leaves at once with no roll and
// nothing to give back.
bool ShopChestView::openChest(ChestKind kind, const std::function<bool()>& pay) {
  std::vector<HeroCardReward> rewards;
  {
    // The price, the use of a key and every card reach the store in one flush, before anything
    // shows: the popup only displays what is already stored.
    engine::Prefs::FlushGroup together;
    if (!pay()) return false;
    if (kind == ChestKind::Golden)
      rewards = ChestRoll::roll(GoldenChestDropData());
    else
      rewards = ChestRoll::roll(LegendaryChestDropData());
  }
  HomePopups::showPopupOpenChest(kind, std::move(rewards));
  // The hero page shows card counts and locks: it rebuilds its grid the next time it shows.
  if (PageViewHero::instance) PageViewHero::instance->updateListHeroUI();
  return true;
}

void ShopChestView::onClickButtonGChestAd() {
  if (TimedRewardHelper::getRewardSnapshot(TimedRewardId::GoldenChestAd).rewardCount <= 0) {
    updateChestUI();
    onClickButtonGChestAdDisabled();
    return;
  }
  // The view may be gone when the video ends. openChest is static, so the chest can still be
  // granted; only the refresh needs the view.
  engine::Handle<ShopChestView> self(this);
  Corvel::AdManager::showRewardedVideoValidated(
      [self] {
        // A use already gone by the time the video ends opens nothing.
        if (!openChest(ChestKind::Golden, [] { return useTimed(TimedRewardId::GoldenChestAd); }))
          ShopTexts::toast(ShopTexts::NO_MORE_FREE_CHESTS);
        if (ShopChestView* view = self.get()) view->updateChestUI();
      },
      nullptr);
}

void ShopChestView::onClickButtonGChestAdDisabled() { ShopTexts::toast(ShopTexts::NO_MORE_FREE_CHESTS); }

void ShopChestView::onClickButtonGChestGold() {
  const bool opened = openChest(ChestKind::Golden, [] {
    if (GoldHelper::gold() < GOLDEN_CHEST_PRICE_GOLD) return false;
    GoldHelper::update(-GOLDEN_CHEST_PRICE_GOLD);
    return true;
  });
  if (!opened) {
    ShopTexts::toast(ShopTexts::NOT_ENOUGH_GOLD);
    return;
  }
  if (UIGoldDirector* d = UIGoldDirector::instance()) d->refreshAll();
}

void ShopChestView::onClickButtonGChestKey() {
  // With neither a stored nor a free key this refuses, nothing is rolled, and the refresh below
  // corrects the button.
  openChest(ChestKind::Golden, [] {
    if (ChestKeyHelper::gKeys() > 0) {
      ChestKeyHelper::updateGoldenKey(-1);
      return true;
    }
    return useTimed(TimedRewardId::GoldenChestKey);
  });
  updateChestUI();
}

void ShopChestView::onClickButtonLChestDiamond() {
  const bool opened = openChest(ChestKind::Legendary, [] {
    if (DiamondHelper::diamonds() < LEGENDARY_CHEST_PRICE_DIAMOND) return false;
    DiamondHelper::update(-LEGENDARY_CHEST_PRICE_DIAMOND);
    return true;
  });
  if (!opened) {
    ShopTexts::toast(ShopTexts::NOT_ENOUGH_DIAMONDS);
    return;
  }
  if (UIDiamondDirector* d = UIDiamondDirector::instance()) d->refreshAll();
}

void ShopChestView::onClickButtonLChestKey() {
  openChest(ChestKind::Legendary, [] {
    if (ChestKeyHelper::lKeys() > 0) {
      ChestKeyHelper::updateLegendaryKey(-1);
      return true;
    }
    return useTimed(TimedRewardId::LegendaryChest);
  });
  updateChestUI();
}

// A widget handle added to the header needs its line here too.
void ShopChestView::remapReferences(const engine::ReferenceMap& map) {
  map.remap(buttonGChestAd);
  map.remap(buttonGChestGold);
  map.remap(buttonGChestKey);
  map.remap(buttonLChestDiamond);
  map.remap(buttonLChestKey);
  map.remap(itemGKeyCountdown);
  map.remap(itemLKeyCountdown);
}
