#pragma once
// The base of the four home pages. A page is shown at once and hidden after a delay of real time,
// so that it stays visible while the pager slides away from it; showing it again cancels a pending
// hide.

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

/// A home page.
class MenuPageView : public engine::Component {
  ENGINE_COMPONENT(MenuPageView)
 public:
  /// Cancels a pending hide and activates the page at once.
  virtual void show();
  /// Deactivates the page after `delay` seconds of real time (cancelled by show()).
  virtual void hide(float delay);
  /// True while the page uses the Left and Right keys itself (a focused slider).
  virtual bool takesArrowKeys() const { return false; }
  /// True while a hide is pending.
  bool isHidePending() const { return hiding_.isRunning(); }

 private:
  engine::Sequence hideAfter(float delay);

  engine::SequenceHandle hiding_;
};
