#pragma once
// The shop's own texts: its refusals and its countdowns.

#include <string_view>

/// The shop's texts; static only.
struct ShopTexts {
  ShopTexts() = delete;

  static constexpr std::string_view NOT_ENOUGH_GOLD = "Not enough gold";
  static constexpr std::string_view NOT_ENOUGH_DIAMONDS = "Not enough diamonds";
  static constexpr std::string_view NO_MORE_FREE_GOLD = "Come back tomorrow for more free gold";
  static constexpr std::string_view NO_MORE_FREE_DIAMONDS = "Come back tomorrow for more free diamonds";
  static constexpr std::string_view NO_MORE_FREE_CHESTS = "Come back tomorrow for more free golden chests";
  /// The golden key's countdown; {0} is the time left.
  static constexpr std::string_view GOLDEN_KEY_COUNTDOWN = "Get free key in <color=#ffab00>{0}</color>";
  /// The legendary key's countdown; {0} is the time left.
  static constexpr std::string_view LEGENDARY_KEY_COUNTDOWN = "Get free key in <color=#be60ff>{0}</color>";
  /// Seconds every shop toast stays.
  static constexpr float TOAST_LIFETIME = 1.5f;

  /// Shows `message` on the global canvas's toast (nothing without a global canvas).
  static void toast(std::string_view message);
};
