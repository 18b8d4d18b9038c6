/*
 * Measures and places children in a line. sizesAlong adds the children up along the flow and takes
 * the largest across it; arrangeAlong uses that total to share out the group's current size. Both
 * go through childSizes, so a child is measured the same way when room is asked for and when it is
 * given out.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutQuery.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes LinearLayoutGroup::childSizes(const RectTransform& child, int axis) const {
  LayoutSizes s;
  if (controls(axis)) {
    s = LayoutQuery::sizesOf(child, axis);
  } else {
    s.min = s.preferred = axis == 0 ? child.size().x : child.size().y;
  }
  if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutSizes LinearLayoutGroup::sizesAlong(int axis) const {
  float pad = paddingTotal(axis);
  LayoutSizes total{pad, pad, 0};
  // True for the axis perpendicular to the flow: a row has vertical_ false, so axis 1 is across.
  bool across = vertical_ != (axis == 1);
  auto children = layoutChildren();
  for (const RectTransform* c : children) {
    LayoutSizes s = childSizes(*c, axis);
    if (across) {
      total.min = std::max(total.min, s.min + pad);
      total.preferred = std::max(total.preferred, s.preferred + pad);
      total.flexible = std::max(total.flexible, s.flexible);
    } else {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    }
  }
  // The loop added one gap per child, which is one too many: three children 10 apart need 20, not
  // 30.
  if (!across && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

void LinearLayoutGroup::arrangeAlong(int axis) {
  auto children = layoutChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Vec2 sz = rectTransform().size();
  float size = axis == 0 ? sz.x : sz.y;
  float align = alignmentOn(axis);
  bool across = vertical_ != (axis == 1);
  if (across) {
    float inner = size - paddingTotal(axis);
    for (RectTransform* c : children) {
      LayoutSizes s = childSizes(*c, axis);
      // With inner 200, min 50 and preferred 120, a child gets 120, or 200 if it is flexible.
      float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = startOffset(axis, space);
      if (controls(axis)) {
        setChildAlongAxis(*c, axis, start, space);
      } else {
        float own = axis == 0 ? c->size().x : c->size().y;
        setChildAlongAxis(*c, axis, start + (space - own) * align);
      }
    }
    return;
  }
  LayoutSizes total = sizesAlong(axis);
  float pos = paddingStart(axis);
  float perFlexible = 0;
  float surplus = size - total.preferred;
  if (surplus > 0) {
    // startOffset adds the padding itself, so it is taken out of the total first.
    if (total.flexible == 0)
      pos = startOffset(axis, total.preferred - paddingTotal(axis));
    else
      perFlexible = surplus / total.flexible;
  }
  // Squeezed below the preferred sizes, children shrink towards their minimum together.
  float squeeze = 1;
  // A size of 150 between a minimum of 100 and a preferred 200 gives 0.5. The test avoids dividing
  // by zero when the two are equal.
  if (total.min != total.preferred) squeeze = clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* c : children) {
    LayoutSizes s = childSizes(*c, axis);
    // With 60 to spare and flexible sizes 1 and 2, the children grow by 20 and 40.
    float childSize = lerp(s.min, s.preferred, squeeze) + s.flexible * perFlexible;
    if (controls(axis)) {
      setChildAlongAxis(*c, axis, pos, childSize);
    } else {
      float own = axis == 0 ? c->size().x : c->size().y;
      setChildAlongAxis(*c, axis, pos + (childSize - own) * align);
    }
    pos += childSize + spacing;
  }
}

}  // namespace engine
