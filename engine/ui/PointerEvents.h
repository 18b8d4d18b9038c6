#pragma once
// Assignable pointer callbacks for any interface object (a tap area, a drag-to-turn area, the popup
// backdrop). The object takes presses when a press, release or click callback is set, and drags when
// a drag callback is set; unset callbacks are skipped.

#include <functional>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class PointerEvents : public UiBehaviour {
  ENGINE_COMPONENT(PointerEvents)
 public:
  /// What each callback is given.
  using Callback = std::function<void(const PointerEvent&)>;
  /// The pointer went down on the object.
  Callback onPress;
  /// The pointer that pressed the object came up.
  Callback onRelease;
  /// A tap on the object.
  Callback onClick;
  /// A drag from the object began.
  Callback onBeginDrag;
  /// The pointer moved during the drag.
  Callback onDrag;
  /// The drag ended.
  Callback onEndDrag;

 protected:
  bool wantsPress() const override { return onPress || onRelease || onClick; }
  bool wantsDrag() const override { return onBeginDrag || onDrag || onEndDrag; }
  void pointerPressed(const PointerEvent& e) override { run(onPress, e); }
  void pointerReleased(const PointerEvent& e) override { run(onRelease, e); }
  void pointerClicked(const PointerEvent& e) override { run(onClick, e); }
  void dragBegan(const PointerEvent& e) override { run(onBeginDrag, e); }
  void dragged(const PointerEvent& e) override { run(onDrag, e); }
  void dragEnded(const PointerEvent& e) override { run(onEndDrag, e); }

 private:
  static void run(const Callback& fn, const PointerEvent& e) {
    // A callback may replace itself; run a copy.
    if (!fn) return;
    Callback copy = fn;
    copy(e);
  }
};

}  // namespace engine
