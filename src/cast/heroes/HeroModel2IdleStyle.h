#pragma once
// A hero model with a separate idle animation for holding the bow.

#include "cast/heroes/HeroModel.h"

/// A hero model whose idle depends on the weapon shown.
class HeroModel2IdleStyle : public HeroModel {
  ENGINE_COMPONENT(HeroModel2IdleStyle)
 public:
  /// Standing still with the bow.
  AnimationInfo animIdleWithBow;

  /// `animIdleWithBow` while the bow is shown, else `animIdle`.
  void playAnimationIdle() override;
};
