/*
 * Builds the solver's fixed picture of a board: one record per cell, and lists of pieces that
 * refer to each other by index. The constructor's passes depend on their order: trapdoors
 * overwrite the terrain fill of their cells, and levers come last because they look up the stored
 * trapdoors and blocks and mark themselves in them. fits() should be asked first, as the
 * constructor only asserts the piece limits. without() changes a copy and leaves the original
 * alone, while the grid helpers return kOutside as an ordinary result.
 */
#include "levels/LevelBoard.h"

#include <cassert>

#include "board/BoardChecks.h"
#include "board/BoardText.h"

namespace {
constexpr BoardData::Direction kDirections[] = {BoardData::Direction::Up, BoardData::Direction::Right,
                                                BoardData::Direction::Down, BoardData::Direction::Left};

// The direction's numeric value is the bit position, so it must stay below 8 to fit the byte.
std::uint8_t bit(BoardData::Direction d) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(d)); }
}  // namespace

bool LevelBoard::fits(const BoardData& data, std::string& why) {
  if (data.enemies.size() > kMaxEnemies) {
    why = "the solver follows at most " + std::to_string(kMaxEnemies) + " enemies";
    return false;
  }
  if (data.weapons.size() > kMaxWeapons) {
    why = "the solver follows at most " + std::to_string(kMaxWeapons) + " weapon pickups";
    return false;
  }
  if (data.levers.size() > kMaxLevers) {
    why = "the solver follows at most " + std::to_string(kMaxLevers) + " levers";
    return false;
  }
  // 15 x 17 = 255 cells pass, with indexes 0 to 254; 16 x 16 = 256 do not.
  if (data.width * data.height > 255) {
    why = "the solver numbers cells in one byte: at most 255 cells";
    return false;
  }
  return true;
}

LevelBoard::LevelBoard(const BoardData& data) : data_(data), width_(data.width), height_(data.height) {
  assert(data.enemies.size() <= kMaxEnemies && data.weapons.size() <= kMaxWeapons &&
         data.levers.size() <= kMaxLevers);
  cells_.resize(static_cast<std::size_t>(cellCount()));
  for (int i = 0; i < cellCount(); ++i) {
    const BoardCell c = cellAt(i);
    CellInfo& info = cells_[static_cast<std::size_t>(i)];
    switch (data.terrainAt(c)) {
      case BoardData::Terrain::Hole:
        info.fill = Fill::Hole;
        break;
      case BoardData::Terrain::Ground:
        info.fill = Fill::Floor;
        break;
      case BoardData::Terrain::Wall:
        info.fill = Fill::Wall;
        break;
      case BoardData::Terrain::SinkingBlock:
        info.fill = Fill::Block;
        break;
    }
    // Each cell stores its own four sides, so wallEdge() needs to look at one cell only.
    for (BoardData::Direction d : kDirections)
      if (BoardChecks::wallBetween(data, c, d)) info.edges |= bit(d);
  }
  heroCell_ = cellOf(data.hero.cell);

  for (const auto& e : data.enemies) enemies_.push_back({e.symbol, cellOf(e.cell), e.level, e.boss});
  for (std::size_t i = 0; i < data.weapons.size(); ++i) {
    const auto& w = data.weapons[i];
    weapons_.push_back({w.symbol, cellOf(w.cell), w.stars, w.weaponType == WeaponType::Bow});
    cells_[static_cast<std::size_t>(cellOf(w.cell))].weapon = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < data.blocks.size(); ++i) {
    const auto& b = data.blocks[i];
    // The lever mask starts at 0 and is filled in by the lever pass below.
    blocks_.push_back({b.symbol, cellOf(b.cell), 0});
    cells_[static_cast<std::size_t>(cellOf(b.cell))].fillIndex = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < data.trapdoors.size(); ++i) {
    const auto& t = data.trapdoors[i];
    Trapdoor trapdoor{t.symbol, cellOf(t.cell), 0, -1, -1};
    // A zero `destroyToo` matches nothing, so a trapdoor that carries no piece keeps -1 for both
    // indexes.
    for (std::size_t e = 0; e < data.enemies.size(); ++e)
      if (t.destroyToo && data.enemies[e].symbol == t.destroyToo) trapdoor.enemy = static_cast<int>(e);
    for (std::size_t w = 0; w < data.weapons.size(); ++w)
      if (t.destroyToo && data.weapons[w].symbol == t.destroyToo) trapdoor.weapon = static_cast<int>(w);
    trapdoors_.push_back(trapdoor);
    CellInfo& info = cells_[static_cast<std::size_t>(trapdoor.cell)];
    // The fill tells which list `fillIndex` points into, so the two must be set together.
    info.fill = Fill::Trapdoor;
    info.fillIndex = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < data.levers.size(); ++i) {
    const auto& l = data.levers[i];
    Lever lever{l.symbol, cellOf(l.cell), false, -1};
    for (std::size_t t = 0; t < trapdoors_.size(); ++t)
      if (trapdoors_[t].symbol == l.target) {
        lever.worksTrapdoor = true;
        lever.target = static_cast<int>(t);
        // Bit i stands for lever i: levers 0 and 2 on one trapdoor give the mask 5. The 16 bits
        // are why kMaxLevers cannot grow without a wider type.
        trapdoors_[t].levers |= static_cast<std::uint16_t>(1u << i);
      }
    // Trapdoors and blocks must not share a symbol: a match here replaces the target but leaves
    // `worksTrapdoor` as it was.
    for (std::size_t b = 0; b < blocks_.size(); ++b)
      if (blocks_[b].symbol == l.target) {
        lever.target = static_cast<int>(b);
        blocks_[b].levers |= static_cast<std::uint16_t>(1u << i);
      }
    assert(lever.target >= 0 && "the parser resolves every lever's target");
    levers_.push_back(lever);
    cells_[static_cast<std::size_t>(lever.cell)].lever = static_cast<int>(i);
  }
}

