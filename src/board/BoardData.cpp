/*
 * Turns grid cells, wall edges and directions into world positions, yaw angles and unit vectors;
 * the positions of bosses and wall edges are offsets from cellCenter, so the board's centring is
 * decided in one place.
 */
#include "board/BoardData.h"

engine::Vec3 BoardData::cellCenter(BoardCell cell) const {
  // Dividing as float keeps the half cell of an even size: with width 4, column 1 gives (1 - 2.5)
  // * 5 = -7.5, and with width 3 it gives -5.
  const float cx = (static_cast<float>(cell.col) - static_cast<float>(width + 1) / 2.0f) * CELL_SIZE;
  const float cz = (static_cast<float>(cell.row) - static_cast<float>(height + 1) / 2.0f) * CELL_SIZE;
  return {cx, 0, cz};
}

engine::Vec3 BoardData::bossPoint(BoardCell cell) const {
  return cellCenter(cell) + engine::Vec3(CELL_SIZE / 2, 0, CELL_SIZE / 2);
}

engine::Vec3 BoardData::edgeCenter(const WallEdge& edge) const {
  const engine::Vec3 c = cellCenter({edge.col, edge.row});
  if (edge.axis == EdgeAxis::Vertical) return c + engine::Vec3(CELL_SIZE / 2, 0, 0);
  return c + engine::Vec3(0, 0, CELL_SIZE / 2);
}

float BoardData::yawOf(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return 0;
    case Direction::Right:
      return 90;
    case Direction::Down:
      return 180;
    case Direction::Left:
      return -90;
  }
  return 0;
}

engine::Vec3 BoardData::vectorOf(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return {0, 0, 1};
    case Direction::Right:
      return {1, 0, 0};
    case Direction::Down:
      return {0, 0, -1};
    case Direction::Left:
      return {-1, 0, 0};
  }
  return {};
}
