#pragma once
// A typed amount of one currency.

#include <cstdint>

#include "progress/RewardType.h"

/// A reward: so much of one currency.
struct Reward {
  /// Which currency.
  RewardType rewardType = RewardType::Gold;
  /// How much of it.
  std::int32_t value = 0;

  Reward() = default;
  /// A reward of `value` in `type`.
  Reward(RewardType type, std::int32_t amount) : rewardType(type), value(amount) {}

  /// `value` gold.
  static Reward gold(std::int32_t value) { return {RewardType::Gold, value}; }
  /// `value` diamonds.
  static Reward diamond(std::int32_t value) { return {RewardType::Diamond, value}; }
  /// `value` hints.
  static Reward hint(std::int32_t value) { return {RewardType::Hint, value}; }
  /// `value` golden chest keys.
  static Reward keyGold(std::int32_t value) { return {RewardType::KeyGold, value}; }
  /// `value` legendary chest keys.
  static Reward keyLegend(std::int32_t value) { return {RewardType::KeyLegendary, value}; }
};
