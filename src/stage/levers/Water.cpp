#include "stage/levers/Water.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Water::start() {
  downPos = transform().position();
  upPos = downPos + engine::Vec3{0, RISE, 0};
}

void Water::update() {
  const float dt = engine::Time::deltaTime();
  timer += dt;
  // The target is read before the flip, so each leg eases for a full two seconds.
  const engine::Vec3 target = isUp ? upPos : downPos;
  const engine::Vec3 position = transform().position();
  transform().setPosition(position + (target - position) * engine::clamp01(dt));
  if (timer > HALF_PERIOD) {
    timer = 0;
    isUp = !isUp;
  }
}
