// The hero table holds each hero's facts once; what is said twice in a row must agree, and the
// registry, the models the game loads and the model tool all see the same heroes in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cast/heroes/HeroModelAssets.h"
#include "progress/HeroHelper.h"
#include "progress/HeroTable.h"

namespace {

TEST(HeroTable, AStaffShootsMagicAndABowOrACrossbowShootsArrows) {
  for (const HeroRow& row : HeroTable::rows())
    EXPECT_EQ(row.shootsMagic(), row.motion.shot == ShotStyle::Cast) << row.info.id;
}

TEST(HeroTable, TheRegistryAndTheCastListTheSameHeroesInTheTablesOrder) {
  std::vector<std::string> table, registry, cast;
  for (const HeroRow& row : HeroTable::rows()) table.push_back(row.info.id);
  for (const HeroInfo& hero : HeroHelper::listHero()) registry.push_back(hero.id);
  for (const HeroModelAssets::Entry& entry : HeroModelAssets::roster()) cast.emplace_back(entry.id);
  EXPECT_EQ(table, (std::vector<std::string>{"h1", "h2", "h4", "h3", "h6", "h5", "h7", "h8"}));
  EXPECT_EQ(registry, table);
  EXPECT_EQ(cast, table);
}

TEST(HeroTable, FindsEachHeroByItsIdAndNoneForAnIdOutsideIt) {
  for (const HeroRow& row : HeroTable::rows()) {
    ASSERT_NE(HeroTable::find(row.info.id), nullptr) << row.info.id;
    EXPECT_EQ(HeroTable::find(row.info.id)->info.name, row.info.name);
  }
  EXPECT_EQ(HeroTable::find("h9"), nullptr);
  EXPECT_EQ(HeroTable::find("H1"), nullptr);
}

}  // namespace
