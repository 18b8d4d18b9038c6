/*
 * Turns the hint data of a board into components on the objects the board builder has made.
 * Markers receive a flat arrow sprite, steps a HintStep filled from the board's step data, and the
 * hint object a HintController, which later finds those steps among its descendants. The
 * conversion maps the board's own enums to the hint's, cells to world units, and enemy letters and
 * marker cells to handles on live objects. The one thing shared between calls is the arrow
 * texture.
 */
#include "hints/HintBoardHooks.h"

#include <cmath>
#include <string>

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRegistry.h"
#include "hints/HintController.h"
#include "hints/HintStep.h"
#include "stage/StageMap.h"
#include "stage/board/BoardHooks.h"

namespace {

// A white chevron pointing to the top of the picture, drawn once.
engine::TextureId arrowTexture() {
  // The static is initialised by the lambda on the first call, so the picture is drawn and
  // registered once and every marker shares its id.
  static const engine::TextureId id = [] {
    constexpr int kSize = 64;
    engine::Image image = engine::Image::filled(kSize, kSize, engine::Color::clear());
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Distance below the chevron's upper edge, which runs from the tip (32, 8) down to the sides.
        const float u = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;  // -0.5 .. 0.5 across
        const float v = (static_cast<float>(y) + 0.5f) / kSize;         // 0 at the top
        // The upper edge lies at v = 0.12 in the middle and drops by 0.9 per unit of u: at the
        // sides, u = 0.42, it is at 0.498, about row 32 of 64. The band is 0.28 high, so there it
        // ends at 0.778, about row 50.
        const float below = v - (0.12f + std::fabs(u) * 0.9f);
        if (below >= 0 && below <= 0.28f && std::fabs(u) <= 0.42f) image.set(x, y, engine::Color::white());
      }
    }
    return engine::TextureRegistry::create(std::move(image));
  }();
  return id;
}

HintActionBefore::Type actionOf(BoardData::HintAction action) {
  switch (action) {
    case BoardData::HintAction::Move:
      return HintActionBefore::Type::Move;
    case BoardData::HintAction::AttackBow:
      return HintActionBefore::Type::AttackBow;
    case BoardData::HintAction::AttackSword:
      return HintActionBefore::Type::AttackSword;
  }
  // Reached just for a value outside the enumerators; the cases return for the named ones.
  return HintActionBefore::Type::Move;
}

HintActionBefore::Forward forwardOf(BoardData::Direction direction) {
  switch (direction) {
    case BoardData::Direction::Up:
      return HintActionBefore::Forward::Up;
    case BoardData::Direction::Down:
      return HintActionBefore::Forward::Down;
    case BoardData::Direction::Left:
      return HintActionBefore::Forward::Left;
    case BoardData::Direction::Right:
      return HintActionBefore::Forward::Right;
  }
  return HintActionBefore::Forward::Up;
}

void addMarkerSprite(const BoardPiece& piece) {
  // The sprite lies flat on the board, its arrow pointing along the marker's facing.
  engine::GameObject& art = piece.object.createChild("Sprite");
  art.transform().setLocalRotation(engine::Quat::euler(90, 0, 0));
  auto& sprite = art.addComponent<engine::SpriteRenderer>();
  sprite.sprite.texture = arrowTexture();
  sprite.size = {HintBoardHooks::MARKER_SIZE, HintBoardHooks::MARKER_SIZE};
  sprite.color = engine::Color(1.0f, 0.93f, 0.35f, 1.0f);
}

void addStep(const BoardPiece& piece) {
  const BoardData::HintStep& data = piece.hintStep();
  auto& step = piece.object.addComponent<HintStep>();
  step.actionBefore.type = actionOf(data.action);
  step.actionBefore.forward = forwardOf(data.forward);
  // The board counts in cells, but HintStep compares world positions, so the distance is converted
  // here.
  step.actionBefore.distance = static_cast<float>(data.cells) * StageMap::CELL_SIZE;
  // HintStep::awake works this out again from the same forward value; setting it here makes it
  // valid before the step's object is first activated.
  step.actionBeforeForwardVector = HintStep::forwardVector(step.actionBefore.forward);
  for (const BoardData::HintAfter& after : data.after) {
    HintActionAfter condition;
    if (after.type == BoardData::HintAfter::Type::KillEnemy) {
      condition.type = HintActionAfter::Type::KillEnemy;
      engine::GameObject* enemyObject = piece.tree.objectOf(after.enemy);
      Enemy* enemy = enemyObject ? enemyObject->getComponent<Enemy>() : nullptr;
      // The board checks guarantee the object; its component comes from the enemy hook.
      if (!enemy)
        engine::logLine("hint step " + std::to_string(piece.step + 1) + ": enemy " +
                        std::string(1, after.enemy) +
                        " has no Enemy component; its kill condition is ignored");
      // A null enemy still leaves a condition in the list; HintStep::checkCompletedAfter passes
      // over it without changing the result.
      condition.enemyToKill.reset(enemy);
    } else {
      condition.type = HintActionAfter::Type::Move;
      engine::GameObject* marker = piece.tree.markerAt(piece.board, piece.step, after.cell);
      // Unlike a missing enemy, a missing marker blocks the step's after-check: a Move condition
      // without a target does not hold.
      condition.moveTarget.reset(marker ? &marker->transform() : nullptr);
    }
    step.listActionAfter.push_back(condition);
  }
}

}  // namespace

void HintBoardHooks::install(BoardHooks& hooks) {
  hooks.set(BoardPieceKind::HintMarker, addMarkerSprite);
  hooks.set(BoardPieceKind::HintStep, addStep);
  hooks.set(BoardPieceKind::Hint,
            [](const BoardPiece& piece) { piece.object.addComponent<HintController>(); });
}
