#pragma once
// The placement of an interface object: a rectangle anchored inside its parent's rectangle.
//
// The anchors (min and max, each in 0..1 of the parent's rectangle) pick a reference region of the
// parent; the size offset is added to that region's size; the pivot (0..1 of the object's own
// rectangle) is the point that sits at the anchored position, measured from the anchor reference
// point (the anchors interpolated by the pivot). The transform's local x and y follow from these and
// are rewritten whenever they or the parent's rectangle change; z, rotation and scale stay free.
// Writing the local position directly (a tween, setPosition, a re-parent that keeps the world
// place) moves the anchored position with it.

#include <array>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)
 public:
  /// A 100 x 100 rectangle centred on its parent's centre.
  RectTransform() = default;
  /// Copies the rectangle settings; the copy finds its place under its own parent.
  RectTransform(const RectTransform& other);

  /// Lower-left anchor in 0..1 of the parent's rectangle.
  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 a);
  /// Upper-right anchor in 0..1 of the parent's rectangle.
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 a);
  /// Sets both anchors at once.
  void setAnchors(Vec2 min, Vec2 max);
  /// The point of the own rectangle (0..1) that the anchored position places.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p);
  /// Position of the pivot relative to the anchor reference point, in parent units.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  /// What is added to the anchored region's size to give the rectangle's size.
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 s);
  /// Distance of the lower-left corner from the lower-left anchor.
  Vec2 offsetMin() const;
  void setOffsetMin(Vec2 o);
  /// Distance of the upper-right corner from the upper-right anchor.
  Vec2 offsetMax() const;
  void setOffsetMax(Vec2 o);

  /// Changes the width keeping the anchors (the size offset absorbs the difference).
  void setWidth(float w);
  /// Changes the height keeping the anchors.
  void setHeight(float h);
  /// Changes width and height keeping the anchors.
  void setSize(Vec2 size);
  /// Anchors at the four corners of the parent with no offsets: fills the parent exactly.
  void stretchToParent();
  /// Anchors and pivot at the same point of the parent (0..1), placed at `position` from it with `size`.
  void place(Vec2 anchor, Vec2 position, Vec2 size);

  /// The rectangle in the object's own space (its origin is the pivot).
  Rect rect() const;
  /// Width and height of the rectangle.
  Vec2 size() const;
  /// The four corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> worldCorners() const;
  /// The parent as a rectangle, or nullptr when the parent is not one (or there is none).
  RectTransform* parentRect() const;

  /// Rewrites the local x and y of this object and every rectangle below it from the anchors; the
  /// interface layer calls it after re-parenting or a change of the parent's rectangle.
  void applyLayout();

 protected:
  void onMarkedDirty() override;

 private:
  Vec2 parentSize() const;
  /// The anchor reference point in the parent's own space.
  Vec2 anchorReference() const;
  void applyPosition();
  void applyChildren();
  void applyOwnAndChildren();
  void syncFromLocal() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_{};
  // The local x, y last derived from the anchors, and the parent they were derived under; a
  // difference means someone else moved the object or it changed parent.
  mutable Vec2 lastLocal_{};
  const Transform* lastParent_ = nullptr;
  bool applying_ = false;
};

}  // namespace engine
