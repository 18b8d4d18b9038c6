#pragma once
// The free diamond row: a diamond pack for watching a rewarded video, a few times a day.

#include "engine/core/Object.h"
#include "home/ILvShopDiamond.h"
#include "home/ILvShopFreeRow.h"
#include "home/ShopFreePacks.h"

/// The free diamond row (timed reward Diamond).
class ILvShopDiamondFree : public ILvShopFreeRow<ILvShopDiamond, DiamondPack, &ILvShopDiamond::diamondPack,
                                                 ShopFreePacks::DIAMONDS> {
  ENGINE_COMPONENT(ILvShopDiamondFree)
};
