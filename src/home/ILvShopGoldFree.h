#pragma once
// The free gold row: a gold pack for watching a rewarded video, a few times a day.

#include "engine/core/Object.h"
#include "home/ILvShopFreeRow.h"
#include "home/ILvShopGold.h"
#include "home/ShopFreePacks.h"

/// The free gold row (timed reward Gold).
class ILvShopGoldFree
    : public ILvShopFreeRow<ILvShopGold, GoldPack, &ILvShopGold::goldPack, ShopFreePacks::GOLD> {
  ENGINE_COMPONENT(ILvShopGoldFree)
};
