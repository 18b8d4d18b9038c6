/*
 * Publishes the scene's canvas and its transform through two statics, set on start and withdrawn
 * on destruction.
 */
#include "shell/popups/CanvasLocal.h"

#include "engine/core/GameObject.h"

void CanvasLocal::start() {
  if (!canvas) canvas.reset(gameObject().getComponent<engine::Canvas>());
  instance = this;
  instanceTransform = canvas ? &canvas->transform() : &transform();
}

void CanvasLocal::onDestroy() {
  // A later instance may already have taken over, and its pointers must survive this one's
  // destruction.
  if (instance != this) return;
  instance = nullptr;
  instanceTransform = nullptr;
}

void CanvasLocal::remapReferences(const engine::ReferenceMap& map) { map.remap(canvas); }
