#pragma once
// The grid of a board file: a lattice of characters in which cells, cell edges and cell corners
// each have their own place.
//
//   +-+-+    even lines are corner lines: '+' at the corners (or a boss's symbol), and between
//   |.|E|    two corners ' ' for an open edge or '-' for a wall edge;
//   + + +    odd lines are cell lines: between two cells ' ' for an open edge or '|' for a wall
//            edge, and in each cell its symbol.
//
// Lattice place (i, j) is character i of grid line j, both from 0; cells sit at odd i and odd j,
// corners at even i and even j. A grid of W x H cells is 2W + 1 characters wide and 2H + 1 lines
// tall. Trailing spaces may be left out.

#include <optional>
#include <string>
#include <vector>

#include "board/BoardData.h"

/// The checked character lattice of a [grid] section.
class BoardGrid {
 public:
  /// Reads the grid lines (the first at file line `firstLine`); on a malformed grid returns none and
  /// sets `line`, `column` (1-based; 0 when the problem is the grid as a whole) and `why`.
  static std::optional<BoardGrid> read(const std::vector<std::string>& lines, int firstLine, int& line,
                                       int& column, std::string& why);
  /// An empty lattice for a board of `width` x `height` cells: corners '+', edges open, cells '_'.
  static BoardGrid blank(int width, int height);

  /// Number of cell columns.
  int width() const { return width_; }
  /// Number of cell rows.
  int height() const { return height_; }
  /// The character at lattice place (i, j).
  char at(int i, int j) const { return lines_[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]; }
  /// Replaces the character at lattice place (i, j).
  void set(int i, int j, char c) { lines_[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = c; }
  /// The file line of lattice line j.
  int fileLine(int j) const { return firstLine_ + j; }

  /// The cell at lattice place (i, j), both odd.
  BoardCell cellAt(int i, int j) const { return {(i + 1) / 2, height_ - (j - 1) / 2}; }
  /// The lattice column of a cell.
  static int cellI(BoardCell cell) { return cell.col * 2 - 1; }
  /// The lattice line of a cell.
  int cellJ(BoardCell cell) const { return (height_ - cell.row) * 2 + 1; }

  /// The grid lines, trailing spaces removed.
  std::vector<std::string> text() const;

 private:
  int width_ = 0;
  int height_ = 0;
  int firstLine_ = 0;
  std::vector<std::string> lines_;
};
