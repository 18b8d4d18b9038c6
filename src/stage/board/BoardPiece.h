#pragma once
// What a board hook receives: the piece's object, its record in the board and the lookup of the
// other objects.

#include <cassert>
#include <cstddef>

#include "board/BoardData.h"
#include "engine/core/GameObject.h"
#include "stage/board/BoardPieceKind.h"
#include "stage/board/BoardTree.h"

/// One piece of a board being built.
struct BoardPiece {
  /// What kind of piece this is.
  BoardPieceKind kind;
  /// The piece's object in the tree being built.
  engine::GameObject& object;
  /// The whole board's data.
  const BoardData& board;
  /// The other objects of the tree.
  const BoardTree& tree;
  /// Index into the kind's list of the board; for a hint marker, its place among its step's markers.
  std::size_t index = 0;
  /// Hint steps and markers: the step's index.
  std::size_t step = 0;

  /// The enemy's record (kind Enemy).
  const BoardData::Enemy& enemy() const {
    assert(kind == BoardPieceKind::Enemy);
    return board.enemies[index];
  }
  /// The weapon's record (kind Weapon).
  const BoardData::Weapon& weapon() const {
    assert(kind == BoardPieceKind::Weapon);
    return board.weapons[index];
  }
  /// The lever's record (kind Lever).
  const BoardData::Lever& lever() const {
    assert(kind == BoardPieceKind::Lever);
    return board.levers[index];
  }
  /// The trapdoor's record (kind Trapdoor).
  const BoardData::Trapdoor& trapdoor() const {
    assert(kind == BoardPieceKind::Trapdoor);
    return board.trapdoors[index];
  }
  /// The sinking block's record (kind SinkingBlock).
  const BoardData::SinkingBlock& block() const {
    assert(kind == BoardPieceKind::SinkingBlock);
    return board.blocks[index];
  }
  /// The pulse's record (kind Pulse).
  const BoardData::Pulse& pulse() const {
    assert(kind == BoardPieceKind::Pulse);
    return board.pulses[index];
  }
  /// The step's record (kinds HintStep and HintMarker).
  const BoardData::HintStep& hintStep() const {
    assert(kind == BoardPieceKind::HintStep || kind == BoardPieceKind::HintMarker);
    return board.hintSteps[step];
  }
};
