#pragma once
// What the opener of a dialog gets back: the actions its buttons run. Actions may be attached
// after the dialog is open; each runs at most once.

#include <functional>
#include <utility>

/// The actions of a dialog's buttons.
class DialogListener {
 public:
  /// Run by the left (or only) button, then cleared.
  std::function<void()> button1Action;
  /// Run by the right button, then cleared.
  std::function<void()> button2Action;

  /// Sets the action of the only button.
  void setActionOnButtonClick(std::function<void()> action) { button1Action = std::move(action); }
  /// Sets the action of the left button.
  void setActionOnLeftButtonClick(std::function<void()> action) { button1Action = std::move(action); }
  /// Sets the action of the right button.
  void setActionOnRightButtonClick(std::function<void()> action) { button2Action = std::move(action); }
};
