#pragma once
// The free rewards limited per period, and their names as the stored keys spell them.

#include <cstdint>
#include <string_view>

/// Which timed reward.
enum class TimedRewardId : std::int32_t {
  Gold = 0,            // the free gold pack
  Diamond = 1,         // the free diamond pack
  GoldenChestKey = 2,  // the free golden chest key
  GoldenChestAd = 3,   // the golden chest opened for an advertisement
  LegendaryChest = 4,  // the free legendary chest key
};

/// The name of a timed reward ("Gold", "GoldenChestKey", ...), as its stored keys use it.
constexpr std::string_view timedRewardName(TimedRewardId id) {
  switch (id) {
    case TimedRewardId::Gold:
      return "Gold";
    case TimedRewardId::Diamond:
      return "Diamond";
    case TimedRewardId::GoldenChestKey:
      return "GoldenChestKey";
    case TimedRewardId::GoldenChestAd:
      return "GoldenChestAd";
    case TimedRewardId::LegendaryChest:
      return "LegendaryChest";
  }
  return "";
}
