/*
 * Publishes through one static record; the bus takes it by value, so a nested trigger cannot alter
 * an outer delivery.
 */
#include "shell/events/PageScrollBarNotificationEvent.h"

#include "shell/events/EventManager.h"

PageScrollBarNotificationEvent PageScrollBarNotificationEvent::e;

void PageScrollBarNotificationEvent::trigger(std::int32_t pageIndex, bool hasNotification) {
  e.pageIndex = pageIndex;
  e.hasNotification = hasNotification;
  EventManager::TriggerEvent<PageScrollBarNotificationEvent>(e);
}
