#pragma once
// What the free rows of the shop share, whatever their currency: a pack paid for watching a rewarded
// video, a few times a day. The button shows whether one is left today, but the day's allowance, not
// the button's form, decides what a press does. `Row` is the currency's row, which holds the pack
// (its member `pack`) and the texts; `currency` is the row's line of the ShopFreePacks table.

#include <cstdint>
#include <string_view>

#include "ads/AdManager.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "home/ShopFreePacks.h"
#include "home/ShopTexts.h"
#include "progress/RewardSnapshot.h"
#include "progress/TimedRewardHelper.h"
#include "shell/popups/ButtonTextNode.h"
#include "stage_ui/StageUiKit.h"

/// A free row of `currency`'s packs, on top of the currency's row `Row`.
template <class Row, class Pack, Pack Row::*pack, const FreePackCurrency& currency>
class ILvShopFreeRow : public Row {
 public:
  /// Positive: watch a video; greyed: none left today.
  engine::Handle<ButtonTextNode> buttonWatchAd;

  /// Stores the pack and shows whether one is left today; the texts are the row's own.
  void setData(const Pack& shown) override {
    this->*pack = shown;
    updateButtonWatchAd();
  }
  /// The button positive exactly when one is left today.
  void updateButtonWatchAd() {
    if (ButtonTextNode* node = buttonWatchAd.get()) node->setPositive(left() > 0);
  }
  /// When one is left, plays a video that pays the pack and uses one; else the greyed answer.
  void onClickButtonPurchase() override {
    // The button's form may be stale (the day's last pack taken on another screen, or a key press
    // on a row whose form has not been read again): the allowance decides.
    if (left() <= 0) {
      updateButtonWatchAd();
      onClickButtonDisabled();
      return;
    }
    engine::Handle<ILvShopFreeRow> self(this);
    Corvel::AdManager::showRewardedVideoValidated(
        [self] {
          if (ILvShopFreeRow* row = self.get()) row->pay();
        },
        nullptr);
  }
  /// The greyed button: none left today.
  void onClickButtonDisabled() { ShopTexts::toast(currency.noneLeft); }

 protected:
  /// Binds both forms of the button.
  void awake() override {
    if (ButtonTextNode* node = buttonWatchAd.get()) {
      if (ButtonText* b = node->buttonPositive.get())
        StageUiKit::bind(b->button, *this, &ILvShopFreeRow::onClickButtonPurchase);
      if (ButtonText* b = node->buttonNegative.get())
        StageUiKit::bind(b->button, *this, &ILvShopFreeRow::onClickButtonDisabled);
    }
  }
  /// Reads the allowance again.
  void onEnable() override { updateButtonWatchAd(); }
  void remapReferences(const engine::ReferenceMap& map) override {
    Row::remapReferences(map);
    map.remap(buttonWatchAd);
  }

 private:
  // Packs left today.
  static std::int32_t left() { return TimedRewardHelper::getRewardSnapshot(currency.reward).rewardCount; }

  // The video's reward: uses one of today's packs and pays it, or pays nothing when none is left.
  void pay() {
    const std::int32_t amount = (this->*pack).amount;
    RewardSnapshot after;
    {
      // The use and the currency reach the store together; a use already gone pays nothing.
      engine::Prefs::FlushGroup together;
      if (!TimedRewardHelper::tryCountToNextReward(currency.reward, &after)) {
        updateButtonWatchAd();
        onClickButtonDisabled();
        return;
      }
      currency.pay(amount);
    }
    currency.showCollecting(this->transform().position(), amount);
    if (ButtonTextNode* node = buttonWatchAd.get()) node->setPositive(after.rewardCount > 0);
  }
};
