#pragma once
// The functions through which game code attaches its components to the pieces of a board as the
// board is built, one per piece kind. A kind without a hook keeps only the engine components
// (objects, tags, colliders) that the builder gives it.

#include <array>
#include <functional>

#include "stage/board/BoardPiece.h"
#include "stage/board/BoardPieceKind.h"

/// One hook per piece kind.
class BoardHooks {
 public:
  /// Attaches components to one piece.
  using Hook = std::function<void(const BoardPiece& piece)>;

  /// Sets (or with an empty function clears) the hook of a kind.
  void set(BoardPieceKind kind, Hook hook) { hooks_[static_cast<std::size_t>(kind)] = std::move(hook); }
  /// True when the kind has a hook.
  bool has(BoardPieceKind kind) const { return static_cast<bool>(hooks_[static_cast<std::size_t>(kind)]); }
  /// Runs the hook of the piece's kind, if any.
  void run(const BoardPiece& piece) const {
    if (const Hook& hook = hooks_[static_cast<std::size_t>(piece.kind)]) hook(piece);
  }

 private:
  std::array<Hook, kBoardPieceKindCount> hooks_;
};
