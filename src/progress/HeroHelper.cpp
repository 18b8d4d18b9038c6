/*
 * Answers questions about heroes by joining a fixed table with values from the preference store.
 * The selected id is held in memory, so init has to run before it is asked for, whereas card
 * counts and unlock marks are read through the store at each call. A card hero's unlock follows
 * from its count and needs no mark, so cards from a chest take effect with no further step.
 */
#include "progress/HeroHelper.h"

#include <cassert>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRead.h"
#include "progress/HeroTable.h"
#include "progress/Saturating.h"
#include "shell/assets/ResourceLoader.h"

namespace {
constexpr const char* kKeyHeroId = "hero_id";
constexpr std::string_view kKeyCollectedCards = "collected_cards";
constexpr std::string_view kKeyUnlocked = "hero_unlocked";

// Joins the parts without a separator, so h2 gives "collected_cardsh2". Changing a prefix or an id
// cuts off the values already stored under it.
std::string key(std::string_view prefix, std::string_view id) {
  std::string out(prefix);
  out += id;
  return out;
}
}  // namespace

const std::vector<HeroInfo>& HeroHelper::listHero() {
  // The records of the hero table, in its order: h4 comes before h3 and h6 before h5.
  static const std::vector<HeroInfo> table = [] {
    std::vector<HeroInfo> records;
    // The records are copies, so a pointer from findHero points into this list and not into the
    // rows of HeroTable.
    for (const HeroRow& row : HeroTable::rows()) records.push_back(row.info);
    return records;
  }();
  return table;
}

void HeroHelper::init() {
  assert(!listHero().empty());
  heroId = engine::readStoredString(
      kKeyHeroId, listHero().front().id, [](const std::string& id) { return findHero(id) != nullptr; },
      "the id of a hero of the table");
}

const HeroInfo* HeroHelper::findHero(std::string_view id) {
  for (const HeroInfo& hero : listHero())
    if (hero.id == id) return &hero;
  return nullptr;
}

std::string HeroHelper::getCurrentHeroPrefabPath() {
  // Only ids of the table reach a path, whatever the store holds.
  const HeroInfo* hero = findHero(heroId);
  return ResourceLoader::pathHeroModel(hero ? hero->id : listHero().front().id);
}

bool HeroHelper::isHeroUnlocked(const HeroInfo& heroInfo) {
  switch (heroInfo.pricingStyle) {
    case HeroPricingStyle::Card:
      // With a price of 10 cards, 9 leave the hero locked and the tenth unlocks it.
      return getCollectedCards(heroInfo.id) >= heroInfo.priceValue;
    case HeroPricingStyle::Diamond:
      // Only the 1 that a purchase writes unlocks; any other number is no purchase.
      return engine::readStoredInt(
                 key(kKeyUnlocked, heroInfo.id),
                 {0, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                  "0 or 1", [](int mark) { return mark == 1 ? 1 : 0; }}) == 1;
    case HeroPricingStyle::Free:
      return true;
  }
  // Reached only if the style holds a number outside the enum; such a hero counts as locked.
  return false;
}

bool HeroHelper::isSelected(std::string_view id) { return heroId == id; }

void HeroHelper::setSelected(std::string_view id) {
  // The temporary string is complete before the assignment, so `id` may even be a view of heroId
  // itself.
  heroId = std::string(id);
  engine::Prefs::SetString(kKeyHeroId, heroId);
  engine::Prefs::Save();
}

std::int32_t HeroHelper::getCollectedCards(std::string_view id) {
  // Cards are only ever added, so a count below 0 was never written by the game.
  return engine::readStoredInt(key(kKeyCollectedCards, id),
                               {0, 0, std::numeric_limits<std::int32_t>::max(), "a card count of 0 or more"});
}

void HeroHelper::updateCollectedCards(std::string_view id, std::int32_t amount) {
  engine::Prefs::SetInt(key(kKeyCollectedCards, id), addSaturated(getCollectedCards(id), amount));
}

// The mark has an effect only for Diamond heroes, as isHeroUnlocked does not read it for the other
// styles.
void HeroHelper::setUnlocked(std::string_view id) {
  engine::Prefs::SetInt(key(kKeyUnlocked, id), 1);
  engine::Prefs::Save();
}

float HeroHelper::getTalentBonus(TalentId talentId) {
  const HeroInfo* hero = findHero(heroId);
  if (!hero) return 0;
  for (const HeroTalent& talent : hero->talents)
    if (talent.talentId == talentId) return talent.value;
  return 0;
}

// Hands out copies, which lets ChestRoll move them into its bag without emptying the table.
std::vector<HeroInfo> HeroHelper::getListHeroUnlockedByCard() {
  std::vector<HeroInfo> out;
  for (const HeroInfo& hero : listHero())
    if (hero.pricingStyle == HeroPricingStyle::Card) out.push_back(hero);
  return out;
}
