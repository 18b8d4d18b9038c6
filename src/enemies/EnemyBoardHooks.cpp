/*
 * Gives each enemy piece of a board its behaviour component and its model, both chosen from the
 * piece's record.
 */
#include "enemies/EnemyBoardHooks.h"

#include "cast/enemies/EnemyModelAssets.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyBoss.h"

namespace {

void attachEnemy(const BoardPiece& piece) {
  const BoardData::Enemy& record = piece.enemy();
  Enemy& enemy = record.boss ? static_cast<Enemy&>(piece.object.addComponent<EnemyBoss>())
                             : piece.object.addComponent<Enemy>();
  // Enemy::start shows its stars from the level, so this must be set before start runs.
  enemy.level = record.level;
  enemy.starOffset = record.starOffset;
  enemy.enemyModel.reset(&EnemyModelAssets::create(piece.object, record.kind, record.boss));
}

}  // namespace

void EnemyBoardHooks::install(BoardHooks& hooks) { hooks.set(BoardPieceKind::Enemy, attachEnemy); }
