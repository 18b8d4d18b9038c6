#pragma once
// The gold wallet: a balance kept in memory and in the preference store under "golds" (0 when
// absent), written and flushed on every change. The wallet never refuses a change: callers that
// spend check the balance first.
//
// The balance is read from the store by initGolds() at start-up, or else on its first use, so that
// a change can never overwrite a stored balance that was not read.

#include <cstdint>

/// The static holder of the gold balance.
class GoldHelper {
 public:
  GoldHelper() = delete;

  /// The preference key of the balance.
  static constexpr const char* KEY_GOLDS = "golds";

  /// The balance.
  static std::int32_t gold();
  /// Reads the balance from the store.
  static void initGolds();
  /// Adds `amount` (negative spends), stores the balance and flushes; 0 changes nothing.
  static void update(std::int32_t amount);
  /// The base gold of a stage: 50 x chapter + 50.
  static std::int32_t calculateRewards(std::int32_t stageIndex);

 private:
  static void ensureLoaded();

  static inline std::int32_t gold_ = 0;
  static inline bool loaded_ = false;
};
