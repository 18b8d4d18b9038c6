#pragma once
// The two chests the popup opens, drawn in code: a wooden box with metal bands, a lock plate and a
// lid, and the light that bursts out when the lid flies up. The golden chest is oak and gold, the
// legendary one violet and silver. Each template's root carries its ChestOpenAnimator.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "home/PopupOpenChest.h"

/// Builders of the chest templates; static only.
class ChestArt {
 public:
  ChestArt() = delete;

  /// Size of a chest, in design units.
  static constexpr engine::Vec2 SIZE{420, 380};

  /// A new template of the chest of `kind`.
  static std::unique_ptr<engine::GameObject> buildChest(ChestKind kind);
};
