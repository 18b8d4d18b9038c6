#pragma once
// A decoration that grows from nothing and then pulses: after a first growth to `scale` times its
// size and back at `startSpeed`, it pulses between its size and `scale` times it at `zoomSpeed`.
// Only x and y are scaled; z stays 1.

#include <cstdint>

#include "engine/core/Component.h"

/// Grows its object from zero and then pulses its x and y scale.
class ScaleZfromZero : public engine::Component {
  ENGINE_COMPONENT(ScaleZfromZero)
 public:
  /// Growth factor of a pulse; 0 means 1.2.
  float scale = 0;
  /// Pulse speed (scale units per second) from the end of the second shrink on.
  float zoomSpeed = 0;
  /// Speed of the first growth; 0 means 0.3.
  float startSpeed = 0;

 protected:
  /// Remembers the object's size and hides it (scale zero).
  void start() override;
  /// Moves the scale one step along the current phase.
  void update() override;

 private:
  float sc = 0;
  float startSc = 0;
  std::int32_t step = 0;  // 1 while shrinking, 0 while growing
  float speed = 0;
  std::int32_t trig = 0;  // finished shrink phases
};
