#include "stage/levers/LeverBoardHooks.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "stage/StageMap.h"
#include "stage/levers/LeverBlock.h"
#include "stage/levers/LeverPlane.h"
#include "stage/levers/LeverSwitcher.h"
#include "stage/levers/LeverTarget.h"
#include "stage/levers/ScaleZfromZero.h"
#include "stage/levers/Water.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

/// A primitive look without a collider, so that no planner's ray ever meets it.
engine::MeshRenderer& addLook(GameObject& parent, const char* name, PrimitiveType type,
                              engine::MaterialPtr material, Vec3 localPosition, Vec3 scale, Vec3 euler = {}) {
  GameObject& look = parent.createChild(name);
  look.transform().setLocalPosition(localPosition);
  look.transform().setLocalScale(scale);
  look.transform().setLocalEulerAngles(euler);
  return look.addComponent<engine::MeshRenderer>(type, std::move(material));
}

engine::MaterialPtr lit(std::uint32_t rgb) { return engine::makeMaterial(Color::hex(rgb)); }

void attachTrapdoor(const BoardPiece& piece) {
  const BoardData::Trapdoor& record = piece.trapdoor();
  LeverPlane& trapdoor = piece.object.addComponent<LeverPlane>();
  trapdoor.boomAndWather = record.boomAndWather;
  if (record.destroyToo) trapdoor.destroyToo.reset(piece.tree.objectOf(record.destroyToo));
  // Wooden planks over the cell while closed; two planks hanging into the hole once broken.
  const float cell = StageMap::CELL_SIZE;
  addLook(piece.object, "Planks", PrimitiveType::Box, lit(0x8B5E3C), {0, -0.25f, 0},
          {cell * 0.96f, 0.5f, cell * 0.96f});
  addLook(piece.object, "Frame", PrimitiveType::Box, lit(0x5C3A21), {0, -1.25f, 0}, {cell, 1.5f, cell});
  if (GameObject* broken = piece.tree.brokenPlaneOf(record.symbol)) {
    trapdoor.breakedPlane.reset(broken);
    addLook(*broken, "Plank L", PrimitiveType::Box, lit(0x8B5E3C), {-cell * 0.45f, -1.2f, 0},
            {0.4f, 2.4f, cell * 0.9f}, {0, 0, -15});
    addLook(*broken, "Plank R", PrimitiveType::Box, lit(0x8B5E3C), {cell * 0.45f, -1.2f, 0},
            {0.4f, 2.4f, cell * 0.9f}, {0, 0, 15});
  }
}

void attachBlock(const BoardPiece& piece) {
  LeverBlock& block = piece.object.addComponent<LeverBlock>();
  block.blockCollider.reset(piece.object.getComponent<engine::BoxCollider>());
  const float cell = StageMap::CELL_SIZE;
  addLook(piece.object, "Stone", PrimitiveType::RoundedBox, lit(0x7D7F8C), {0, cell / 2, 0},
          Vec3::one() * cell * 0.98f);
  // The lever colour on top tells the player that a lever moves this block.
  addLook(piece.object, "Mark", PrimitiveType::Box, lit(0xC0392B), {0, cell + 0.05f, 0}, {1.4f, 0.1f, 1.4f});
}

void attachLever(const BoardPiece& piece) {
  const BoardData::Lever& record = piece.lever();
  LeverSwitcher& lever = piece.object.addComponent<LeverSwitcher>();
  if (GameObject* target = piece.tree.objectOf(record.target))
    lever.leverTarget.reset(target->getComponent<LeverTarget>());
  lever.turnedOffMaterial = lit(0xC0392B);
  lever.turnedOnMaterial = lit(0x27AE60);
  addLook(piece.object, "Base", PrimitiveType::Box, lit(0x4A4A4A), {0, 0.3f, 0}, {2.4f, 0.6f, 1.6f});
  // Leaning to the left; the pull turns the lever half round so that it leans to the right.
  lever.mesh.reset(&addLook(piece.object, "Handle", PrimitiveType::Cylinder, lever.turnedOffMaterial,
                            {-0.45f, 1.3f, 0}, {0.3f, 1.0f, 0.3f}, {0, 0, 30}));
  addLook(piece.object, "Knob", PrimitiveType::Sphere, lit(0x222222), {-0.95f, 2.2f, 0}, Vec3::one() * 0.6f);
}

void attachWater(const BoardPiece& piece) {
  piece.object.addComponent<Water>();
  // Wider than the board so that the water fills the view around it; the plane is 10 x 10.
  const float across =
      static_cast<float>(std::max(piece.board.width, piece.board.height)) * StageMap::CELL_SIZE;
  auto material = engine::makeMaterial(Color::hex(0x2E86C1, 0.9f));
  addLook(piece.object, "Surface", PrimitiveType::Plane, material, {}, {across * 0.4f, 1, across * 0.4f});
}

void attachPulse(const BoardPiece& piece) {
  const BoardData::Pulse& record = piece.pulse();
  // Turned so that the local x-y plane lies flat: the pulse scales x and y only.
  piece.object.transform().setLocalEulerAngles({90, 0, 0});
  ScaleZfromZero& pulse = piece.object.addComponent<ScaleZfromZero>();
  pulse.scale = record.scale;
  pulse.zoomSpeed = record.zoomSpeed;
  pulse.startSpeed = record.startSpeed;
  auto glow = engine::makeMaterial(Color::hex(0xF4D03F, 0.8f), engine::Shading::Unlit);
  addLook(piece.object, "Glow", PrimitiveType::Quad, glow, {}, Vec3::one() * StageMap::CELL_SIZE * 0.8f);
}

}  // namespace

void LeverBoardHooks::install(BoardHooks& hooks) {
  hooks.set(BoardPieceKind::Trapdoor, attachTrapdoor);
  hooks.set(BoardPieceKind::SinkingBlock, attachBlock);
  hooks.set(BoardPieceKind::Lever, attachLever);
  hooks.set(BoardPieceKind::Water, attachWater);
  hooks.set(BoardPieceKind::Pulse, attachPulse);
}
