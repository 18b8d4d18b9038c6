/*
 * Trades gold for hints: awake binds the button, setData fills the labels and the stored pack, and
 * a press checks, charges and pays from that pack.
 */
#include "home/ILvShopHint.h"

#include "engine/prefs/Prefs.h"
#include "home/ShopTexts.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"
#include "shell/util/NumberFormat.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIGoldDirector.h"
#include "stage_ui/UIHintDirector.h"

void ILvShopHint::awake() { StageUiKit::bind(buttonPurchase, *this, &ILvShopHint::onClickButtonPurchase); }

void ILvShopHint::setData(const HintPack& pack) {
  hintPack = pack;
  if (engine::Label* l = textHintAmount.get())
    l->text = Corvel::NumberFormat::format(pack.amount, Corvel::NumberFormat::HINT_COUNT);
  if (engine::Label* l = textPrice.get())
    l->text = Corvel::NumberFormat::format(pack.price, Corvel::NumberFormat::AMOUNT);
}

void ILvShopHint::onClickButtonPurchase() {
  // Leaves before the flush group opens, so a refused press changes neither wallet; exactly the
  // price is enough, as 100 gold for a pack at 100.
  if (GoldHelper::gold() < hintPack.price) {
    ShopTexts::toast(ShopTexts::NOT_ENOUGH_GOLD);
    return;
  }
  {
    // The price and the hints reach the store together.
    engine::Prefs::FlushGroup together;
    GoldHelper::update(-hintPack.price);
    HintHelper::update(hintPack.amount);
  }
  // The gold display is merely refreshed, while the hints get a collecting effect from this row's
  // position; either director may be absent.
  if (UIGoldDirector* d = UIGoldDirector::instance()) d->refreshAll();
  if (UIHintDirector* d = UIHintDirector::instance())
    d->showCollectingFx(transform().position(), hintPack.amount, nullptr);
}

void ILvShopHint::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textHintAmount);
  map.remap(textPrice);
  map.remap(buttonPurchase);
}
