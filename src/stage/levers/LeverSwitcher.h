#pragma once
// A lever on the board. The hero pulls it by ending a move on its cell; a lever works once, and its
// target opens when the last of the target's levers has been pulled.

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "stage/levers/LeverTarget.h"

/// The lever's component, on the object tagged "Lever" that carries the lever's collider.
class LeverSwitcher : public engine::Component {
  ENGINE_COMPONENT(LeverSwitcher)
 public:
  LeverSwitcher() = default;
  /// Copies the configuration; the copy starts unpulled.
  LeverSwitcher(const LeverSwitcher& other);

  /// The target that this lever works.
  engine::Handle<LeverTarget> leverTarget;
  /// The lever's visible mesh.
  engine::Handle<engine::MeshRenderer> mesh;
  /// The look of an unpulled lever (the mesh starts with it).
  engine::MaterialPtr turnedOffMaterial;
  /// The look after the pull.
  engine::MaterialPtr turnedOnMaterial;

  /// Pulls the lever: counts it out of its target, shows the pulled look and turns the lever half
  /// round. A lever that has been pulled before changes nothing.
  void doLever();
  /// True once the lever has been pulled.
  bool turnedOn() const { return isTurnedOn; }

 protected:
  /// Counts the lever in with its target, before any target's first frame.
  void awake() override;
  /// Points the target and mesh at their copies when the board is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  bool isTurnedOn = false;
};
