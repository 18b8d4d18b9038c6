#pragma once
// A component that interface events can call to show a message on the global toast for 1.5 s.

#include <string>

#include "engine/core/Component.h"

/// Shows messages on the global toast.
class ToastAgent : public engine::Component {
  ENGINE_COMPONENT(ToastAgent)
 public:
  /// Seconds every message stays.
  static constexpr float LIFE_TIME = 1.5f;
  /// Shows `message` on the global canvas's toast; nothing without a global canvas.
  void show(const std::string& message);
};
