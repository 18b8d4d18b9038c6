/*
 * Sells a gold pack for diamonds: setData keeps the pack, and a press on the button bound in awake
 * charges and pays out that stored copy, not the labels' text.
 */
#include "home/ILvShopGold.h"

#include "engine/prefs/Prefs.h"
#include "home/ShopTexts.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/util/NumberFormat.h"
#include "stage_ui/StageUiKit.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"

void ILvShopGold::awake() { StageUiKit::bind(buttonPurchase, *this, &ILvShopGold::onClickButtonPurchase); }

void ILvShopGold::setData(const GoldPack& pack) {
  goldPack = pack;
  if (engine::Label* l = textGoldAmount.get())
    l->text = Corvel::NumberFormat::format(pack.amount, Corvel::NumberFormat::GAIN);
  if (engine::Label* l = textPrice.get())
    l->text = Corvel::NumberFormat::format(pack.price, Corvel::NumberFormat::AMOUNT);
}

void ILvShopGold::onClickButtonPurchase() {
  // A balance equal to the price is enough: 50 diamonds buy a pack at 50, while 49 get the toast
  // and change nothing.
  if (DiamondHelper::diamonds() < goldPack.price) {
    ShopTexts::toast(ShopTexts::NOT_ENOUGH_DIAMONDS);
    return;
  }
  {
    // The price and the gold reach the store together.
    engine::Prefs::FlushGroup together;
    DiamondHelper::update(-goldPack.price);
    GoldHelper::update(goldPack.amount);
  }
  // Comes after the group's scope has closed; without a director the purchase still stands and
  // only its display is left out.
  if (UIDiamondDirector* d = UIDiamondDirector::instance()) d->refreshAll();
  if (UIGoldDirector* d = UIGoldDirector::instance())
    d->showCollectingFx(transform().position(), goldPack.amount, nullptr);
}

void ILvShopGold::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textGoldAmount);
  map.remap(textPrice);
  map.remap(buttonPurchase);
}
