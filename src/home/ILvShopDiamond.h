#pragma once
// A diamond row of the shop. Diamonds are sold only for watching a video (ILvShopDiamondFree); the
// row holds what every diamond row shows.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "progress/wallets/DiamondPack.h"

/// One diamond row.
class ILvShopDiamond : public engine::Component {
  ENGINE_COMPONENT(ILvShopDiamond)
 public:
  /// The diamonds paid out, "+#,##0".
  engine::Handle<engine::Label> textDiamondAmount;
  /// The price's text.
  engine::Handle<engine::Label> textPrice;
  /// The pack shown.
  DiamondPack diamondPack{Corvel::Currency::Ad, 0, ""};

  /// Stores the pack and writes its texts.
  virtual void setData(const DiamondPack& pack);
  /// Nothing to buy with a currency: the free row plays a video instead.
  virtual void onClickButtonPurchase() {}

 protected:
  void remapReferences(const engine::ReferenceMap& map) override;
};
