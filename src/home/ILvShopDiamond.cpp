/*
 * Keeps a copy of the pack, then writes its amount formatted as a gain and its price as ready
 * text, skipping a missing label.
 */
#include "home/ILvShopDiamond.h"

#include "shell/util/NumberFormat.h"

void ILvShopDiamond::setData(const DiamondPack& pack) {
  diamondPack = pack;
  if (engine::Label* l = textDiamondAmount.get())
    l->text = Corvel::NumberFormat::format(pack.amount, Corvel::NumberFormat::GAIN);
  if (engine::Label* l = textPrice.get()) l->text = pack.price;
}

void ILvShopDiamond::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textDiamondAmount);
  map.remap(textPrice);
}
