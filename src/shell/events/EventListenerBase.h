#pragma once
// The common base of every listener of the event bus, so that the bus can keep the listeners of
// different event types in one table.

/// Base of every event bus listener; it carries nothing and exists only to share one table.
class EventListenerBase {
 public:
  virtual ~EventListenerBase() = default;
};
