#pragma once
// The kinds of board pieces that game code completes with its own components.

#include <cstddef>
#include <cstdint>

/// A kind of piece the board builder hands to a hook. The builder runs the hooks in this order, so a
/// hook may rely on the components that the hooks of earlier kinds attached (a lever finds its
/// target's component; a hint step finds its enemies').
enum class BoardPieceKind : std::uint8_t {
  Hero,          // the hero's object: tagged "Player", collider, child "positioningArrow"
  Enemy,         // an enemy's object: tagged "Enemy", collider
  Weapon,        // a weapon pickup: tagged "Weapon", collider
  Trapdoor,      // a trapdoor's floor piece (collider, untagged); its broken look is a sibling
  SinkingBlock,  // a sinking block: tagged "Wall", collider
  Lever,         // a lever: tagged "Lever", collider
  Water,         // the water under the board (no collider)
  Pulse,         // a pulsing decoration (no collider)
  HintMarker,    // a marker sprite's object of a hint step
  HintStep,      // a hint step's object; its markers are its children
  Hint,          // the hint controller's object; its steps are its children
};

/// The number of piece kinds.
inline constexpr std::size_t kBoardPieceKindCount = static_cast<std::size_t>(BoardPieceKind::Hint) + 1;
