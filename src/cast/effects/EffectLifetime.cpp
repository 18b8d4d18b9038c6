/*
 * Waits out the lifetime on a sequence, then destroys the object it sits on.
 */
#include "cast/effects/EffectLifetime.h"

#include "engine/core/World.h"

void EffectLifetime::start() { startSequence(removeLater()); }

engine::Sequence EffectLifetime::removeLater() {
  co_await engine::waitSeconds(lifetime);
  engine::destroy(gameObject());
}
