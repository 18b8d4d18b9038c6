/*
 * Walks a rectangle tree from parent to child, once for widths and once for heights. At each
 * active object the fitters set its own size, then its groups place the children, then the
 * children are visited.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutQuery.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutPass::visit(RectTransform& rt, int axis) {
  GameObject& go = rt.gameObject();
  // An inactive object ends the walk for its whole subtree.
  if (!go.activeInHierarchy()) return;
  for (const auto& c : go.components()) {
    auto* f = dynamic_cast<ContentSizeFitter*>(c.get());
    if (!f || !f->enabled()) continue;
    FitMode mode = axis == 0 ? f->horizontalFit : f->verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    LayoutSizes s = LayoutQuery::sizesOf(rt, axis);
    float want = mode == FitMode::MinSize ? s.min : s.preferred;
    if (axis == 0)
      rt.setWidth(want);
    else
      rt.setHeight(want);
  }
  // Groups come after the fitters because arrangeAlong shares out the size the fitters just set.
  for (const auto& c : go.components())
    if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) g->arrangeAlong(axis);
  for (int i = 0; i < rt.childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(rt.child(i))) visit(*child, axis);
}

void LayoutPass::run(RectTransform& root) {
  visit(root, 0);
  visit(root, 1);
}

}  // namespace engine
