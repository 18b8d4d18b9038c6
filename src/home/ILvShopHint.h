#pragma once
// A hint row of the shop: a hint pack bought with gold.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progress/wallets/HintPack.h"

/// One hint row.
class ILvShopHint : public engine::Component {
  ENGINE_COMPONENT(ILvShopHint)
 public:
  /// The hints paid out, "x#,##0".
  engine::Handle<engine::Label> textHintAmount;
  /// The price, "#,##0".
  engine::Handle<engine::Label> textPrice;
  /// The row's buy button.
  engine::Handle<engine::Button> buttonPurchase;
  /// The pack shown.
  HintPack hintPack{Corvel::Currency::Gold, 0, 0};

  /// Stores the pack and writes its texts.
  void setData(const HintPack& pack);
  /// Buys the pack when the gold suffices, else says there are not enough.
  void onClickButtonPurchase();

 protected:
  /// Binds the buy button.
  void awake() override;
  void remapReferences(const engine::ReferenceMap& map) override;
};
