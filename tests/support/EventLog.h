#pragma once
// The stage event codes a test saw, in the order they were raised.

#include <cstdint>
#include <vector>

#include "shell/events/EventManager.h"
#include "shell/events/GameEvent.h"

namespace stagetest {

/// Records the stage event codes in the order they are raised.
class EventLog : public EventListener<std::int32_t> {
 public:
  EventLog() { EventManager::AddListener<std::int32_t>(*this); }
  ~EventLog() override { EventManager::RemoveListener<std::int32_t>(*this); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void OnEvent(std::int32_t event) override { codes.push_back(event); }
  /// How often `code` was raised.
  int count(std::int32_t code) const {
    int n = 0;
    for (std::int32_t c : codes) n += c == code ? 1 : 0;
    return n;
  }
  std::vector<std::int32_t> codes;
};

}  // namespace stagetest
