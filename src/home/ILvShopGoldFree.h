#pragma once
// The free gold row: a gold pack for watching a rewarded video, a few times a day.

#include "engine/core/Object.h"
#include "home/ILvShopGold.h"
#include "shell/popups/ButtonTextNode.h"

/// The free gold row (timed reward Gold).
class ILvShopGoldFree : public ILvShopGold {
  ENGINE_COMPONENT(ILvShopGoldFree)
 public:
  /// Positive: watch a video; greyed: none left today.
  engine::Handle<ButtonTextNode> buttonWatchAd;

  /// Stores the pack and shows whether one is left today; the texts are the row's own.
  void setData(const GoldPack& pack) override;
  /// The button positive exactly when one is left today.
  void updateButtonWatchAd();
  /// When one is left, plays a video that pays the pack and uses one; else the greyed answer.
  void onClickButtonPurchase() override;
  /// The greyed button: none left today.
  void onClickButtonDisabled();

 protected:
  /// Binds both forms of the button.
  void awake() override;
  /// Reads the allowance again.
  void onEnable() override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  // The video's reward: uses one of today's packs and pays it, or pays nothing when none is left.
  void pay();
};
