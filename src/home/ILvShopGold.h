#pragma once
// A gold row of the shop: a gold pack bought with diamonds.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progress/wallets/GoldPack.h"

/// One gold row.
class ILvShopGold : public engine::Component {
  ENGINE_COMPONENT(ILvShopGold)
 public:
  /// The gold paid out, "+#,##0".
  engine::Handle<engine::Label> textGoldAmount;
  /// The price, "#,##0".
  engine::Handle<engine::Label> textPrice;
  /// The row's buy button.
  engine::Handle<engine::Button> buttonPurchase;
  /// The pack shown.
  GoldPack goldPack{Corvel::Currency::Diamond, 0, 0};

  /// Stores the pack and writes its texts.
  virtual void setData(const GoldPack& pack);
  /// Buys the pack when the diamonds suffice, else says there are not enough.
  virtual void onClickButtonPurchase();

 protected:
  /// Binds the buy button.
  void awake() override;
  void remapReferences(const engine::ReferenceMap& map) override;
};
