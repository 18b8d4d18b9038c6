#pragma once
// A component that interface events can call to show a message on the global toast for 1.5 s.

#include <string>

#include "engine/core/Component.h"

/// Sends messages to the global toast.
class ToastMessenger : public engine::Component {
  ENGINE_COMPONENT(ToastMessenger)
 public:
  /// Seconds every message stays.
  static constexpr float LIFE_TIME = 1.5f;
  /// Shows `message` on the global canvas's toast; nothing without a global canvas.
  void showToast(const std::string& message);
};
