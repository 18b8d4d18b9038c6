/*
 * Turns a chest's rules into card rewards by drawing from a bag of hero copies, so the hero table
 * itself stays untouched.
 */
#include "progress/ChestRoll.h"

#include <optional>

#include "engine/prefs/Prefs.h"
#include "progress/HeroHelper.h"
#include "progress/WeightedRandomizer.h"

std::vector<HeroCardReward> ChestRoll::roll(const ChestDropData& chestDropData) {
  WeightedRandomizer<HeroInfo> bag;
  for (HeroInfo& hero : HeroHelper::getListHeroUnlockedByCard()) {
    const float weight = HeroHelper::isHeroUnlocked(hero)
                             ? chestDropData.getDropWeightForUnlockedHero(hero.dropWeight)
                             : chestDropData.getDropWeightForLockedHero(hero.dropWeight);
    // The weight is worked out first because this move leaves the hero's strings unspecified.
    bag.Add(std::move(hero), weight);
  }

  const int heroCount = chestDropData.numHeroRange.random();
  std::vector<HeroCardReward> rewards;
  for (int i = 0; i < heroCount; ++i) {
    // Rules asking for more heroes than there are card heroes get every hero once.
    std::optional<HeroInfo> hero = bag.TakeRandomObject();
    if (!hero) break;
    const int cards = chestDropData.cardRangePerHero.random();
    // The count is updated before the reward is built, since the move below takes the id away.
    HeroHelper::updateCollectedCards(hero->id, cards);
    rewards.emplace_back(std::move(*hero), cards);
  }
  engine::Prefs::Save();
  return rewards;
}
