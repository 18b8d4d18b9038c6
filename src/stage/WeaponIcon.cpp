#include "stage/WeaponIcon.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "stage/Hero.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

// Beside the hero's head, clear of its star row.
constexpr Vec3 kIconOffset{3.2f, 5.5f, 0};

void part(GameObject& parent, std::string name, PrimitiveType type, Color color, Vec3 position, Vec3 scale,
          Vec3 euler = {}) {
  GameObject& go = parent.createChild(std::move(name));
  go.transform().setLocalPosition(position);
  go.transform().setLocalScale(scale);
  go.transform().setLocalEulerAngles(euler);
  go.addComponent<engine::MeshRenderer>(type, engine::makeMaterial(color, engine::Shading::Unlit));
}

}  // namespace

void WeaponIcon::awake() { instance = this; }

void WeaponIcon::onDestroy() {
  if (instance == this) instance = nullptr;
}

void WeaponIcon::remapReferences(const engine::ReferenceMap& map) {
  map.remap(iconSword);
  map.remap(iconBow);
}

void WeaponIcon::update() {
  if (const Hero* hero = Hero::instance) transform().setPosition(hero->transform().position());
}

void WeaponIcon::switchToWeapon(WeaponType weaponType) {
  if (iconSword) iconSword->setActive(weaponType == WeaponType::Sword);
  if (iconBow) iconBow->setActive(weaponType == WeaponType::Bow);
}

void WeaponIcon::hide() {
  if (iconSword) iconSword->setActive(false);
  if (iconBow) iconBow->setActive(false);
}

WeaponIcon& WeaponIcon::create(engine::World& world) {
  GameObject& root = world.createObject("WeaponIcon");
  GameObject& sword = root.createChild("iconSword");
  sword.transform().setLocalPosition(kIconOffset);
  part(sword, "Blade", PrimitiveType::Box, Color::hex(0xECEFF1), {0, 0.6f, 0}, {0.3f, 2.0f, 0.1f});
  part(sword, "Guard", PrimitiveType::Box, Color::hex(0xFFC107), {0, -0.45f, 0}, {1.0f, 0.2f, 0.12f});
  part(sword, "Grip", PrimitiveType::Box, Color::hex(0x6D4C41), {0, -0.85f, 0}, {0.22f, 0.6f, 0.12f});
  GameObject& bow = root.createChild("iconBow");
  bow.transform().setLocalPosition(kIconOffset);
  part(bow, "Upper limb", PrimitiveType::Box, Color::hex(0x8D6E63), {-0.25f, 0.6f, 0}, {0.2f, 1.3f, 0.1f},
       {0, 0, -25});
  part(bow, "Lower limb", PrimitiveType::Box, Color::hex(0x8D6E63), {-0.25f, -0.6f, 0}, {0.2f, 1.3f, 0.1f},
       {0, 0, 25});
  part(bow, "String", PrimitiveType::Box, Color::hex(0xFAFAFA), {0.15f, 0, 0}, {0.05f, 2.3f, 0.05f});
  auto& icon = root.addComponent<WeaponIcon>();
  icon.iconSword.reset(&sword);
  icon.iconBow.reset(&bow);
  icon.hide();
  return icon;
}
