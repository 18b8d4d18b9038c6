/*
 * Keeps one table from event type to listener pointers, shared by all callers. Adding and removing
 * edit it, while TriggerEvent walks a snapshot and asks SubscriptionExists before each call.
 * Listeners are matched by address alone, so a pointer can be looked up without being
 * dereferenced.
 */
#include "shell/events/EventManager.h"

#include <algorithm>

std::map<std::type_index, std::vector<EventListenerBase*>>& EventManager::subscribersList() {
  // Built on first use so that listeners created during static initialisation find it.
  static std::map<std::type_index, std::vector<EventListenerBase*>> _subscribersList;
  return _subscribersList;
}

bool EventManager::SubscriptionExists(std::type_index type, const EventListenerBase* listener) {
  const auto& table = subscribersList();
  auto it = table.find(type);
  if (it == table.end()) return false;
  return std::find(it->second.begin(), it->second.end(), listener) != it->second.end();
}

std::size_t EventManager::subscriberCount(std::type_index type) {
  const auto& table = subscribersList();
  auto it = table.find(type);
  return it == table.end() ? 0 : it->second.size();
}

bool EventManager::hasEntry(std::type_index type) { return subscribersList().count(type) != 0; }

void EventManager::addListener(std::type_index type, EventListenerBase* listener) {
  // The lookup creates a missing entry, which the push below fills at once, so no empty list stays
  // behind.
  auto& list = subscribersList()[type];
  if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void EventManager::removeListener(std::type_index type, EventListenerBase* listener) {
  auto& table = subscribersList();
  auto it = table.find(type);
  if (it == table.end()) return;
  auto& list = it->second;
  auto found = std::find(list.begin(), list.end(), listener);
  if (found == list.end()) return;
  list.erase(found);
  // Dropping the emptied entry keeps hasEntry in step with subscriberCount.
  if (list.empty()) table.erase(it);
}

// Returns a copy because OnEvent may add or remove listeners, which would invalidate iterators
// into the live list.
std::vector<EventListenerBase*> EventManager::snapshot(std::type_index type) {
  const auto& table = subscribersList();
  auto it = table.find(type);
  return it == table.end() ? std::vector<EventListenerBase*>{} : it->second;
}
