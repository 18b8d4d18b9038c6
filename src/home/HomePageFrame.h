#pragma once
// The frame that holds the home screen's pages, counters and page bar: a 1080 x 1920 rectangle
// centred on the canvas and scaled to fit inside it whole. On a screen of the design's shape it is
// the canvas itself; on a narrower one it shrinks to the screen's width, and on a wider one it keeps
// its size in the middle, so nothing a player needs falls off the sides. The sky behind it covers
// the whole canvas.

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

/// Keeps its object a centred, whole design-size frame inside its parent's rectangle.
class HomePageFrame : public engine::UiBehaviour {
  ENGINE_COMPONENT(HomePageFrame)
 public:
  /// The frame's size before scaling: the design canvas.
  static constexpr engine::Vec2 SIZE{1080, 1920};

  /// The scale at which a frame of SIZE fits whole inside `room` (1 when it fits as it is in one
  /// direction and is larger in the other; never above 1).
  static float fitScale(engine::Vec2 room);
  /// Sizes, centres and scales the frame for its parent's rectangle now.
  void fit();

 protected:
  /// Fits the frame as soon as it is shown.
  void onEnable() override;
  /// Follows the parent's rectangle (the window may change shape).
  void update() override;
};
