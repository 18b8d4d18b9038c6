#pragma once
// The back-key stack. Every popup registers when its object becomes active and unregisters when it
// becomes inactive, so the stack mirrors the open popups in the order they were activated; the back
// key (Escape on the desktop) goes to the top one. The component polls the key once per frame; it
// lives on the global canvas, so it is there in every scene.

#include <vector>

#include "engine/core/Component.h"
#include "shell/popups/BackPressListener.h"

/// Polls the back key and routes it to the top of the stack.
class BackPressHandler : public engine::Component {
  ENGINE_COMPONENT(BackPressHandler)
 public:
  /// Returned by a listener that handled the key; it leaves the stack.
  static constexpr bool BACK_PRESS_ENABLED = true;
  /// Returned by a listener that ignored the key; the stack stays as it is.
  static constexpr bool BACK_PRESS_DISABLED = false;

  /// The stack of receivers; the last is the top.
  static std::vector<BackPressListener*>& listeners();
  /// Appends `listener` unless it is already on the stack (it then keeps its place).
  static void addListener(BackPressListener& listener);
  /// Removes the first occurrence of `listener`, if any.
  static void removeListener(const BackPressListener& listener);
  /// Gives the back key to the top listener and pops it when it reports the key handled; nothing
  /// when the stack is empty.
  static void onBackPress();

 protected:
  /// Routes the back key when it went down this frame.
  void update() override;
};
