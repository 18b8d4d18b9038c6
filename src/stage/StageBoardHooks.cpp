/*
 * Completes two kinds of board piece: each hook adds a component to the piece's object, copies the
 * board's data into it and hangs coloured primitives beneath it as children. install() only stores
 * the two functions under their piece kinds; nothing is attached until they are called with a
 * piece. Being children, the looks move, turn and scale with the object they belong to.
 */
#include "stage/StageBoardHooks.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "stage/Hero.h"
#include "stage/Weapon.h"

namespace {

/// Adds a primitive look as a child; looks carry no collider, so the planners never meet them.
engine::GameObject& addLook(engine::GameObject& parent, const char* name, engine::PrimitiveType type,
                            engine::Color color, engine::Vec3 localPosition, engine::Vec3 scale,
                            engine::Vec3 euler = {}) {
  engine::GameObject& look = parent.createChild(name);
  look.transform().setLocalPosition(localPosition);
  look.transform().setLocalScale(scale);
  look.transform().setLocalEulerAngles(euler);
  look.addComponent<engine::MeshRenderer>(type, engine::makeMaterial(color));
  return look;
}

void attachHero(const BoardPiece& piece) {
  Hero& hero = piece.object.addComponent<Hero>();
  hero.starOffset = piece.board.hero.starOffset;
  // A piece tree may have no arrow: the hero's handle then stays unset and no cone is made. The
  // cone hangs under the arrow object, so moving or hiding the arrow takes the cone with it.
  if (engine::GameObject* arrow = piece.tree.positioningArrow()) {
    hero.positioningArrow.reset(arrow);
    // A cone pointing down at the hero.
    addLook(*arrow, "Arrow look", engine::PrimitiveType::Cone, engine::Color::hex(0xFFD23F), {},
            {1.3f, 1.8f, 1.3f}, {180, 0, 0});
  }
}

void attachWeapon(const BoardPiece& piece) {
  const BoardData::Weapon& record = piece.weapon();
  Weapon& weapon = piece.object.addComponent<Weapon>();
  weapon.stars = record.stars;
  weapon.weaponType = record.weaponType;
  weapon.starOffset = record.starOffset;
  addLook(piece.object, "Pedestal", engine::PrimitiveType::Cylinder, engine::Color::hex(0x8C7B6B),
          {0, 0.3f, 0}, {2.4f, 0.3f, 2.4f});
  // Sword is the one type tested for, so a weapon type added later is shown as a bow until it gets
  // a branch here.
  if (record.weaponType == WeaponType::Sword) {
    addLook(piece.object, "Blade", engine::PrimitiveType::Box, engine::Color::hex(0xD8E1E8), {0, 2.0f, 0},
            {0.35f, 2.6f, 0.12f});
    addLook(piece.object, "Guard", engine::PrimitiveType::Box, engine::Color::hex(0xB8860B), {0, 0.9f, 0},
            {1.2f, 0.2f, 0.25f});
  } else {
    addLook(piece.object, "Bow", engine::PrimitiveType::Capsule, engine::Color::hex(0x8B5A2B), {0, 2.0f, 0},
            {0.25f, 1.3f, 0.25f}, {0, 0, 15});
    addLook(piece.object, "String", engine::PrimitiveType::Box, engine::Color::hex(0xEEEEEE),
            {0.35f, 2.0f, 0}, {0.04f, 2.4f, 0.04f});
  }
}

}  // namespace

void StageBoardHooks::install(BoardHooks& hooks) {
  hooks.set(BoardPieceKind::Hero, attachHero);
  hooks.set(BoardPieceKind::Weapon, attachWeapon);
}
