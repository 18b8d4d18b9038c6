#pragma once
// The root of every stage board: the board's colour, time limit and message, the grid size, and
// the tolerant point comparison the hint checks use.
//
// Board geometry: square cells of CELL_SIZE in the x-z plane, y up; up on the screen is +z and
// right is +x. Cell centres lie on a common lattice; the walkable surface is at y = 0.

#include <cstdint>
#include <string>

#include "board/BoardData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

/// The component on a board's root object.
class StageMap : public engine::Component {
  ENGINE_COMPONENT(StageMap)
 public:
  /// The edge length of one board cell in world units; the planners step this far per cell.
  static constexpr float CELL_SIZE = BoardData::CELL_SIZE;

  /// Parent of the board's ground blocks (layout only; no code reads it).
  engine::Handle<engine::Transform> groundBlockContainer;
  /// The camera's background colour while this board is on screen.
  engine::Color backgroundColor{0, 0, 0, 1};
  /// The stage's time limit in seconds, before the hero's talent bonus.
  std::int32_t duration = 0;
  /// Text of the heads-up display's message label while this board is on screen (may be empty).
  std::string message;
  /// The grid's extent in world units: x across the board, y from bottom to top (its z extent).
  /// The grid is centred on the board's origin.
  engine::Vec2 size{0, 0};

  /// True when |a - b| < 0.5.
  static bool isSamePoint(float a, float b);
  /// True when x and z each differ by less than 0.5 and y by less than 0.3.
  static bool isSamePoint(engine::Vec3 p, engine::Vec3 q);

 protected:
  /// Points the ground container at its copy when the board is instantiated.
  void remapReferences(const engine::ReferenceMap& map) override;
};
