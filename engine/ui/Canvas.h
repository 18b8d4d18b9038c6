#pragma once
// The root of an interface tree. A screen canvas covers the window: its rectangle is the 1080 x 1920
// design canvas scaled to the screen (matching the height, the width or a mix), so that widgets are
// laid out in design units and drawn in screen pixels. A world canvas lives in the scene like any
// object and is seen through the main camera (labels over characters and counters in the world).
// Canvases draw by increasing sorting order, each in the depth-first sibling order of its tree.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

/// Where a canvas is drawn.
enum class CanvasMode { Screen, World };

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  /// The design canvas every screen canvas is laid out on.
  static constexpr Vec2 kDesignSize{1080, 1920};

  /// Screen canvases fill the window; world canvases are placed by their transform.
  CanvasMode mode = CanvasMode::Screen;
  /// Canvases with a higher order draw later (over) and take the pointer first.
  int sortingOrder = 0;
  /// How a screen canvas follows the window's aspect: 0 keeps the design width, 1 the design height,
  /// values between blend the two (logarithmically, so scale factors mix evenly).
  float matchWidthOrHeight = 1.0f;
  /// Whether the canvas takes pointer presses at all.
  bool receivesPointer = true;

  /// The canvas's own rectangle.
  RectTransform& rectTransform() const;
  /// Screen pixels per design unit (1 for world canvases).
  float scaleFactor() const { return scaleFactor_; }
  /// For a screen canvas: sizes and places the root rectangle for a window of `screen` pixels.
  void fitToScreen(Vec2 screen);
  /// True for the topmost enabled canvas of its tree; nested canvases only group their children.
  bool isRootCanvas() const;
  /// What the canvas drew in the last layout phase (the renderer draws it over the 3D view).
  const DrawList& drawList() const { return drawList_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class UiSystem;
  float scaleFactor_ = 1;
  DrawList drawList_;
  int overlayOrder_ = 0;
};

}  // namespace engine
