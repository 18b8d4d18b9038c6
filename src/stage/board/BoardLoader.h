#pragma once
// Loads board files (".board" under the asset root) as templates through the engine's resources:
// the text is read and checked, then built into its object tree with the game's hooks. A board
// that is refused loads as nothing; the resources keep its message (Resources::lastError) and log
// it once.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "stage/board/BoardHooks.h"

/// Reads and builds boards with one set of hooks.
class BoardLoader {
 public:
  /// The file extension of board files.
  static constexpr std::string_view EXTENSION = ".board";

  /// A loader that completes the pieces with `hooks`.
  explicit BoardLoader(BoardHooks hooks = {}) : hooks_(std::move(hooks)) {}

  /// The hooks, to add to or change before registering.
  BoardHooks& hooks() { return hooks_; }
  /// The board tree of `text`, or nullptr with `error` naming `file`, the line or key, and the fault.
  std::unique_ptr<engine::GameObject> load(std::string_view text, const std::string& file,
                                           std::string& error) const;
  /// Makes `resources` load ".board" files with a copy of this loader.
  void registerWith(engine::Resources& resources) const;

 private:
  BoardHooks hooks_;
};
