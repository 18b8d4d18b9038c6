#pragma once
// A stage board as read from its file, checked and complete: the grid, every piece on it, the
// decorations and the hint. Cells are named (col, row), both counted from 1, columns from the left
// and rows from the bottom, so row numbers grow in the +z direction as on screen.
//
// World placement: the board is centred on the origin. Cell (col, row) has its centre at
// x = (col - (width + 1) / 2) * CELL_SIZE, z = (row - (height + 1) / 2) * CELL_SIZE, y = 0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "progress/WeaponType.h"

/// One cell of the grid.
struct BoardCell {
  /// Column, from 1 at the left.
  int col = 0;
  /// Row, from 1 at the bottom.
  int row = 0;
  bool operator==(const BoardCell&) const = default;
};

/// The parsed contents of a board file.
struct BoardData {
  /// The edge length of one board cell in world units.
  static constexpr float CELL_SIZE = 5.0f;

  /// What fills a cell.
  enum class Terrain : std::uint8_t { Hole, Ground, Wall, SinkingBlock };
  /// One of the four move directions.
  enum class Direction : std::uint8_t { Up, Right, Down, Left };
  /// The orientation of a wall on a cell edge.
  enum class EdgeAxis : std::uint8_t { Vertical, Horizontal };

  /// A wall on a cell edge. Vertical: the edge to the right of (col, row), col 0 meaning the left
  /// border. Horizontal: the edge above (col, row), row 0 meaning the bottom border.
  struct WallEdge {
    /// Vertical: between two columns; Horizontal: between two rows.
    EdgeAxis axis = EdgeAxis::Vertical;
    /// The column of the cell the edge belongs to (0: left border, vertical edges only).
    int col = 0;
    /// The row of the cell the edge belongs to (0: bottom border, horizontal edges only).
    int row = 0;
    bool operator==(const WallEdge&) const = default;
  };
  // The camera looks down at a slant, so a star row straight above a piece is drawn over the cell
  // behind it, on whatever stands there. The default rows stand forward (down the board, toward the
  // viewer) by these amounts: the row is still drawn in front of its own piece's head, and stops
  // short of where a piece behind stands.
  /// The default star row offset of the hero and of an enemy.
  static constexpr engine::Vec3 FIGHTER_STAR_OFFSET{0, 6.5f, -2};
  /// The default star row offset of a weapon pickup, which stands lower.
  static constexpr engine::Vec3 PICKUP_STAR_OFFSET{0, 4, -1};

  /// The hero.
  struct Hero {
    /// Its symbol on the grid.
    char symbol = 0;
    /// The cell it starts on.
    BoardCell cell;
    /// The direction it faces at the start.
    Direction facing = Direction::Up;
    /// Offset of its star row from its feet.
    engine::Vec3 starOffset = FIGHTER_STAR_OFFSET;
    bool operator==(const Hero&) const = default;
  };
  /// An enemy; a boss stands on the corner at the top right of `cell` and covers the 2 x 2 cells
  /// from `cell` up and to the right.
  struct Enemy {
    /// Its symbol on the grid.
    char symbol = 0;
    /// The model kind, such as "e1".
    std::string kind;
    /// Its stars.
    std::int32_t level = 0;
    /// The direction it faces; a charge runs this way.
    Direction facing = Direction::Down;
    /// True for a boss standing on a corner.
    bool boss = false;
    /// Its cell (a boss: the bottom-left cell of its block).
    BoardCell cell;
    /// Offset of its star row.
    engine::Vec3 starOffset = FIGHTER_STAR_OFFSET;
    bool operator==(const Enemy&) const = default;
  };
  /// A weapon pickup.
  struct Weapon {
    /// Its symbol on the grid.
    char symbol = 0;
    /// Its cell.
    BoardCell cell;
    /// Stars it adds to the hero's.
    std::int32_t stars = 0;
    /// The weapon it gives.
    WeaponType weaponType = WeaponType::Sword;
    /// Offset of its star row.
    engine::Vec3 starOffset = PICKUP_STAR_OFFSET;
    bool operator==(const Weapon&) const = default;
  };
  /// A lever and the symbol of the trapdoor or sinking block it works.
  struct Lever {
    /// Its symbol on the grid.
    char symbol = 0;
    /// Its cell.
    BoardCell cell;
    /// The symbol of the trapdoor or sinking block it works.
    char target = 0;
    bool operator==(const Lever&) const = default;
  };
  /// A trapdoor: the floor piece of its cell, which opens when its last lever is pulled.
  struct Trapdoor {
    /// Its symbol (not on the grid).
    char symbol = 0;
    /// The cell whose floor it is.
    BoardCell cell;
    /// The symbol of the enemy or weapon standing on it, 0 for none.
    char destroyToo = 0;
    /// Whether dropping `destroyToo` also shows the fall effect.
    bool boomAndWather = false;
    bool operator==(const Trapdoor&) const = default;
  };
  /// A wall block that sinks into the floor when its last lever is pulled.
  struct SinkingBlock {
    /// Its symbol on the grid.
    char symbol = 0;
    /// Its cell.
    BoardCell cell;
    bool operator==(const SinkingBlock&) const = default;
  };
  /// Water under the board (a decoration without a collider).
  struct Water {
    /// Height of its surface.
    float y = -3;
    bool operator==(const Water&) const = default;
  };
  /// A decoration that grows from nothing and then pulses.
  struct Pulse {
    /// Its name, unique among the pulses.
    std::string name;
    /// The cell it stands on.
    BoardCell cell;
    /// Its height above the surface.
    float y = 0.05f;
    /// How far it grows (0: the pulse's own default).
    float scale = 0;
    /// Speed of the pulse after its first growth (0: its default).
    float zoomSpeed = 0;
    /// Speed of its first growth (0: its default).
    float startSpeed = 0;
    bool operator==(const Pulse&) const = default;
  };
  /// What the hero must do to complete a hint step on release of a swipe.
  enum class HintAction : std::uint8_t { Move, AttackBow, AttackSword };
  /// A condition that completes a hint step after an action of the hero.
  struct HintAfter {
    /// The hero stands on a cell, or an enemy is dead.
    enum class Type : std::uint8_t { Move, KillEnemy };
    /// Which condition.
    Type type = Type::Move;
    /// KillEnemy: the enemy's symbol.
    char enemy = 0;
    /// Move: the cell the hero must stand on (one of the step's markers).
    BoardCell cell;
    bool operator==(const HintAfter&) const = default;
  };
  /// One step of the hint.
  struct HintStep {
    /// What the released swipe must do.
    HintAction action = HintAction::Move;
    /// The swipe's direction.
    Direction forward = Direction::Up;
    /// How far the planned target lies from the hero, in cells.
    int cells = 0;
    /// Conditions that complete the step after an action, all together.
    std::vector<HintAfter> after;
    /// The cells of the marker sprites, in path order.
    std::vector<BoardCell> markers;
    bool operator==(const HintStep&) const = default;
  };

