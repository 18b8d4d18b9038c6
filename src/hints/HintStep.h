#pragma once
// One step of a stage's hint: marker sprites on the board (arrows placed along the path) and what
// the hero must do to complete it, as a swipe (the before-action) or as a situation reached
// (the after-conditions). The sprites are found, and made transparent, when the step is created,
// which is when its object is first activated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "hints/HintActionAfter.h"
#include "stage/HintActionBefore.h"

/// A hint step; a descendant of the board's HintController.
class HintStep : public engine::Component {
  ENGINE_COMPONENT(HintStep)
 public:
  HintStep() = default;
  /// Copies the configuration (before-action, after-conditions); the copy has found no sprites yet.
  HintStep(const HintStep& other);

  /// Seconds the markers take to fade in or out.
  static constexpr float FADE_DURATION = 0.3f;

  /// The swipe that completes the step on release.
  HintActionBefore actionBefore;
  /// Conditions that complete the step together once an action of the hero has finished.
  std::vector<HintActionAfter> listActionAfter;
  /// The sprite renderers among the step's descendants: its markers.
  std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
  /// World direction of `actionBefore.forward`; zero for an unknown value.
  engine::Vec3 actionBeforeForwardVector;

  /// The world direction of a swipe direction: Up +z, Down -z, Left -x, Right +x; zero otherwise.
  static engine::Vec3 forwardVector(HintActionBefore::Forward forward);

  /// Fades every marker in.
  void show();
  /// Fades every marker out; the step's object stays active.
  void hide();
  /// True when `actionType` is the step's action and `targetPoint` lies `actionBefore.distance` from
  /// the hero along the step's direction.
  bool checkCompletedBefore(HintActionBefore::Type actionType, engine::Vec3 targetPoint) const;
  /// True when the step has after-conditions and all of them hold now.
  bool checkCompletedAfter() const;

 protected:
  /// Collects the sprites, makes them transparent and works out the forward vector.
  void awake() override;
  /// Points the enemy and target references at their copies when a board is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void fadeTo(float alpha);
};
