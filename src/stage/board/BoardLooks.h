#pragma once
// The looks of a board's terrain: ground blocks in a checker of two colours, wall blocks, wall edges,
// trapdoors (closed and broken), sinking blocks and the water under the board. Every look is a child
// named "Look" without a collider, so the planners' rays see only the pieces' own colliders.

#include "board/BoardData.h"
#include "engine/core/GameObject.h"
#include "stage/board/BoardTree.h"

/// Static dresser of a built board.
class BoardLooks {
 public:
  BoardLooks() = delete;

  /// The ground colours used when a board names none.
  static constexpr engine::Color DEFAULT_GROUND = engine::Color::hex(0x8cc152);
  static constexpr engine::Color DEFAULT_GROUND_ALT = engine::Color::hex(0x7db346);
  /// The wall colour used when a board names none.
  static constexpr engine::Color DEFAULT_WALL = engine::Color::hex(0x9c8b7a);

  /// Adds the looks under the terrain objects of a freshly built tree.
  static void dress(engine::GameObject& root, const BoardData& board, const BoardTree& tree);
};
