/*
 * Gives interface components their RectTransform and a combined test for interaction, which
 * requires the component itself to be active and enabled before it asks the canvas groups.
 */
#include "engine/ui/UiBehaviour.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UiBehaviour::rectTransform() const {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  assert(rt && "interface components live on objects with a RectTransform");
  return *rt;
}

bool UiBehaviour::isInteractableInTree() const {
  return isActiveAndEnabled() && CanvasGroup::interactableAbove(gameObject());
}

}  // namespace engine
