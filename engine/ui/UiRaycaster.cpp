/*
 * Searches a canvas's tree in the reverse of UiPainter's order, so that the first match is the one
 * painted last. On the way down it applies group alpha and clip masks as the painter does; on the
 * way back, an object is tested after its children because they are drawn over it.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

Graphic* UiRaycaster::hitNode(const Transform& t, const Canvas& canvas, Vec2 screen, float alpha) {
  const GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return nullptr;
  const auto* rt = dynamic_cast<const RectTransform*>(&t);
  if (!rt) return nullptr;
  bool masked = false, targets = false;
  for (const auto& c : go.components()) {
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
      if (!g->enabled()) continue;
      // Ends the search for the whole subtree, children included, whatever their own groups say.
      if (!g->blocksPointer) return nullptr;
      alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    } else if (auto* m = dynamic_cast<const ClipMask*>(c.get())) {
      masked = masked || m->isActiveAndEnabled();
    } else if (auto* gr = dynamic_cast<const Graphic*>(c.get())) {
      targets = targets || (gr->raycastTarget && gr->isActiveAndEnabled());
    }
  }
  // What cannot be seen cannot be pressed.
  if (alpha <= 0) return nullptr;
  // The object's own place is only needed when it clips or can be hit itself.
  Vec2 local{};
  // Skipping the map for plain containers saves an inverse, and lets children be tried even where
  // the container itself has no place on the screen.
  if (masked || targets) {
    auto toScreen = UiGeometry::toScreen(*rt, canvas);
    if (!toScreen) return nullptr;
    local = toScreen->inverse().apply(screen);
    if (masked && !rt->rect().contains(local)) return nullptr;
  }
  for (int i = t.childCount() - 1; i >= 0; --i)
    if (Graphic* g = hitNode(*t.child(i), canvas, screen, alpha)) return g;
  if (!targets) return nullptr;
  const auto& comps = go.components();
  // Components are painted first to last, so the reverse order finds the upper graphic first.
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (g && g->raycastTarget && g->isActiveAndEnabled() && g->containsLocal(local)) return g;
  }
  return nullptr;
}

Graphic* UiRaycaster::raycast(const Canvas& canvas, Vec2 screen) {
  return hitNode(canvas.rectTransform(), canvas, screen, 1.0f);
}

}  // namespace engine
