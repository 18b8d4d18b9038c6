#pragma once
// Switches the notification badge of one home-page tab on or off.

#include <cstdint>

/// Which home page's tab badge to show or hide.
struct PageScrollBarNotificationEvent {
  /// Index of the home page whose tab is meant (0-based).
  std::int32_t pageIndex = 0;
  /// True shows the badge, false hides it.
  bool hasNotification = false;

  /// The reused scratch record that trigger() fills before publishing a copy of it.
  static PageScrollBarNotificationEvent e;

  /// Fills `e` with both values and publishes a copy of it on the event bus.
  static void trigger(std::int32_t pageIndex, bool hasNotification);
};
