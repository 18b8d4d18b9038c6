#pragma once
// Object and colour helpers.

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Corvel {

/// Static helpers for activation and alpha.
class Extension {
 public:
  Extension() = delete;

  /// Deactivates the object (a page hide schedules it).
  static void setActiveFalse(engine::GameObject& obj) { obj.setActive(false); }
  /// Activates the object.
  static void setActiveTrue(engine::GameObject& obj) { obj.setActive(true); }
  /// Sets every object of the list active or inactive; null entries are skipped.
  static void setActiveAll(std::span<engine::GameObject* const> objects, bool isActive) {
    for (engine::GameObject* obj : objects)
      if (obj) obj->setActive(isActive);
  }
  /// Keeps the colour's red, green and blue and sets its alpha, for anything with a `color` field
  /// (sprite renderers, interface graphics).
  template <class Graphic>
  requires requires(Graphic& g) { g.color.a; }
  static void setAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }
  /// The colour with its alpha replaced.
  static constexpr engine::Color withAlpha(engine::Color color, float alpha) {
    return color.withAlpha(alpha);
  }
};

}  // namespace Corvel
