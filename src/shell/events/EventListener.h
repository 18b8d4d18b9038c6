#pragma once
// A listener of one event record type on the event bus. A class may listen to several types by
// deriving from EventListener once per type.

#include "shell/events/EventListenerBase.h"

/// Receives the events of record type T that are triggered while it is subscribed.
template <class T>
class EventListener : public EventListenerBase {
 public:
  /// Handles one event of type T; runs inside EventManager::TriggerEvent, on the caller's stack.
  virtual void OnEvent(T event) = 0;
};
