/*
 * Plays the hint's steps through LevelRules, carrying one state from swipe to swipe and logging
 * each action. A missing bow, an unsettled swipe or a loss ends the replay at once. Other
 * disagreements are only noted, and the replay goes on from the state that the rules give, not
 * from the one the hint expected. A line can therefore win and still hold faults.
 */
#include "levels/HintReplay.h"

#include "board/BoardText.h"
#include "levels/LevelRules.h"

namespace {
std::string actionName(BoardData::HintAction a) {
  switch (a) {
    case BoardData::HintAction::Move:
      return "move";
    case BoardData::HintAction::AttackBow:
      return "bow";
    case BoardData::HintAction::AttackSword:
      return "sword";
  }
  return "?";
}
}  // namespace

HintLine HintReplay::follow(const LevelBoard& board, const LevelEntry& entry) {
  HintLine line;
  LevelState state = LevelState::start(board, entry);
  const auto& steps = board.data().hintSteps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const BoardData::HintStep& step = steps[i];
    const std::string where = "hint step " + std::to_string(i + 1) + ": ";
    // The three lists grow together, so one position in each means the same action. A step that
    // needs a weapon switch records two actions under the same step index.
    auto record = [&](const LevelMove& move) {
      line.actions.push_back(move.action);
      line.moves.push_back(move);
      line.stepOf.push_back(i);
    };
    const bool wantsBow = step.action == BoardData::HintAction::AttackBow;
    if (step.action != BoardData::HintAction::Move && state.bowSelected() != wantsBow) {
      if (!state.hasBow()) {
        line.faults.push_back(where + "asks for the bow, which the hero does not hold");
        return line;
      }
      const LevelMove change = LevelRules::apply(board, state, LevelAction::SwitchWeapon);
      record(change);
      state = change.after;
    }
    const LevelMove move = LevelRules::apply(board, state, actionOf(step.forward));
    // Recorded before the outcome is checked, so the line also holds the swipe that ends the
    // replay.
    record(move);
    const std::string swipe = std::string(BoardText::writeDirection(step.forward));
    if (move.end == MoveEnd::Undecided) {
      line.faults.push_back(where + "the swipe " + swipe + " is not settled by the rules: " + move.why);
      return line;
    }
    if (move.end == MoveEnd::Lost) {
      line.faults.push_back(where + "the swipe " + swipe + " loses the stage");
      return line;
    }
    // Both the kind and the distance must match: a step of 3 cells whose swipe plans 2 is a fault,
    // even if the hero ends up where the step wants.
    if (move.kind != step.action || move.cells != step.cells)
      line.faults.push_back(where + "expects '" + actionName(step.action) + " " + swipe + " " +
                            std::to_string(step.cells) + "' but the swipe plans '" + actionName(move.kind) +
                            " " + swipe + " " + std::to_string(move.cells) + "'");
    if (move.end == MoveEnd::Unchanged)
      line.faults.push_back(where + "the swipe " + swipe + " changes nothing");
    for (const BoardData::HintAfter& after : step.after) {
      if (after.type == BoardData::HintAfter::Type::KillEnemy) {
        // The index is -1 for a symbol that no enemy has, and isAlive() is not asked about it.
        const int e = board.enemyIndex(after.enemy);
        if (e >= 0 && move.after.isAlive(e))
          line.faults.push_back(where + "enemy " + std::string(1, after.enemy) + " is still alive after it");
      } else if (board.cellOf(after.cell) != move.after.hero) {
        line.faults.push_back(where + "the hero ends on " + board.name(move.after.hero) + ", not on " +
                              BoardText::writeCell(after.cell));
      }
    }
    // Must come before the win test, because the exit is read from `state` and has to include what
    // the winning move changed.
    state = move.after;
    if (move.end == MoveEnd::Won) {
      if (i + 1 < steps.size()) line.faults.push_back(where + "wins the stage before the last step");
      line.wins = true;
      line.exit = state.entry();
      return line;
    }
  }
  // Reached when the steps run out without a win, which includes a board with no hint steps.
  line.faults.push_back("the hint ends without winning the stage");
  return line;
}
