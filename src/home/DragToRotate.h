#pragma once
// Turns a model about its own vertical axis when the area it sits on is dragged: the pointer's
// horizontal travel, measured in world units where the pointer's ray meets the model's upright
// plane, times the rate. The mouse wheel over the area turns it too, a step per notch.

#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/UiBehaviour.h"

/// A drag-to-turn area over a model shown in an interface image.
class DragToRotate : public engine::UiBehaviour {
  ENGINE_COMPONENT(DragToRotate)
 public:
  DragToRotate() = default;
  /// Copies the configuration; the copy has no drag under way.
  DragToRotate(const DragToRotate& other);

  /// Degrees turned by one notch of the mouse wheel.
  static constexpr float WHEEL_STEP_DEGREES = 15.0f;

  /// What is turned.
  engine::Handle<engine::Transform> rotateTarget;
  /// Degrees per world unit of horizontal drag.
  float rotateRate = 90.0f;
  /// The last pointer x, in world units.
  float startX = 0;
  /// The image that shows the model, and the camera that draws it there: together they turn a
  /// screen point into a ray through the model's scene.
  engine::Handle<engine::CameraImage> previewImage;

  /// Turns the target about its own vertical axis by `degrees`.
  void turnBy(float degrees);
  /// The world x where the ray through `screen` (canvas pixels) meets the upright plane through the
  /// target that faces the camera; none without an image, a camera or a target, or off the image.
  std::optional<float> worldXAt(engine::Vec2 screen) const;

 protected:
  bool wantsDrag() const override { return true; }
  void dragBegan(const engine::PointerEvent& e) override;
  void dragged(const engine::PointerEvent& e) override;
  bool wantsScroll() const override { return true; }
  void scrolled(const engine::PointerEvent& e) override;
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  bool dragging_ = false;
};
