/*
 * Works out what size an object asks for along one axis, and whether its parent's group counts it
 * at all. Sizes from enabled components are merged by taking the largest, then enabled layout
 * elements overwrite them. A nested group answers through sizesAlong, which can query its own
 * children here in turn, so sizes come up from the leaves.
 */
#include "engine/ui/LayoutQuery.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine {

bool LayoutQuery::takesPart(const RectTransform& rt) {
  const GameObject& go = rt.gameObject();
  if (!go.activeSelf()) return false;
  for (LayoutElement* e : go.getComponents<LayoutElement>())
    if (e->enabled() && e->ignoreLayout) return false;
  return true;
}

LayoutSizes LayoutQuery::sizesOf(const RectTransform& rt, int axis) {
  const GameObject& go = rt.gameObject();
  LayoutSizes s;
  for (const auto& c : go.components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<const LayoutGroup*>(c.get())) {
      LayoutSizes gs = g->sizesAlong(axis);
      s.min = std::max(s.min, gs.min);
      s.preferred = std::max(s.preferred, gs.preferred);
      s.flexible = std::max(s.flexible, gs.flexible);
    } else if (auto* l = dynamic_cast<const Label*>(c.get())) {
      // A wrapping label is as wide as its longest line but as tall as its text at the width it has.
      Vec2 p = axis == 0 ? l->preferredSize(1e9f) : l->preferredSize();
      s.preferred = std::max(s.preferred, axis == 0 ? p.x : p.y);
    } else if (auto* im = dynamic_cast<const UiImage*>(c.get())) {
      s.preferred = std::max(s.preferred, axis == 0 ? im->nativeSize.x : im->nativeSize.y);
    }
  }
  for (LayoutElement* e : go.getComponents<LayoutElement>()) {
    if (!e->enabled()) continue;
    float mn = axis == 0 ? e->minWidth : e->minHeight;
    float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // Set values replace rather than merge, so they can also shrink the content size, and a later
    // element wins over an earlier one. Zero counts as set.
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // A minWidth of 80 on a label 50 wide gives a preferred width of 80.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

}  // namespace engine
