/*
 * Fills the two entries of the currency table, each pairing a timed reward with its toast text,
 * its wallet's update function and its collect effect.
 */
#include "home/ShopFreePacks.h"

#include "home/ShopTexts.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"

constinit const FreePackCurrency ShopFreePacks::GOLD{TimedRewardId::Gold, ShopTexts::NO_MORE_FREE_GOLD,
                                                     GoldHelper::update,
                                                     [](engine::Vec3 from, std::int32_t amount) {
                                                       // Without a director the effect is skipped; the
                                                       // amount is paid through `pay`, so the wallet does
                                                       // not depend on it.
                                                       if (UIGoldDirector* d = UIGoldDirector::instance())
                                                         d->showCollectingFx(from, amount, nullptr);
                                                     }};

constinit const FreePackCurrency ShopFreePacks::DIAMONDS{
    TimedRewardId::Diamond, ShopTexts::NO_MORE_FREE_DIAMONDS, DiamondHelper::update,
    [](engine::Vec3 from, std::int32_t amount) {
      if (UIDiamondDirector* d = UIDiamondDirector::instance()) d->showCollectingFx(from, amount, nullptr);
    }};
