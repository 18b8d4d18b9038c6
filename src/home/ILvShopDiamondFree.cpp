#include "home/ILvShopDiamondFree.h"

#include "ads/AdManager.h"
#include "engine/prefs/Prefs.h"
#include "home/ShopTexts.h"
#include "progress/TimedRewardHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIDiamondDirector.h"

void ILvShopDiamondFree::awake() {
  if (ButtonTextNode* node = buttonWatchAd.get()) {
    if (ButtonText* b = node->buttonPositive.get())
      StageUiKit::bind(b->button, *this, &ILvShopDiamondFree::onClickButtonPurchase);
    if (ButtonText* b = node->buttonNegative.get())
      StageUiKit::bind(b->button, *this, &ILvShopDiamondFree::onClickButtonDisabled);
  }
}

void ILvShopDiamondFree::onEnable() { updateButtonWatchAd(); }

void ILvShopDiamondFree::setData(const DiamondPack& pack) {
  diamondPack = pack;
  updateButtonWatchAd();
}

void ILvShopDiamondFree::updateButtonWatchAd() {
  if (ButtonTextNode* node = buttonWatchAd.get())
    node->setPositive(TimedRewardHelper::getRewardSnapshot(TimedRewardId::Diamond).rewardCount > 0);
}

void ILvShopDiamondFree::onClickButtonPurchase() {
  // The button's form may be stale (the day's last pack taken on another screen, or a key press
  // on a row whose form has not been read again): the allowance decides.
  if (TimedRewardHelper::getRewardSnapshot(TimedRewardId::Diamond).rewardCount <= 0) {
    updateButtonWatchAd();
    onClickButtonDisabled();
    return;
  }
  engine::Handle<ILvShopDiamondFree> self(this);
  Corvel::AdManager::showRewardedVideoValidated(
      [self] {
        if (ILvShopDiamondFree* row = self.get()) row->pay();
      },
      nullptr);
}

void ILvShopDiamondFree::pay() {
  RewardSnapshot after;
  {
    // The use and the diamonds reach the store together; a use already gone pays nothing.
    engine::Prefs::FlushGroup together;
    if (!TimedRewardHelper::tryCountToNextReward(TimedRewardId::Diamond, &after)) {
      updateButtonWatchAd();
      onClickButtonDisabled();
      return;
    }
    DiamondHelper::update(diamondPack.amount);
  }
  if (UIDiamondDirector* d = UIDiamondDirector::instance())
    d->showCollectingFx(transform().position(), diamondPack.amount, nullptr);
  if (ButtonTextNode* node = buttonWatchAd.get()) node->setPositive(after.rewardCount > 0);
}

void ILvShopDiamondFree::onClickButtonDisabled() { ShopTexts::toast(ShopTexts::NO_MORE_FREE_DIAMONDS); }

void ILvShopDiamondFree::remapReferences(const engine::ReferenceMap& map) {
  ILvShopDiamond::remapReferences(map);
  map.remap(buttonWatchAd);
}
