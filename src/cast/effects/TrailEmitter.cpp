/*
 * Watches the object's transform and stops its particle stream once a change leaves it without a
 * parent.
 */
#include "cast/effects/TrailEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void TrailEmitter::awake() { watchTransform(true); }

void TrailEmitter::onTransformChanged() {
  if (transform().parent()) return;
  // Changes after the first one without a parent find the stream no longer emitting and do
  // nothing.
  if (auto* stream = gameObject().getComponent<engine::ParticleSystem>(); stream && stream->isEmitting())
    stream->stop(false);
}
