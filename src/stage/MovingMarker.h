#pragma once
// The path marker of the hero's plan: 16 step planes, children named "0" to "15" (plane i sits at
// local (0, 0.1, 5 * i), marking the i-th cell ahead once the marker stands on the hero and faces
// the swipe), and three marker pieces, also children: `falling` over a hole, `killing` over an
// enemy the hero beats or a pickup or lever, `warning` over an enemy that beats the hero. It exists
// once; plans move its pieces, never create them.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

/// The one path marker.
class MovingMarker : public engine::Component {
  ENGINE_COMPONENT(MovingMarker)
 public:
  MovingMarker() = default;
  /// Copies the configuration (the three pieces); planes are found again on the copy.
  MovingMarker(const MovingMarker& other);

  /// Number of step planes.
  static constexpr int NUM_PLANES = 16;

  /// The live marker; set when it is created.
  static inline MovingMarker* instance = nullptr;

  /// Shown on the cell where the hero would fall.
  engine::Handle<engine::GameObject> falling;
  /// Shown on an enemy the hero beats, and on a pickup or lever cell.
  engine::Handle<engine::GameObject> killing;
  /// Shown on an enemy that beats the hero.
  engine::Handle<engine::GameObject> warning;

  /// Step plane `i` (0..15): the child named with the decimal text of `i`, or nullptr.
  engine::Transform* plane(int i) const;

 protected:
  /// Becomes `instance` and finds the planes.
  void awake() override;
  /// Lets go of `instance`.
  void onDestroy() override;
  /// Points the pieces at their copies when the marker is instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void findPlanes();
  std::array<engine::Handle<engine::Transform>, NUM_PLANES> planes_{};
};
