/*
 * Gives layout groups their shared tools: picking the children that take part, turning the
 * alignment into an offset, and writing a position and size into a child one axis at a time,
 * leaving its other axis as it was.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutPass.h"
#include "engine/ui/LayoutQuery.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::rebuildNow() { LayoutPass::run(rectTransform()); }

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
  std::vector<RectTransform*> out;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* rt = dynamic_cast<RectTransform*>(t.child(i)); rt && LayoutQuery::takesPart(*rt))
      out.push_back(rt);
  return out;
}

float LayoutGroup::alignmentOn(int axis) const {
  int a = static_cast<int>(childAlignment);
  // The enum runs row by row, three to a row: MiddleRight is 5, so x gets 5 % 3 = 2, or 1, and y
  // gets 5 / 3 = 1, or 0.5.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float required) const {
  float available = axis == 0 ? rectTransform().size().x : rectTransform().size().y;
  float surplus = available - (required + paddingTotal(axis));
  return paddingStart(axis) + surplus * alignmentOn(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vec2 amin = child.anchorMin(), amax = child.anchorMax(), sd = child.sizeDelta();
  if (axis == 0) {
    amin.x = amax.x = 0;
    sd.x = size;
  } else {
    // Anchored to the top edge with y up, so ap.y below goes negative: pos 10, size 40 and pivot
    // 0.5 give -30.
    amin.y = amax.y = 1;
    sd.y = size;
  }
  child.setAnchors(amin, amax);
  child.setSizeDelta(sd);
  Vec2 ap = child.anchoredPosition();
  Vec2 pv = child.pivot();
  if (axis == 0)
    ap.x = pos + size * pv.x;
  else
    ap.y = -pos - size * (1 - pv.y);
  child.setAnchoredPosition(ap);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float pos) {
  setChildAlongAxis(child, axis, pos, axis == 0 ? child.size().x : child.size().y);
}

}  // namespace engine
