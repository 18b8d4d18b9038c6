#pragma once
// Plays lines of moves through the real game, headless: the stage scene's controller, hero,
// enemies, levers and hints on a board built by the game's own loader, driven by scripted swipes
// and presses of the weapon button. After every move it reads the game back into the solver's
// terms, so a test can hold the two side by side.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "levels/LevelBoard.h"
#include "levels/LevelMove.h"
#include "levels/LevelState.h"
#include "support/StageRig.h"

namespace levelstest {

/// What the game shows after a move, in the solver's terms.
struct GameView {
  /// How the stage stands: still playing, won or lost.
  MoveEnd end = MoveEnd::Continue;
  /// The situation on the board (meaningful while the stage goes on).
  LevelState state;
};

/// A headless game playing boards of the campaign or of a test.
class GameReplay {
 public:
  /// A fresh game with the interface the stage controller writes to.
  GameReplay();

  /// Makes `text` the board of stage `index`.
  void addBoard(std::int32_t index, const std::string& text);
  /// Starts a test run on `index`, entered with `entry`.
  void start(std::int32_t index, const LevelEntry& entry);
  /// Plays one action and waits until the game has settled; returns what it shows then.
  GameView play(LevelAction action);
  /// What the game shows now.
  GameView view() const;
  /// Waits (at most `seconds`) until the stage with `index` is being played.
  bool waitForStage(std::int32_t index, float seconds = 20);

  /// The solver's board of the stage now played.
  const LevelBoard& board() const { return *boards_.at(manager().chapterStageIndex()); }
  /// The stage controller.
  GameManager& manager() const { return *rig_.manager; }
  /// The rig, for direct access in tests.
  stagetest::StageRig& rig() { return rig_; }

 private:
  engine::GameObject* piece(const std::string& group, const std::string& kind, char symbol) const;

  stagetest::StageRig rig_;
  std::map<std::int32_t, std::shared_ptr<const LevelBoard>> boards_;
};

/// The first difference between the solver's state and the game's, or empty when they agree.
std::string difference(const LevelBoard& board, const LevelState& solver, const LevelState& game);

}  // namespace levelstest
