/*
 * Turns anchors, pivot, size offset and anchored position into a rectangle's local position, and
 * back again when the local position is written directly. The basic setters call syncFromLocal to
 * take in such an outside move before changing their field, then rewrite what depends on it: the
 * object's own place, its children's, or both. lastLocal_ and lastParent_ record the last agreed
 * state, which is how onMarkedDirty tells a plain move from a change of parent.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 xy(Vec3 v) { return {v.x, v.y}; }
}  // namespace

// lastParent_ stays null, so under any parent the copy counts as newly parented. lastLocal_ starts
// at the source's local position, so a copy still at that position keeps its anchored position.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      lastLocal_(xy(other.localPosition())) {}

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Vec2 RectTransform::parentSize() const {
  const RectTransform* p = parentRect();
  return p ? p->size() : Vec2{0, 0};
}

Vec2 RectTransform::size() const {
  Vec2 ps = parentSize();
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return {0, 0};
  Rect pr = p->rect();
  return {pr.x + pr.w * lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
          pr.y + pr.h * lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  return {transformPoint({r.x, r.y, 0}), transformPoint({r.x, r.y + r.h, 0}),
          transformPoint({r.x + r.w, r.y + r.h, 0}), transformPoint({r.x + r.w, r.y, 0})};
}

void RectTransform::syncFromLocal() const {
  Vec2 lp = xy(localPosition());
  // Under a new parent the reference point is a different one, so the move is not converted here;
  // onMarkedDirty settles it.
  if (lp == lastLocal_ || parent() != lastParent_) return;
  // Someone moved the object through the plain transform: the anchored position follows.
  anchoredPosition_ = lp - anchorReference();
  lastLocal_ = lp;
}

Vec2 RectTransform::anchoredPosition() const {
  syncFromLocal();
  return anchoredPosition_;
}

void RectTransform::applyPosition() {
  Vec2 target = anchorReference() + anchoredPosition_;
  Vec3 lp = localPosition();
  lastParent_ = parent();
  // Recorded before setLocalPosition so that a sync during the write finds nothing to take in;
  // applying_ keeps onMarkedDirty from reacting to it.
  lastLocal_ = target;
  if (xy(lp) == target) return;
  applying_ = true;
  setLocalPosition({target.x, target.y, lp.z});
  applying_ = false;
}

void RectTransform::applyChildren() {
  for (int i = 0; i < childCount(); ++i)
    if (auto* c = dynamic_cast<RectTransform*>(child(i))) c->applyOwnAndChildren();
}

void RectTransform::applyOwnAndChildren() {
  applyPosition();
  applyChildren();
}

void RectTransform::applyLayout() {
  syncFromLocal();
  applyOwnAndChildren();
}

void RectTransform::onMarkedDirty() {
  if (applying_) return;
  if (parent() == lastParent_) {
    syncFromLocal();
    return;
  }
  Vec2 lp = xy(localPosition());
  lastParent_ = parent();
  if (lp != lastLocal_) {
    // Re-parented keeping the world place: the new local position stands, the anchored one follows.
    anchoredPosition_ = lp - anchorReference();
    lastLocal_ = lp;
    // The new parent may differ in size, which resizes this rectangle when its anchors are apart,
    // so the children need placing again.
    applyChildren();
  } else {
    // Re-parented keeping the local settings: the anchored position stands.
    applyOwnAndChildren();
  }
}

void RectTransform::setAnchorMin(Vec2 a) {
  if (a == anchorMin_) return;
  syncFromLocal();
  anchorMin_ = a;
  applyOwnAndChildren();
}

void RectTransform::setAnchorMax(Vec2 a) {
  if (a == anchorMax_) return;
  syncFromLocal();
  anchorMax_ = a;
  applyOwnAndChildren();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Must come before the anchors change, because a pending outside move is converted with the old
  // reference point.
  syncFromLocal();
  anchorMin_ = min;
  anchorMax_ = max;
  applyOwnAndChildren();
}

void RectTransform::setPivot(Vec2 p) {
  if (p == pivot_) return;
  syncFromLocal();
  pivot_ = p;
  applyOwnAndChildren();
}

void RectTransform::setAnchoredPosition(Vec2 p) {
  syncFromLocal();
  if (p == anchoredPosition_ && lastParent_ == parent()) return;
  anchoredPosition_ = p;
  applyPosition();
}

void RectTransform::setSizeDelta(Vec2 s) {
  if (s == sizeDelta_) return;
  syncFromLocal();
  sizeDelta_ = s;
  // The object's own place depends on the parent's rectangle, the anchors and the pivot, not on
  // its size, so only the children are placed again.
  applyChildren();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::setOffsetMin(Vec2 o) {
  Vec2 d = o - offsetMin();
  // Keeps the opposite corner still: size 100 and pivot 0.5 at 0, with the lower offset going from
  // -50 to -30, become size 80 at 10, so the upper offset stays 50.
  Vec2 ap = anchoredPosition_ + mul(d, Vec2{1, 1} - pivot_);
  setSizeDelta(sizeDelta_ - d);
  setAnchoredPosition(ap);
}

void RectTransform::setOffsetMax(Vec2 o) {
  Vec2 d = o - offsetMax();
  Vec2 ap = anchoredPosition_ + mul(d, pivot_);
  setSizeDelta(sizeDelta_ + d);
  setAnchoredPosition(ap);
}

void RectTransform::setWidth(float w) {
  float region = parentSize().x * (anchorMax_.x - anchorMin_.x);
  setSizeDelta({w - region, sizeDelta_.y});
}

void RectTransform::setHeight(float h) {
  float region = parentSize().y * (anchorMax_.y - anchorMin_.y);
  setSizeDelta({sizeDelta_.x, h - region});
}

void RectTransform::setSize(Vec2 s) {
  Vec2 ps = parentSize();
  setSizeDelta({s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::stretchToParent() {
  setAnchors({0, 0}, {1, 1});
  setSizeDelta({0, 0});
  setAnchoredPosition({0, 0});
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
  // The anchor doubles as the pivot: {1, 1} with position {-10, -10} puts the top right corner 10
  // units in from the parent's.
  setAnchors(anchor, anchor);
  setPivot(anchor);
  setSizeDelta(size);
  setAnchoredPosition(position);
}

}  // namespace engine
