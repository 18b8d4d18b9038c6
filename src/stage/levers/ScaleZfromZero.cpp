#include "stage/levers/ScaleZfromZero.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScaleZfromZero::start() {
  startSc = transform().localScale().x;
  speed = startSpeed != 0 ? startSpeed : 0.3f;
  if (scale == 0) scale = 1.2f;
  step = 1;
  // Starts as a shrink phase from almost nothing, which the first frame ends at once.
  sc = 0.01f;
  transform().setLocalScale(engine::Vec3::zero());
}

void ScaleZfromZero::update() {
  const float d = engine::Time::deltaTime() * speed;
  if (step != 0) {
    sc -= d;
    transform().setLocalScale({sc, sc, 1});
    if (sc < startSc) {
      step = 0;
      trig += 1;
      // The first growth and the shrink after it run at the start speed; then the pulse begins.
      if (trig >= 2) speed = zoomSpeed;
    }
  } else {
    sc += d;
    transform().setLocalScale({sc, sc, 1});
    if (sc > startSc * scale) step = 1;
  }
}
