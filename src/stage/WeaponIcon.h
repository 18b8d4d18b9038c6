#pragma once
// The small weapon icon that follows the hero in the world and shows which weapon the hero will use
// when its planned move ends at an enemy.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "progress/WeaponType.h"

namespace engine {
class World;
}

/// The weapon icon over the hero.
class WeaponIcon : public engine::Component {
  ENGINE_COMPONENT(WeaponIcon)
 public:
  WeaponIcon() = default;
  /// Copies the icon references.
  WeaponIcon(const WeaponIcon& other)
      : engine::Component(other), iconSword(other.iconSword), iconBow(other.iconBow) {}

  /// The icon of the game scene, or nullptr; set when it is created.
  static inline WeaponIcon* instance = nullptr;

  /// Shown for the sword.
  engine::Handle<engine::GameObject> iconSword;
  /// Shown for the bow.
  engine::Handle<engine::GameObject> iconBow;

  /// Shows the icon of `weaponType` and hides the other.
  void switchToWeapon(WeaponType weaponType);
  /// Hides both icons.
  void hide();

  /// Creates the icon object in `world` with a sword and a bow icon, both hidden.
  static WeaponIcon& create(engine::World& world);

 protected:
  /// Becomes `instance`.
  void awake() override;
  /// Follows the hero.
  void update() override;
  /// Lets go of `instance` when this is it.
  void onDestroy() override;
  /// Points the icons at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;
};