LevelBoard LevelBoard::without(const Inert& inert) const {
  LevelBoard copy = *this;
  // Bow and Switch do not use the index, so it may stay at -1 for them; the other kinds go through
  // at(), which throws on a bad index.
  const auto at = static_cast<std::size_t>(inert.index);
  switch (inert.kind) {
    case Inert::Kind::Trapdoor:
      copy.trapdoors_.at(at).stuck = true;
      break;
    case Inert::Kind::Block:
      copy.blocks_.at(at).stuck = true;
      break;
    case Inert::Kind::Pickup:
      // The pickup is flagged, not erased, because cells and trapdoors refer to pickups by index
      // and erasing one would shift the rest.
      copy.weapons_.at(at).removed = true;
      break;
    case Inert::Kind::Bow:
      copy.bowLocked_ = true;
      // Only the flattened pickups change; data() still shows the board as it was read.
      for (Weapon& w : copy.weapons_) w.bow = false;
      break;
    case Inert::Kind::Switch:
      copy.switchLocked_ = true;
      break;
  }
  return copy;
}

int LevelBoard::cellOf(BoardCell cell) const {
  if (cell.col < 1 || cell.col > width_ || cell.row < 1 || cell.row > height_) return kOutside;
  // Columns and rows count from 1, indexes from 0. On a board 5 wide, column 3 of row 2 is 1 * 5 +
  // 2 = 7, and cellAt(7) leads back to it.
  return (cell.row - 1) * width_ + (cell.col - 1);
}

int LevelBoard::step(int cell, BoardData::Direction direction) const {
  if (cell == kOutside) return kOutside;
  BoardCell c = cellAt(cell);
  switch (direction) {
    case BoardData::Direction::Up:
      ++c.row;
      break;
    case BoardData::Direction::Right:
      ++c.col;
      break;
    case BoardData::Direction::Down:
      --c.row;
      break;
    case BoardData::Direction::Left:
      --c.col;
      break;
  }
  // Going through cellOf() stops a step from wrapping into the next row: on a board 5 wide, right
  // of cell 4 is kOutside, not cell 5.
  return cellOf(c);
}

int LevelBoard::walk(int cell, BoardData::Direction direction, int count) const {
  // Pure geometry: walls and fills do not stop the walk, and a count of 0 returns the starting
  // cell.
  for (int i = 0; i < count && cell != kOutside; ++i) cell = step(cell, direction);
  return cell;
}

bool LevelBoard::wallEdge(int cell, BoardData::Direction direction) const {
  // The kOutside test must come first, or -1 would be used as an index.
  return cell != kOutside && (cells_[static_cast<std::size_t>(cell)].edges & bit(direction)) != 0;
}

int LevelBoard::enemyIndex(char symbol) const {
  for (std::size_t i = 0; i < enemies_.size(); ++i)
    if (enemies_[i].symbol == symbol) return static_cast<int>(i);
  return -1;
}

std::array<int, 4> LevelBoard::footprint(int enemy, int cell) const {
  // An ordinary enemy fills only the first entry, so callers must skip kOutside. On a board 5 wide
  // and at least 2 high, a boss at cell 4 gives 4, kOutside, 9, kOutside.
  std::array<int, 4> out{cell, kOutside, kOutside, kOutside};
  if (!enemies_[static_cast<std::size_t>(enemy)].boss || cell == kOutside) return out;
  const BoardCell c = cellAt(cell);
  out[1] = cellOf({c.col + 1, c.row});
  out[2] = cellOf({c.col, c.row + 1});
  out[3] = cellOf({c.col + 1, c.row + 1});
  return out;
}

std::string LevelBoard::name(int cell) const {
  if (cell == kOutside) return "off the board";
  return BoardText::writeCell(cellAt(cell));
}
