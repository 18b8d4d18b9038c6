#pragma once
// A stage board flattened for the solver: cells numbered row by row from the bottom left, what
// fills each one, the wall edges around it, and the pieces with small indexes. Built once from a
// checked BoardData and never changed; everything that changes during play lives in LevelState.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardData.h"

/// The fixed geometry and pieces of one board, as the solver reads them.
class LevelBoard {
 public:
  /// The most enemies, weapon pickups and levers a board may hold for the solver's state.
  static constexpr int kMaxEnemies = 12;
  static constexpr int kMaxWeapons = 16;
  static constexpr int kMaxLevers = 16;
  /// How many cells a planner probes: the mover's own and 15 ahead.
  static constexpr int kProbes = 16;
  /// A cell index outside the grid.
  static constexpr int kOutside = -1;

  /// What fills a cell before anything happens on the board.
  enum class Fill : std::uint8_t { Hole, Floor, Wall, Block, Trapdoor };

  /// An enemy as the board places it.
  struct Enemy {
    /// Its symbol on the grid.
    char symbol = 0;
    /// Its cell; a boss: the bottom-left cell of its 2 x 2 block.
    int cell = kOutside;
    /// Its stars.
    std::int32_t level = 0;
    /// True for a boss on a corner.
    bool boss = false;
  };
  /// A weapon pickup.
  struct Weapon {
    /// Its symbol on the grid.
    char symbol = 0;
    /// Its cell.
    int cell = kOutside;
    /// Stars it adds.
    std::int32_t stars = 0;
    /// True for a bow, false for a sword.
    bool bow = false;
    /// True when the pickup is taken off the board (see without()).
    bool removed = false;
  };
  /// A lever and the target it works: a trapdoor or a sinking block, by index.
  struct Lever {
    /// Its symbol on the grid.
    char symbol = 0;
    /// Its cell.
    int cell = kOutside;
    /// True when it works a trapdoor, false for a sinking block.
    bool worksTrapdoor = false;
    /// The index of its trapdoor or block.
    int target = 0;
  };
  /// A trapdoor: its cell, the levers that open it and what goes down with it.
  struct Trapdoor {
    /// Its symbol (not on the grid).
    char symbol = 0;
    /// The cell whose floor it is.
    int cell = kOutside;
    /// Bit per lever that works it; 0: it starts open.
    std::uint16_t levers = 0;
    /// The enemy it carries, by index, or -1.
    int enemy = -1;
    /// The weapon pickup it carries, by index, or -1.
    int weapon = -1;
    /// True when it stays shut whatever its levers do (see without()).
    bool stuck = false;
  };
  /// A sinking block: its cell and the levers that sink it.
  struct Block {
    /// Its symbol on the grid.
    char symbol = 0;
    /// Its cell.
    int cell = kOutside;
    /// Bit per lever that works it.
    std::uint16_t levers = 0;
    /// True when it stays up whatever its levers do (see without()).
    bool stuck = false;
  };

  /// One piece or skill taken away from a board, to find out whether the board needs it.
  struct Inert {
    enum class Kind : std::uint8_t {
      Trapdoor,  // the trapdoor `index` stays shut: its levers are mere stoppers
      Block,     // the sinking block `index` stays up
      Pickup,    // the weapon pickup `index` is not on the board
      Bow,       // the hero never holds the bow: bow pickups give a sword, an entry's bow is left out
      Switch,    // the weapon button does nothing
    };
    Kind kind = Kind::Pickup;
    int index = -1;
  };

  /// True when the board's pieces fit the solver's state; otherwise says why.
  static bool fits(const BoardData& data, std::string& why);
  /// Flattens a board that fits().
  explicit LevelBoard(const BoardData& data);
  /// A copy of this board with one piece or skill made inert.
  LevelBoard without(const Inert& inert) const;
  /// True when the hero may not hold the bow on this board (a board made without the bow).
  bool bowLocked() const { return bowLocked_; }
  /// True when the weapon button does nothing on this board.
  bool switchLocked() const { return switchLocked_; }

  /// The board as read from its file.
  const BoardData& data() const { return data_; }
  /// Number of columns and rows.
  int width() const { return width_; }
  int height() const { return height_; }
  /// Number of cells.
  int cellCount() const { return width_ * height_; }

  /// The index of a cell, or kOutside when it lies off the grid.
  int cellOf(BoardCell cell) const;
  /// The cell of an index inside the grid.
  BoardCell cellAt(int index) const { return {index % width_ + 1, index / width_ + 1}; }
  /// The neighbour of `cell` in `direction`, kOutside off the grid (and from kOutside).
  int step(int cell, BoardData::Direction direction) const;
  /// The cell `count` steps from `cell` in `direction`; kOutside once the line leaves the grid.
  int walk(int cell, BoardData::Direction direction, int count) const;

  /// What fills a cell at the start; Hole off the grid.
  Fill fill(int cell) const {
    return cell == kOutside ? Fill::Hole : cells_[static_cast<std::size_t>(cell)].fill;
  }
  /// The trapdoor or block index of a cell whose fill is Trapdoor or Block.
  int fillIndex(int cell) const { return cells_[static_cast<std::size_t>(cell)].fillIndex; }
  /// True when a wall stands on the edge between `cell` and its neighbour in `direction`.
  bool wallEdge(int cell, BoardData::Direction direction) const;
  /// The weapon pickup placed on a cell, or -1.
  int weaponAt(int cell) const {
    return cell == kOutside ? -1 : cells_[static_cast<std::size_t>(cell)].weapon;
  }
  /// The lever on a cell, or -1.
  int leverAt(int cell) const { return cell == kOutside ? -1 : cells_[static_cast<std::size_t>(cell)].lever; }

  /// The hero's starting cell.
  int heroCell() const { return heroCell_; }
  /// The pieces, in the order of the board file.
  const std::vector<Enemy>& enemies() const { return enemies_; }
  const std::vector<Weapon>& weapons() const { return weapons_; }
  const std::vector<Lever>& levers() const { return levers_; }
  const std::vector<Trapdoor>& trapdoors() const { return trapdoors_; }
  const std::vector<Block>& blocks() const { return blocks_; }
  /// The index of the enemy with this symbol, or -1.
  int enemyIndex(char symbol) const;

  /// The cells an enemy covers when its cell (a boss: the bottom-left of its block) is `cell`:
  /// one for an ordinary enemy, four for a boss; cells off the grid are kOutside.
  std::array<int, 4> footprint(int enemy, int cell) const;
  /// The text "col,row" of a cell index.
  std::string name(int cell) const;

 private:
  struct CellInfo {
    Fill fill = Fill::Hole;
    int fillIndex = -1;
    std::uint8_t edges = 0;  // bit per Direction: a wall on that side
    int weapon = -1;
    int lever = -1;
  };

  BoardData data_;
  int width_ = 0;
  int height_ = 0;
  int heroCell_ = kOutside;
  bool bowLocked_ = false;
  bool switchLocked_ = false;
  std::vector<CellInfo> cells_;
  std::vector<Enemy> enemies_;
  std::vector<Weapon> weapons_;
  std::vector<Lever> levers_;
  std::vector<Trapdoor> trapdoors_;
  std::vector<Block> blocks_;
};
