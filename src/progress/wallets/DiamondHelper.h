#pragma once
// The diamond wallet: a balance kept in memory and in the preference store under "diamonds" (0
// when absent), written and flushed on every change. Callers that spend check the balance first.

#include <cstdint>
#include <vector>

#include "progress/wallets/DiamondPack.h"

/// The static holder of the diamond balance and the diamond packs.
class DiamondHelper {
 public:
  DiamondHelper() = delete;

  /// The preference key of the balance.
  static constexpr const char* KEY_DIAMONDS = "diamonds";

  /// The balance.
  static std::int32_t diamonds();
  /// Reads the balance from the store.
  static void initDiamonds();
  /// Adds `amount` (negative spends), stores the balance and flushes; 0 changes nothing.
  static void update(std::int32_t amount);
  /// The diamond packs of the shop, in shop order; built on first use.
  static const std::vector<DiamondPack>& diamondPacks();
};
