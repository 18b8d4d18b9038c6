/*
 * Draws two round weapon badges under one root object and keeps that root at the hero's position.
 * create() builds both badges, attaches the component, gives it the handles and hides both; after
 * that switchToWeapon() and hide() only toggle which badge is active. update() moves the root
 * alone, so the badges keep their offset from it while hidden.
 */
#include "stage/WeaponIcon.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/TextureRegistry.h"
#include "shell/art/IconAtlas.h"
#include "stage/Hero.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Beside the hero's head, clear of its star row.
constexpr Vec3 kIconOffset{3.2f, 5.5f, 0};
// Width of the badge in world units.
constexpr float kBadgeSize = 2.8f;

// A round badge: a dark disc in a light ring, drawn once, on which the weapon's picture sits.
engine::TextureId badgeTexture() {
  static const engine::TextureId id = [] {
    constexpr int kSize = 96;
    engine::Image image = engine::Image::filled(kSize, kSize, Color::clear());
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Measures from the pixel's centre, so the disc is symmetric: x = 0 gives about -0.495 and
        // x = 95 about 0.495.
        const float dx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Radii are fractions of the image width: the disc reaches 0.41 * 96, about 39 pixels, and
        // the ring about 47. Pixels beyond that stay clear.
        if (r <= 0.41f)
          image.set(x, y, Color::hex(0x3a2656, 0.92f));
        else if (r <= 0.49f)
          image.set(x, y, Color::hex(0xfff3c4));
      }
    return engine::TextureRegistry::create(std::move(image));
  }();
  return id;
}

// The weapon's icon as the heads-up display draws it, on its badge, always facing the camera.
GameObject& badge(GameObject& root, std::string name, Icon icon) {
  GameObject& go = root.createChild(std::move(name));
  go.transform().setLocalPosition(kIconOffset);
  auto& disc = go.addComponent<engine::BillboardRenderer>();
  disc.sprite.texture = badgeTexture();
  disc.size = {kBadgeSize, kBadgeSize};
  disc.sortingOrder = 12;
  GameObject& picture = go.createChild("picture");
  auto& art = picture.addComponent<engine::BillboardRenderer>();
  art.sprite = iconSprite(icon).ref;
  art.size = {kBadgeSize * 0.66f, kBadgeSize * 0.66f};
  art.sortingOrder = 13;
  return go;
}

}  // namespace

void WeaponIcon::awake() { instance = this; }

void WeaponIcon::onDestroy() {
  // An icon that awoke later may have taken over `instance`, and must keep it.
  if (instance == this) instance = nullptr;
}

void WeaponIcon::remapReferences(const engine::ReferenceMap& map) {
  map.remap(iconSword);
  map.remap(iconBow);
}

void WeaponIcon::update() {
  // Copies the position but not the rotation, so the badges do not swing round when the hero
  // turns.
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
  GameObject& sword = badge(root, "iconSword", Icon::Sword);
  GameObject& bow = badge(root, "iconBow", Icon::Bow);
  auto& icon = root.addComponent<WeaponIcon>();
  icon.iconSword.reset(&sword);
  icon.iconBow.reset(&bow);
  // Works through the handles, so it has to follow both resets; before them it would leave the
  // badges showing.
  icon.hide();
  return icon;
}
