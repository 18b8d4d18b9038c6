#pragma once
// Subscription calls phrased as operations of the listener: listeners start listening when they
// become enabled and stop when they become disabled.

#include "shell/events/EventManager.h"

/// Starts and stops a listener's subscription; static only.
class EventRegister {
 public:
  EventRegister() = delete;

  /// Same as EventManager::AddListener for T.
  template <class T>
  static void StartEventListener(EventListener<T>& listener) {
    EventManager::AddListener<T>(listener);
  }
  /// Same as EventManager::RemoveListener for T.
  template <class T>
  static void StopEventListener(EventListener<T>& listener) {
    EventManager::RemoveListener<T>(listener);
  }
};
