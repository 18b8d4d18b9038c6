/*
 * Checks the hero table, the selected hero and the rules that unlock a hero. The fixture gives
 * each test a world of its own and calls HeroHelper::init(), which reads the selection from the
 * store. Selecting a hero changes heroId, which in turn decides the talent bonuses and the model
 * path. Card counts and unlock marks are stored under keys that end in the hero's id, and the
 * tests read these keys directly to see what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "progress/HeroCardReward.h"
#include "progress/HeroHelper.h"

namespace {

class HeroHelperTest : public ::testing::Test {
 protected:
  // heroId is static, so it is read again from this test's new store before the body runs.
  void SetUp() override { HeroHelper::init(); }
  engine::World world;
};

// Reduces heroes to their ids, so that one comparison checks both membership and order.
std::vector<std::string> ids(const std::vector<HeroInfo>& heroes) {
  std::vector<std::string> out;
  for (const auto& h : heroes) out.push_back(h.id);
  return out;
}

TEST_F(HeroHelperTest, HeroTableIsInItsListedOrder) {
  struct Row {
    const char* id;
    const char* name;
    HeroPricingStyle style;
    int price;
    float weight;
    std::vector<HeroTalent> talents;
  };
  // The order is part of the check and does not follow the ids: h4 stands before h3, and h6 before
  // h5.
  const Row rows[] = {
      {"h1", "Swordman", HeroPricingStyle::Free, 0, 0, {HeroTalent::gold(10)}},
      {"h2", "Assassin", HeroPricingStyle::Card, 10, 100, {HeroTalent::gold(15)}},
      {"h4", "Butcher", HeroPricingStyle::Card, 20, 65, {HeroTalent::gold(10), HeroTalent::duration(10)}},
      {"h3", "Witcher", HeroPricingStyle::Card, 30, 60, {HeroTalent::gold(20), HeroTalent::duration(10)}},
      {"h6", "Spearman", HeroPricingStyle::Card, 40, 50, {HeroTalent::gold(20), HeroTalent::duration(15)}},
      {"h5",
       "Armored Soldier",
       HeroPricingStyle::Card,
       50,
       30,
       {HeroTalent::gold(30), HeroTalent::duration(15)}},
      {"h7",
       "Royal Witcher",
       HeroPricingStyle::Diamond,
       1000,
       0,
       {HeroTalent::gold(50), HeroTalent::duration(30)}},
      {"h8", "Prince", HeroPricingStyle::Card, 80, 20, {HeroTalent::gold(50), HeroTalent::duration(20)}},
  };
  const auto& table = HeroHelper::listHero();
  // Stops the test on a different size, since the loop uses one index for both tables.
  ASSERT_EQ(table.size(), std::size(rows));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].id, rows[i].id);
    EXPECT_EQ(table[i].name, rows[i].name);
    EXPECT_EQ(table[i].pricingStyle, rows[i].style);
    EXPECT_EQ(table[i].priceValue, rows[i].price);
    EXPECT_EQ(table[i].dropWeight, rows[i].weight);
    EXPECT_EQ(table[i].talents, rows[i].talents) << rows[i].id;
  }
}

TEST_F(HeroHelperTest, FirstStartSelectsTheFreeHero) {
  EXPECT_EQ(HeroHelper::heroId, "h1");
  EXPECT_TRUE(HeroHelper::isSelected("h1"));
  EXPECT_TRUE(HeroHelper::isHeroUnlocked(HeroHelper::listHero()[0]));
  EXPECT_EQ(HeroHelper::getTalentBonus(TalentId::Gold), 10);
  // A talent the hero lacks counts as 0; h1 has only the gold talent.
  EXPECT_EQ(HeroHelper::getTalentBonus(TalentId::Duration), 0);
  EXPECT_EQ(HeroHelper::getCurrentHeroPrefabPath(), "Heroes/h1");
}

TEST_F(HeroHelperTest, SelectedHeroGivesItsTalentsAndModelPath) {
  struct Case {
    const char* id;
    float gold;
    float duration;
  };
  // The seven heroes other than h1, whose values the first-start test covers.
  const Case cases[] = {{"h2", 15, 0},  {"h4", 10, 10}, {"h3", 20, 10}, {"h6", 20, 15},
                        {"h5", 30, 15}, {"h7", 50, 30}, {"h8", 50, 20}};
  for (const Case& c : cases) {
    // Takes effect at once and is stored too: no init() runs before the checks below.
    HeroHelper::setSelected(c.id);
    EXPECT_EQ(HeroHelper::getTalentBonus(TalentId::Gold), c.gold) << c.id;
    EXPECT_EQ(HeroHelper::getTalentBonus(TalentId::Duration), c.duration) << c.id;
    EXPECT_EQ(HeroHelper::getCurrentHeroPrefabPath(), std::string("Heroes/") + c.id);
    EXPECT_EQ(engine::Prefs::GetString("hero_id"), c.id);
  }
}

TEST_F(HeroHelperTest, StoredSelectionIsReadAtInit) {
  engine::Prefs::SetString("hero_id", "h3");
  HeroHelper::init();
  EXPECT_EQ(HeroHelper::heroId, "h3");
  EXPECT_EQ(HeroHelper::getCurrentHeroPrefabPath(), "Heroes/h3");
}

TEST_F(HeroHelperTest, AnIdThatIsNotInTheTableNeverReachesAPath) {
  // Such an id is read as the first hero: its model, and its talents.
  for (const char* stored : {"h9", "../../etc/passwd", "Heroes/h2", "", "H1", "h1 "}) {
    engine::Prefs::SetString("hero_id", stored);
    HeroHelper::init();
    // heroId itself becomes h1, so the path below is built from an id of the table and not from
    // the stored text.
    EXPECT_EQ(HeroHelper::heroId, "h1") << stored;
    EXPECT_EQ(HeroHelper::getCurrentHeroPrefabPath(), "Heroes/h1") << stored;
    EXPECT_EQ(HeroHelper::getTalentBonus(TalentId::Gold), 10) << stored;
    EXPECT_EQ(HeroHelper::getTalentBonus(TalentId::Duration), 0) << stored;
  }
}

TEST_F(HeroHelperTest, CardHeroUnlocksWhenItsCardsReachThePrice) {
  const HeroInfo& assassin = *HeroHelper::findHero("h2");
  // Amounts add up. The price of h2 is 10 cards, so 9 leave it locked and 9 + 3 = 12 unlock it.
  HeroHelper::updateCollectedCards("h2", 9);
  EXPECT_FALSE(HeroHelper::isHeroUnlocked(assassin));
  HeroHelper::updateCollectedCards("h2", 3);
  EXPECT_EQ(HeroHelper::getCollectedCards("h2"), 12);
  EXPECT_TRUE(HeroHelper::isHeroUnlocked(assassin));
  // Unlocking by cards is worked out from the count, so no unlock mark is written.
  EXPECT_FALSE(engine::Prefs::HasKey("hero_unlockedh2"));
  EXPECT_EQ(engine::Prefs::GetInt("collected_cardsh2"), 12);
}

TEST_F(HeroHelperTest, DiamondHeroUnlocksOnlyWhenBought) {
  const HeroInfo& royal = *HeroHelper::findHero("h7");
  // 5000 is far above the price of 1000, yet the hero stays locked: the pricing style decides, and
  // cards do not count for a diamond hero.
  HeroHelper::updateCollectedCards("h7", 5000);
  EXPECT_FALSE(HeroHelper::isHeroUnlocked(royal));
  HeroHelper::setUnlocked("h7");
  EXPECT_TRUE(HeroHelper::isHeroUnlocked(royal));
  EXPECT_EQ(engine::Prefs::GetInt("hero_unlockedh7"), 1);
}

// The free h1 and the diamond hero h7 are left out; the others keep the table's order.
TEST_F(HeroHelperTest, ChestsDropOnlyCardHeroes) {
  EXPECT_EQ(ids(HeroHelper::getListHeroUnlockedByCard()),
            (std::vector<std::string>{"h2", "h4", "h3", "h6", "h5", "h8"}));
}

TEST_F(HeroHelperTest, RecordsKeepTheirValues) {
  const HeroTalent talent(TalentId::Duration, 7.5f);
  EXPECT_EQ(talent.talentId, TalentId::Duration);
  EXPECT_EQ(talent.value, 7.5f);
  const HeroCardReward reward(*HeroHelper::findHero("h8"), 4);
  EXPECT_EQ(reward.heroInfo.id, "h8");
  EXPECT_EQ(reward.numCards, 4);
  // An unknown id gives a null pointer, so only ids known to be in the table are dereferenced
  // directly in these tests.
  EXPECT_EQ(HeroHelper::findHero("nobody"), nullptr);
}

}  // namespace
