#pragma once
// Keeps a camera's horizontal framing fixed whatever the screen's aspect ratio is.

#include "engine/core/Camera.h"
#include "engine/core/Component.h"

/// Derives the camera's vertical field of view and orthographic size from fixed horizontal ones,
/// again whenever the aspect ratio or one of the two settings changes.
class HorizontalCamera : public engine::Component {
  ENGINE_COMPONENT(HorizontalCamera)
 public:
  /// The camera framed (default: the one on the same object).
  engine::Handle<engine::Camera> m_camera;
  /// Horizontal field of view in degrees.
  float m_fieldOfView = 60;
  /// Orthographic size at an aspect ratio of 1.
  float m_orthographicSize = 5;
  /// The aspect ratio of the last reframing.
  float lastAspect = 0;

  /// The horizontal field of view in degrees.
  float FieldOfView() const { return m_fieldOfView; }
  /// Sets the horizontal field of view; a new value reframes at once.
  void setFieldOfView(float value);
  /// The orthographic size at an aspect ratio of 1.
  float OrthographicSize() const { return m_orthographicSize; }
  /// Sets the orthographic size; a new value reframes at once.
  void setOrthographicSize(float value);

 protected:
  /// Finds the camera on the same object when none is set.
  void awake() override;
  /// Reframes in every frame in which the aspect ratio differs from the last one used.
  void update() override;
  /// Keeps the camera reference when the camera is cloned with the object.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void reframe();
};
