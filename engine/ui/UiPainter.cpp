/*
 * Walks a canvas's tree and appends drawing commands, passing the inherited alpha down by value so
 * that one branch's groups cannot affect a sibling. An early return in paintNode drops the object
 * together with its whole subtree.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void UiPainter::paintNode(const Transform& t, const Canvas& canvas, float alpha, DrawList& list) {
  const GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  const auto* rt = dynamic_cast<const RectTransform*>(&t);
  if (!rt) return;  // plain objects under a canvas are not part of the interface
  for (const auto& c : go.components()) {
    auto* g = dynamic_cast<const CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
  }
  // Nothing below a fully transparent group can show.
  if (alpha <= 0) return;
  auto toScreen = UiGeometry::toScreen(*rt, canvas);
  if (!toScreen) return;
  PaintContext ctx;
  ctx.list = &list;
  ctx.toScreen = *toScreen;
  ctx.alpha = alpha;
  // The square root of the area scale gives one average factor: scales of 2 and 8 give 4. The
  // absolute value allows for mirrored maps.
  ctx.pixelsPerUnit = std::sqrt(std::fabs(toScreen->a * toScreen->d - toScreen->b * toScreen->c));
  const ClipMask* mask = nullptr;
  for (const auto& c : go.components()) {
    if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
      if (g->isActiveAndEnabled()) g->paint(ctx);
    } else if (auto* m = dynamic_cast<const ClipMask*>(c.get()); m && m->isActiveAndEnabled()) {
      // The mask is only noted here and pushed after the loop, so the object's own graphics stay
      // unclipped. However many masks it has, there is one push, matched by one pop.
      mask = m;
    }
  }
  if (mask) list.pushClip(rt->rect(), *toScreen);
  for (int i = 0; i < t.childCount(); ++i) paintNode(*t.child(i), canvas, alpha, list);
  if (mask) list.popClip();
}

void UiPainter::paintCanvas(const Canvas& canvas, DrawList& list) {
  paintNode(canvas.rectTransform(), canvas, 1.0f, list);
}

}  // namespace engine
