#pragma once
// The screen's scale against the 1080 x 1920 design, and a component that shrinks an interface
// part on screens narrower than 9 : 16 so that it keeps fitting across. The factors are measured
// once, at first use, from the running world's screen.

#include "engine/core/Component.h"

/// Shrinks its object by WidthScaleAll() when it starts, then switches itself off.
class UIWidthScaler : public engine::Component {
  ENGINE_COMPONENT(UIWidthScaler)
 public:
  /// Keep the object's height on screen: its height offset is divided by its vertical scale.
  bool keepHeight = false;

  /// Screen height in pixels.
  static int Height();
  /// Screen width in pixels.
  static int Width();
  /// Height / 1920.
  static float HeightScale();
  /// Width / 1080.
  static float WidthScale();
  /// WidthScale / HeightScale on screens narrower than 9 : 16, else 1.
  static float WidthScaleAll();
  /// The factor for a screen of `width` x `height` pixels.
  static float widthScaleAllFor(int width, int height);
  /// Measures the screen again at the next use (a new window in tests).
  static void reset();

 protected:
  void start() override;
};
