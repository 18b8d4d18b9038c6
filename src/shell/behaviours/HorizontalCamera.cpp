/*
 * Holds the horizontal view constant by recomputing the camera's vertical settings when the aspect
 * ratio or a setter's value changes.
 */
#include "shell/behaviours/HorizontalCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"

void HorizontalCamera::awake() {
  if (!m_camera) m_camera.reset(gameObject().getComponent<engine::Camera>());
}

void HorizontalCamera::update() {
  engine::Camera* camera = m_camera.get();
  // The last aspect starts at 0, so the first update reframes.
  if (camera && camera->aspect() != lastAspect) reframe();
}

void HorizontalCamera::setFieldOfView(float value) {
  if (value == m_fieldOfView) return;
  m_fieldOfView = value;
  reframe();
}

void HorizontalCamera::setOrthographicSize(float value) {
  if (value == m_orthographicSize) return;
  m_orthographicSize = value;
  reframe();
}

void HorizontalCamera::reframe() {
  engine::Camera* camera = m_camera.get();
  if (!camera) return;
  const float a = camera->aspect();
  lastAspect = a;
  // The half-angle's tangent is divided by the aspect: 60 degrees at aspect 2 gives about 32.2.
  camera->fieldOfView =
      2.0f * std::atan(std::tan(m_fieldOfView * engine::kDeg2Rad / 2.0f) / a) * engine::kRad2Deg;
  camera->orthographicSize = m_orthographicSize / a;
}

void HorizontalCamera::remapReferences(const engine::ReferenceMap& map) { map.remap(m_camera); }
