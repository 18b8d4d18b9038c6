#pragma once
// Every value the game keeps in the preference store, in one table, so that every part of the game
// agrees on keys, kinds and defaults. Keys that name a hero, a reward position or a timed reward
// are built by the functions below: hero ids are appended with no separator, the others replace
// "{0}" in the key's pattern.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The store's kinds of value.
enum class SavedKind { Integer, Float, String };

/// One saved value: its key (a pattern when it holds "{0}" or ends in a hero id), its kind, its
/// default, what it means and which part of the game writes it.
struct SavedValue {
  /// The key, or its pattern.
  std::string_view key;
  /// The kind; timed rewards keep some claims as integers and others as strings (see meaning).
  SavedKind kind = SavedKind::Integer;
  /// The default when the key is absent, as text.
  std::string_view defaultValue;
  /// What the value means.
  std::string_view meaning;
  /// Who writes it.
  std::string_view owner;
};

/// The table of saved values and the builders of per-item keys; static only.
class SavedValues {
 public:
  SavedValues() = delete;

  /// Every saved value, in a fixed order.
  static const std::vector<SavedValue>& table();
  /// The row of `key` (an exact key or a pattern as listed), or nullptr.
  static const SavedValue* find(std::string_view key);

  /// "collected_cards" + hero id: cards collected for that hero.
  static std::string collectedCards(std::string_view heroId);
  /// "hero_unlocked" + hero id: 1 once a diamond-priced hero is bought.
  static std::string heroUnlocked(std::string_view heroId);
  /// "claimed_progression_reward_<position>": 1 once that chapter progression reward is claimed.
  static std::string claimedProgressionReward(std::int32_t position);
  /// "tr_last_claim_timestamp_<name>": when the timed reward was last used or its timer started.
  static std::string timedRewardLastClaim(std::string_view timedRewardName);
  /// "tr_remaining_reward_count_<name>": how many of the timed reward were left at that moment.
  static std::string timedRewardRemaining(std::string_view timedRewardName);
};
