#pragma once
// The process-wide, synchronous publish-subscribe bus. Subscribers are kept per event record type,
// in the order they subscribed; TriggerEvent calls each of them before it returns. The bus never
// owns a listener: a listener unsubscribes before it is destroyed.
//
// Delivery while the list changes: a trigger delivers to the subscribers present when it began, in
// that order. A listener removed during the delivery (by itself or by another listener) is skipped
// if its turn has not come yet, so a listener that disables or destroys itself or a later one never
// causes a call to a dead object. A listener added during the delivery first hears the next event.
// A listener may trigger further events; the nested delivery completes before the outer continues.

#include <cstddef>
#include <map>
#include <typeindex>
#include <vector>

#include "shell/events/EventListener.h"

/// The event bus; static only.
class EventManager {
 public:
  EventManager() = delete;

  /// Subscribes `listener` to events of type T; a second subscription of the same listener is ignored.
  template <class T>
  static void AddListener(EventListener<T>& listener) {
    addListener(typeid(T), static_cast<EventListenerBase*>(&listener));
  }
  /// Unsubscribes `listener` from type T; nothing happens when it was not subscribed.
  template <class T>
  static void RemoveListener(EventListener<T>& listener) {
    removeListener(typeid(T), static_cast<EventListenerBase*>(&listener));
  }
  /// Delivers `event` to every subscriber of type T, in subscription order, before returning.
  template <class T>
  static void TriggerEvent(T event) {
    const std::type_index type(typeid(T));
    const std::vector<EventListenerBase*> targets = snapshot(type);
    for (EventListenerBase* target : targets) {
      // Skips a listener that left during this delivery: it may already be gone.
      if (!SubscriptionExists(type, target)) continue;
      static_cast<EventListener<T>*>(target)->OnEvent(event);
    }
  }
  /// True when `type` has subscribers and `listener` (compared by identity) is one of them.
  static bool SubscriptionExists(std::type_index type, const EventListenerBase* listener);
  /// SubscriptionExists for the type T.
  template <class T>
  static bool SubscriptionExists(const EventListener<T>& listener) {
    return SubscriptionExists(typeid(T), static_cast<const EventListenerBase*>(&listener));
  }
  /// Number of subscribers of `type` (0 when the type has no entry).
  static std::size_t subscriberCount(std::type_index type);
  /// True when the table has an entry for `type`; an entry exists only while it has subscribers.
  static bool hasEntry(std::type_index type);

 private:
  static void addListener(std::type_index type, EventListenerBase* listener);
  static void removeListener(std::type_index type, EventListenerBase* listener);
  static std::vector<EventListenerBase*> snapshot(std::type_index type);
  static std::map<std::type_index, std::vector<EventListenerBase*>>& subscribersList();
};
