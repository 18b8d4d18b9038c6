#pragma once
// The chest key wallet: golden keys under "golden_key" and legendary keys under "legendary_key"
// (0 when absent), each written and flushed on every update, a zero update included. Callers that
// spend check the count first.

#include <cstdint>

/// The static holder of the two key counts.
class ChestKeyHelper {
 public:
  ChestKeyHelper() = delete;

  /// The preference key of the golden keys.
  static constexpr const char* KEY_GOLDEN = "golden_key";
  /// The preference key of the legendary keys.
  static constexpr const char* KEY_LEGENDARY = "legendary_key";

  /// Golden chest keys held.
  static std::int32_t gKeys();
  /// Legendary chest keys held.
  static std::int32_t lKeys();
  /// Reads both counts from the store.
  static void init();
  /// Adds `amount` golden keys (negative spends), stores the count and flushes, even for 0.
  static void updateGoldenKey(std::int32_t amount);
  /// Adds `amount` legendary keys (negative spends), stores the count and flushes, even for 0.
  static void updateLegendaryKey(std::int32_t amount);
};
