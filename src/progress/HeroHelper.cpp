#include "progress/HeroHelper.h"

#include <cassert>

#include "engine/prefs/Prefs.h"
#include "progress/HeroTable.h"
#include "shell/assets/ResourceLoader.h"

namespace {
constexpr const char* kKeyHeroId = "hero_id";
constexpr std::string_view kKeyCollectedCards = "collected_cards";
constexpr std::string_view kKeyUnlocked = "hero_unlocked";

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
    for (const HeroRow& row : HeroTable::rows()) records.push_back(row.info);
    return records;
  }();
  return table;
}

void HeroHelper::init() {
  assert(!listHero().empty());
  heroId = engine::Prefs::GetString(kKeyHeroId, listHero().front().id);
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
      return getCollectedCards(heroInfo.id) >= heroInfo.priceValue;
    case HeroPricingStyle::Diamond:
      return engine::Prefs::GetInt(key(kKeyUnlocked, heroInfo.id), 0) == 1;
    case HeroPricingStyle::Free:
      return true;
  }
  return false;
}

bool HeroHelper::isSelected(std::string_view id) { return heroId == id; }

void HeroHelper::setSelected(std::string_view id) {
  heroId = std::string(id);
  engine::Prefs::SetString(kKeyHeroId, heroId);
  engine::Prefs::Save();
}

std::int32_t HeroHelper::getCollectedCards(std::string_view id) {
  return engine::Prefs::GetInt(key(kKeyCollectedCards, id), 0);
}

void HeroHelper::updateCollectedCards(std::string_view id, std::int32_t amount) {
  engine::Prefs::SetInt(key(kKeyCollectedCards, id), getCollectedCards(id) + amount);
}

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

std::vector<HeroInfo> HeroHelper::getListHeroUnlockedByCard() {
  std::vector<HeroInfo> out;
  for (const HeroInfo& hero : listHero())
    if (hero.pricingStyle == HeroPricingStyle::Card) out.push_back(hero);
  return out;
}
