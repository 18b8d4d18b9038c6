#pragma once
// The objects of a board tree being built, found by what the board file calls them. Valid while the
// builder runs its hooks (the tree is then a detached template).

#include <map>
#include <vector>

#include "board/BoardData.h"
#include "engine/core/GameObject.h"

/// Lookup of the built objects.
class BoardTree {
 public:
  /// The root, which carries the StageMap.
  engine::GameObject* root() const { return root_; }
  /// The object of the piece with this symbol (hero, enemy, weapon, lever, trapdoor, block), or nullptr.
  engine::GameObject* objectOf(char symbol) const;
  /// The broken look of a trapdoor, or nullptr.
  engine::GameObject* brokenPlaneOf(char trapdoorSymbol) const;
  /// The hero's positioning arrow.
  engine::GameObject* positioningArrow() const { return positioningArrow_; }
  /// The hint controller's object.
  engine::GameObject* hint() const { return hint_; }
  /// The object of hint step i (from 0), or nullptr.
  engine::GameObject* step(std::size_t i) const;
  /// Marker m (from 0) of hint step i, or nullptr.
  engine::GameObject* marker(std::size_t i, std::size_t m) const;
  /// The marker of hint step i on a cell, or nullptr.
  engine::GameObject* markerAt(const BoardData& board, std::size_t i, BoardCell cell) const;

 private:
  friend class BoardBuilder;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* positioningArrow_ = nullptr;
  engine::GameObject* hint_ = nullptr;
  std::map<char, engine::GameObject*> bySymbol_;
  std::map<char, engine::GameObject*> brokenPlanes_;
  std::vector<engine::GameObject*> steps_;
  std::vector<std::vector<engine::GameObject*>> markers_;
};
