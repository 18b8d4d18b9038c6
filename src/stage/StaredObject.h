#pragma once
// The common base of every object that shows a row of stars above it: the hero, the enemies and the
// weapon pickups. The row is a separate top-level object, created by the first setStars(); it
// follows the object's position but not its rotation, hides when the object is deactivated and is
// destroyed with the object.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ObjectStarCounter;

/// Base component of the objects that carry a star row.
class StaredObject : public engine::Component {
  ENGINE_COMPONENT(StaredObject)
 public:
  StaredObject() = default;
  /// Copies the configuration (the offset); the copy has no star row of its own yet.
  StaredObject(const StaredObject& other);

  /// Offset of the star row from the object's position, in world axes.
  engine::Vec3 starOffset{};
  /// The star row, or none before the first setStars() (or once it has been destroyed).
  engine::Handle<ObjectStarCounter> starCounter;

  /// Shows `numStars` stars, creating the row (named "<object name> StarCounter") on first use.
  virtual void setStars(std::int32_t numStars);
  /// Plays the row's collect effect.
  void showCollectStarFx();
  /// Hides the row.
  void hideStar();

 protected:
  /// Keeps the row above the object.
  void update() override;
  /// Hides the row; re-activating the object does not show it again.
  void onDisable() override;
  /// Destroys the row with its owner.
  void onDestroy() override;

  /// Where the row belongs now: the object's position plus the offset.
  engine::Vec3 starPosition() const;
};
