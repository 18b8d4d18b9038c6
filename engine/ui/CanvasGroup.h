#pragma once
// Settings shared by an interface subtree: an alpha that multiplies down the tree (a fading popup or
// toast), whether its widgets can be used, and whether it takes the pointer at all.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)
 public:
  /// Opacity of everything below, multiplied with the groups above (0 hides and lets presses through).
  float alpha = 1;
  /// False makes every button, slider and scroll view below ignore the pointer (they stay visible).
  bool interactable = true;
  /// False lets presses pass through the subtree to whatever lies under it.
  bool blocksPointer = true;
  /// True stops the groups above from affecting this subtree.
  bool ignoreParentGroups = false;

  /// The product of the enabled groups' alphas from `object` up (stopping at ignoreParentGroups).
  static float alphaAbove(const class GameObject& object);
  /// False when an enabled group on `object` or above it is not interactable.
  static bool interactableAbove(const class GameObject& object);
};

}  // namespace engine
