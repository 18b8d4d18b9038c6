#include "home/ILvShopGoldFree.h"

#include "ads/AdManager.h"
#include "engine/prefs/Prefs.h"
#include "home/ShopTexts.h"
#include "progress/TimedRewardHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIGoldDirector.h"

void ILvShopGoldFree::awake() {
  if (ButtonTextNode* node = buttonWatchAd.get()) {
    if (ButtonText* b = node->buttonPositive.get())
      StageUiKit::bind(b->button, *this, &ILvShopGoldFree::onClickButtonPurchase);
    if (ButtonText* b = node->buttonNegative.get())
      StageUiKit::bind(b->button, *this, &ILvShopGoldFree::onClickButtonDisabled);
  }
}

void ILvShopGoldFree::onEnable() { updateButtonWatchAd(); }

void ILvShopGoldFree::setData(const GoldPack& pack) {
  goldPack = pack;
  updateButtonWatchAd();
}

void ILvShopGoldFree::updateButtonWatchAd() {
  if (ButtonTextNode* node = buttonWatchAd.get())
    node->setPositive(TimedRewardHelper::getRewardSnapshot(TimedRewardId::Gold).rewardCount > 0);
}

void ILvShopGoldFree::onClickButtonPurchase() {
  // The button's form may be stale (the day's last pack taken on another screen, or a key press
  // on a row whose form has not been read again): the allowance decides.
  if (TimedRewardHelper::getRewardSnapshot(TimedRewardId::Gold).rewardCount <= 0) {
    updateButtonWatchAd();
    onClickButtonDisabled();
    return;
  }
  engine::Handle<ILvShopGoldFree> self(this);
  Corvel::AdManager::showRewardedVideoValidated(
      [self] {
        if (ILvShopGoldFree* row = self.get()) row->pay();
      },
      nullptr);
}

void ILvShopGoldFree::pay() {
  RewardSnapshot after;
  {
    // The use and the gold reach the store together; a use already gone pays nothing.
    engine::Prefs::FlushGroup together;
    if (!TimedRewardHelper::tryCountToNextReward(TimedRewardId::Gold, &after)) {
      updateButtonWatchAd();
      onClickButtonDisabled();
      return;
    }
    GoldHelper::update(goldPack.amount);
  }
  if (UIGoldDirector* d = UIGoldDirector::instance())
    d->showCollectingFx(transform().position(), goldPack.amount, nullptr);
  if (ButtonTextNode* node = buttonWatchAd.get()) node->setPositive(after.rewardCount > 0);
}

void ILvShopGoldFree::onClickButtonDisabled() { ShopTexts::toast(ShopTexts::NO_MORE_FREE_GOLD); }

void ILvShopGoldFree::remapReferences(const engine::ReferenceMap& map) {
  ILvShopGold::remapReferences(map);
  map.remap(buttonWatchAd);
}
