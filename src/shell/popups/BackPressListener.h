#pragma once
// Something that takes the device's back key while it is on top of the back-press stack.

/// A receiver of the back key.
class BackPressListener {
 public:
  virtual ~BackPressListener() = default;
  /// Handles the back key; true when handled (the listener then leaves the stack), false to ignore
  /// it and stay.
  virtual bool onBackPress() = 0;
};
