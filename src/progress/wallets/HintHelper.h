#pragma once
// The hint wallet: a count kept in memory and in the preference store under "hints" (0 when
// absent), written and flushed on every change. Callers that spend check the count first.

#include <cstdint>
#include <vector>

#include "progress/wallets/HintPack.h"

/// The static holder of the hint count and the hint packs.
class HintHelper {
 public:
  HintHelper() = delete;

  /// The preference key of the count.
  static constexpr const char* KEY_HINTS = "hints";

  /// The number of hints held.
  static std::int32_t hints();
  /// Reads the count from the store.
  static void init();
  /// Adds `amount` (negative spends), stores the count and flushes; 0 changes nothing.
  static void update(std::int32_t amount);
  /// The hint packs, in shop order; the buy-hint popup sells the first. Built on first use.
  static const std::vector<HintPack>& hintPacks();
};
