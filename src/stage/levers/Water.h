#pragma once
// Water under the board: it rests for two seconds, then eases up by a unit, back down, and so on,
// changing direction every two seconds.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Bobs its object up and down.
class Water : public engine::Component {
  ENGINE_COMPONENT(Water)
 public:
  /// How far above its start the water rises.
  static constexpr float RISE = 1.0f;
  /// Seconds between two changes of direction.
  static constexpr float HALF_PERIOD = 2.0f;

 protected:
  /// Takes the start position as the low point.
  void start() override;
  /// Eases toward the current end point and flips it every two seconds.
  void update() override;

 private:
  engine::Vec3 downPos{};
  engine::Vec3 upPos{};
  bool isUp = false;
  float timer = 0;
};
