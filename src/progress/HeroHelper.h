#pragma once
// The hero table, the selected hero, and the per-hero card counts and unlock marks.
//
// Stored values: "hero_id" (text, default the first hero's id), "collected_cards" + id (integer,
// default 0) and "hero_unlocked" + id (integer, 1 once a diamond hero is bought). The store is
// outside input: a stored id that is not in the table is logged and read as the first hero's, a
// negative card count as 0 and an unlock mark other than 1 as none. An id set later that is not in
// the table still never reaches an asset path and earns no talent bonus.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/HeroInfo.h"
#include "progress/TalentId.h"

/// The static holder of heroes.
class HeroHelper {
 public:
  HeroHelper() = delete;

  /// The id of the selected hero; empty until init().
  static inline std::string heroId;

  /// The hero table, in its fixed order. Built on first use, never changed.
  static const std::vector<HeroInfo>& listHero();

  /// Reads the selected hero from the store (default the first hero's id).
  static void init();
  /// "Heroes/<id>" of the selected hero; the first hero's when the selected id is not in the table.
  static std::string getCurrentHeroPrefabPath();
  /// Free: true; Card: enough cards collected; Diamond: bought.
  static bool isHeroUnlocked(const HeroInfo& heroInfo);
  /// True when `id` is the selected hero (exact comparison).
  static bool isSelected(std::string_view id);
  /// Selects a hero, stores it and flushes the store.
  static void setSelected(std::string_view id);
  /// The cards collected for a hero.
  static std::int32_t getCollectedCards(std::string_view id);
  /// Adds `amount` cards to a hero's count, held at the 32-bit limits; stored but not flushed (the
  /// caller flushes once).
  static void updateCollectedCards(std::string_view id, std::int32_t amount);
  /// Marks a hero as bought, stores and flushes.
  static void setUnlocked(std::string_view id);
  /// The selected hero's first talent of that kind, or 0 when it has none or is not in the table.
  static float getTalentBonus(TalentId talentId);
  /// A new list of the card heroes in table order: the heroes whose cards chests can drop.
  static std::vector<HeroInfo> getListHeroUnlockedByCard();
  /// The table entry with this id, or nullptr.
  static const HeroInfo* findHero(std::string_view id);
};
