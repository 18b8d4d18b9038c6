/*
 * Describes the saved values in one fixed table and builds the keys that vary by hero, position or
 * timed reward. The builders don't consult the table: they repeat its key text as literals, so a
 * key changed in one place must be changed in the other too. Nothing here reads or writes the
 * store.
 */
#include "progress/wallets/SavedValues.h"

#include "progress/wallets/ChestKeyHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "progress/wallets/HintHelper.h"

namespace {

// The pattern must contain "{0}", as those of the three callers below do: without it, find gives
// npos and replace throws std::out_of_range. Only the first "{0}" is replaced, so position 3 turns
// "claimed_progression_reward_{0}" into "claimed_progression_reward_3".
std::string fillPattern(std::string_view pattern, std::string_view value) {
  std::string key(pattern);
  const std::size_t at = key.find("{0}");
  key.replace(at, 3, value);
  return key;
}

}  // namespace

const std::vector<SavedValue>& SavedValues::table() {
  using K = SavedKind;
  // The rows hold string views, not copies, so their text must outlive the table; string literals
  // do.
  static const std::vector<SavedValue> rows = {
      {"best_cs_index", K::Integer, "101", "Highest stage index reached", "chapter and stage progress"},
      {"selected_chapter", K::Integer, "1", "Chapter chosen for play", "chapter and stage progress"},
      {GoldHelper::KEY_GOLDS, K::Integer, "0", "Gold balance", "wallets"},
      {DiamondHelper::KEY_DIAMONDS, K::Integer, "0", "Diamond balance", "wallets"},
      {HintHelper::KEY_HINTS, K::Integer, "0", "Hint balance", "wallets"},
      {ChestKeyHelper::KEY_GOLDEN, K::Integer, "0", "Golden chest keys", "wallets"},
      {ChestKeyHelper::KEY_LEGENDARY, K::Integer, "0", "Legendary chest keys", "wallets"},
      {"hero_id", K::String, "h1", "Selected hero", "heroes"},
      {"collected_cards", K::Integer, "0", "Cards collected for the hero whose id follows", "heroes"},
      {"hero_unlocked", K::Integer, "0", "1 once the diamond-priced hero whose id follows is bought",
       "heroes"},
      {"claimed_progression_reward_{0}", K::Integer, "0",
       "1 once the chapter progression reward at position {0} (0 to 9) is claimed", "progression rewards"},
      {"tr_last_claim_timestamp_{0}", K::Integer, "0",
       "When the timed reward {0} was last used or its timer started: an integer for Gold, Diamond and "
       "GoldenChestAd, a string (empty by default) for GoldenChestKey and LegendaryChest",
       "timed rewards"},
      {"tr_remaining_reward_count_{0}", K::Integer, "0",
       "How many of the timed reward {0} were left at that moment", "timed rewards"},
      {"music", K::Float, "1", "Music volume", "settings"},
      {"sound_fx", K::Float, "1", "Sound effect volume", "settings"},
      {"swipe_tutorial", K::Integer, "0", "1 once the swipe tutorial has been shown", "stage controller"},
  };
  return rows;
}

// Compares whole keys, so a built key such as "collected_cardsh1" finds nothing while
// "collected_cards" finds its row. The pointer stays valid because the table is never changed
// after it is built.
const SavedValue* SavedValues::find(std::string_view key) {
  for (const SavedValue& row : table())
    if (row.key == key) return &row;
  return nullptr;
}

std::string SavedValues::collectedCards(std::string_view heroId) {
  return "collected_cards" + std::string(heroId);
}

std::string SavedValues::heroUnlocked(std::string_view heroId) {
  return "hero_unlocked" + std::string(heroId);
}

std::string SavedValues::claimedProgressionReward(std::int32_t position) {
  return fillPattern("claimed_progression_reward_{0}", std::to_string(position));
}

std::string SavedValues::timedRewardLastClaim(std::string_view timedRewardName) {
  return fillPattern("tr_last_claim_timestamp_{0}", timedRewardName);
}

std::string SavedValues::timedRewardRemaining(std::string_view timedRewardName) {
  return fillPattern("tr_remaining_reward_count_{0}", timedRewardName);
}
