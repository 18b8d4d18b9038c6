#pragma once
// The gold wallet: a balance kept in memory and in the preference store under "golds" (0 when
// absent), written and flushed on every change. The wallet never refuses a change: callers that
// spend check the balance first and refresh the counters themselves.
//
// The balance is read by initGolds() at start-up, or else on its first use, so that a change can
// never overwrite a stored balance that was not read.

#include <cstdint>
#include <vector>

#include "progress/wallets/GoldPack.h"

/// The static holder of the gold balance, the base gold of a stage and the gold packs.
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
  /// The gold packs of the shop, in shop order; built on first use.
  static const std::vector<GoldPack>& goldPacks();
};
