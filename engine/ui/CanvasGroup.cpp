/*
 * Combines the enabled groups found on an object and its ancestors, walking upwards until one
 * ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

float CanvasGroup::alphaAbove(const GameObject& object) {
  float a = 1;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      a *= g->alpha;
      // This group's own alpha already counts: 0.5 under a parent's 0.8 gives 0.4, or 0.5 when it
      // ignores its parents.
      if (g->ignoreParentGroups) return a;
    }
  }
  return a;
}

bool CanvasGroup::interactableAbove(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
