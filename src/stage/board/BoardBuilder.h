#pragma once
// Builds the object tree of a board: a detached template whose root carries the StageMap, with
// every piece tagged and given the collider that the planners' rays expect, then completed by the
// game's hooks.
//
// Heights (the walkable surface is y = 0; the hero probes from 20.1 above its feet down to 9.9
// below, the enemies from y = 20 down to y = -10, and both probe walls sideways at y 0.5 to 0.6):
//   ground, trapdoor     top at 0, 2 deep          (a ray from above meets floor)
//   wall block, sinking  0 to 5, the full cell     (sunk to -5, a sinking block's top is floor)
//   wall edge            0 to 5, 0.4 thick on the edge, as long as the cell
//   hero, enemy          0 to 4, 4.5 wide          (met from above before the ground under them)
//   boss                 0 to 6, 9.5 wide, centred on its corner
//   weapon, lever        0 to 2, 3 wide
// Holes have nothing at all below them; water and pulses carry no collider.
//
// Tree:
//   <name> (StageMap)
//     Ground                 groundBlockContainer; "Ground c,r" blocks
//     Walls                  "Wall c,r" blocks and "Wall edge ..." pieces, tagged "Wall"
//     Blocks                 "Block X", tagged "Wall"
//     Trapdoors              "Trapdoor X" floor pieces and their "Trapdoor X broken" looks
//     Levers, Weapons, Enemies   "Lever X", "Weapon X", "Enemy X"
//     Hero                   tagged "Player", with the child "positioningArrow" (inactive)
//     Decorations            "Water", "Pulse name"
//     Hint                   "Step n" children, each with "Marker m" children on the marked cells

#include <memory>

#include "board/BoardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "stage/board/BoardHooks.h"
#include "stage/board/BoardTree.h"

/// A built board and the lookup of its objects.
struct BuiltBoard {
  /// The detached tree; its root carries the StageMap.
  std::unique_ptr<engine::GameObject> root;
  /// Lookup of the tree's objects (valid while `root` lives).
  BoardTree tree;
};

/// Static builder of board trees.
class BoardBuilder {
 public:
  BoardBuilder() = delete;

  /// Depth of a ground block below the walkable surface.
  static constexpr float GROUND_DEPTH = 2.0f;
  /// Height of a wall block, a sinking block and a wall edge.
  static constexpr float WALL_HEIGHT = 5.0f;
  /// Thickness of a wall edge.
  static constexpr float WALL_EDGE_THICKNESS = 0.4f;
  /// Collider size of the hero and of an ordinary enemy.
  static constexpr engine::Vec3 FIGURE_SIZE{4.5f, 4.0f, 4.5f};
  /// Collider size of a boss.
  static constexpr engine::Vec3 BOSS_SIZE{9.5f, 6.0f, 9.5f};
  /// Collider size of a weapon pickup and of a lever.
  static constexpr engine::Vec3 PICKUP_SIZE{3.0f, 2.0f, 3.0f};
  /// Height of the hero's positioning arrow above its feet as built; when it shows, the hero puts it
  /// over its own star row.
  static constexpr float POSITIONING_ARROW_HEIGHT = 9.0f;
  /// Height of the hint markers above the walkable surface.
  static constexpr float MARKER_HEIGHT = 0.1f;

  /// Builds the tree of `board` and runs `hooks` on its pieces, kind by kind.
  static BuiltBoard build(const BoardData& board, const BoardHooks& hooks);
};