  /// The board's name (its file name without folder and extension), the root object's name.
  std::string name;
  /// Number of cell columns.
  int width = 0;
  /// Number of cell rows.
  int height = 0;
  /// The countdown in seconds.
  std::int32_t duration = 0;
  /// The heads-up display's message.
  std::string message;
  /// The camera's background colour.
  engine::Color backgroundColor{0, 0, 0, 1};
  /// The ground's colour, and the second colour of its checker pattern; none: the default look.
  std::optional<engine::Color> groundColor;
  std::optional<engine::Color> groundColorAlt;
  /// The colour of wall blocks, wall edges and sinking blocks; none: the default look.
  std::optional<engine::Color> wallColor;
  /// What fills each cell: width * height entries, row by row from row 1.
  std::vector<Terrain> terrain;
  /// The walls on cell edges.
  std::vector<WallEdge> wallEdges;
  /// The hero.
  Hero hero;
  /// The enemies, in the order of their sections.
  std::vector<Enemy> enemies;
  /// The weapon pickups.
  std::vector<Weapon> weapons;
  /// The levers.
  std::vector<Lever> levers;
  /// The trapdoors.
  std::vector<Trapdoor> trapdoors;
  /// The sinking blocks.
  std::vector<SinkingBlock> blocks;
  /// The water under the board, if any.
  std::optional<Water> water;
  /// The pulsing decorations.
  std::vector<Pulse> pulses;
  /// The hint's steps, in order.
  std::vector<HintStep> hintSteps;

  bool operator==(const BoardData&) const = default;

  /// True when the cell lies inside the grid.
  bool contains(BoardCell cell) const {
    return cell.col >= 1 && cell.col <= width && cell.row >= 1 && cell.row <= height;
  }
  /// What fills a cell inside the grid.
  Terrain terrainAt(BoardCell cell) const {
    return terrain[static_cast<std::size_t>((cell.row - 1) * width + (cell.col - 1))];
  }
  /// The world position of a cell's centre, on the walkable surface.
  engine::Vec3 cellCenter(BoardCell cell) const;
  /// The world position of a boss standing on the corner at the top right of `cell`.
  engine::Vec3 bossPoint(BoardCell cell) const;
  /// The world position of the middle of a wall edge, on the walkable surface.
  engine::Vec3 edgeCenter(const WallEdge& edge) const;
  /// The yaw in degrees that faces a direction: up 0, right 90, down 180, left -90.
  static float yawOf(Direction direction);
  /// The unit world vector of a direction (up is +z, right is +x).
  static engine::Vec3 vectorOf(Direction direction);
};
