/*
 * Advances the spin and the burst timer by each frame's delta time, so both keep their pace at any
 * frame rate.
 */
#include "examples/demo/DemoMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace examples {

// The demos are written in the engine's own terms.
using namespace engine;

void DemoMotion::update() {
  float dt = world()->clock().deltaTime;
  if (spinSpeed != 0) transform().rotate({0, spinSpeed * dt, 0}, Space::World);
  if (burstEvery > 0) {
    sinceBurst_ += dt;
    if (sinceBurst_ >= burstEvery) {
      // Restarts from zero, so time past the interval is not carried over.
      sinceBurst_ = 0;
      if (auto* ps = gameObject().getComponent<ParticleSystem>()) ps->play();
    }
  }
}

}  // namespace examples
