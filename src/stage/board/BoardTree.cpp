/*
 * Answers lookups in the object tables of a board tree under construction. A symbol or index with
 * no entry gives nullptr, so callers test the result instead of checking first.
 */
#include "stage/board/BoardTree.h"

engine::GameObject* BoardTree::objectOf(char symbol) const {
  auto it = bySymbol_.find(symbol);
  return it == bySymbol_.end() ? nullptr : it->second;
}

engine::GameObject* BoardTree::brokenPlaneOf(char trapdoorSymbol) const {
  auto it = brokenPlanes_.find(trapdoorSymbol);
  return it == brokenPlanes_.end() ? nullptr : it->second;
}

engine::GameObject* BoardTree::step(std::size_t i) const { return i < steps_.size() ? steps_[i] : nullptr; }

engine::GameObject* BoardTree::marker(std::size_t i, std::size_t m) const {
  if (i >= markers_.size() || m >= markers_[i].size()) return nullptr;
  return markers_[i][m];
}

// The position of the cell in the step's marker list doubles as the index into the built markers.
// If a cell is listed twice, the first marker is returned.
engine::GameObject* BoardTree::markerAt(const BoardData& board, std::size_t i, BoardCell cell) const {
  if (i >= board.hintSteps.size()) return nullptr;
  const auto& cells = board.hintSteps[i].markers;
  for (std::size_t m = 0; m < cells.size(); ++m)
    if (cells[m] == cell) return marker(i, m);
  return nullptr;
}
