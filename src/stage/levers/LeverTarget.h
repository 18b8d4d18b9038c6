#pragma once
// What a lever works: a piece of the board that changes once every one of its levers has been
// pulled. Each lever counts itself in when it is created; the last pull opens the target.

#include <cstdint>

#include "engine/core/Component.h"

/// Base of the lever targets (trapdoors and sinking blocks).
class LeverTarget : public engine::Component {
  ENGINE_COMPONENT(LeverTarget)
 public:
  LeverTarget() = default;
  /// Copies the configuration; the copy counts its own levers from 0, as they are created.
  LeverTarget(const LeverTarget& other);

  /// Counts one more lever that has not been pulled yet.
  void increaseNumSwitchers();
  /// Counts one lever out; opens the target when none is left.
  void decreaseNumSwitchers();
  /// The levers of this target that have not been pulled yet.
  std::int32_t switchersLeft() const { return numSwitchers; }

  /// Closes the target again; does nothing in every kind of target.
  virtual void closePlane() {}
  /// Opens the target; does nothing in the base.
  virtual void openPlane() {}

 protected:
  /// Levers not yet pulled; 0 in the asset, each lever adds 1 when it is created.
  std::int32_t numSwitchers = 0;
};
