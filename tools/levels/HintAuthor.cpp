/*
 * Turns played moves into hint steps and puts such steps into a board's text. stepsFor() tracks
 * the hero's cell along the line, because a step's markers are laid from the cell where its swipe
 * starts. rewrite() works on a copy of the board and sets the old header above the newly written
 * text.
 */
#include "levels/HintAuthor.h"

#include <sstream>

#include "board/BoardWriter.h"

std::vector<BoardData::HintStep> HintAuthor::stepsFor(const LevelBoard& board,
                                                      const std::vector<LevelMove>& moves) {
  std::vector<BoardData::HintStep> steps;
  int hero = board.heroCell();
  for (const LevelMove& move : moves) {
    if (move.action == LevelAction::SwitchWeapon) continue;
    BoardData::HintStep step;
    step.action = move.kind;
    step.forward = directionOf(move.action);
    step.cells = move.cells;
    // Counting from 1 leaves out the hero's own cell: a distance of 3 gives three markers. The
    // path must stay on the grid, as cellAt() takes only inside indexes.
    for (int i = 1; i <= move.cells; ++i)
      step.markers.push_back(board.cellAt(board.walk(hero, step.forward, i)));
    switch (move.effect) {
      case MoveEffect::Slide:
      case MoveEffect::Pickup:
      case MoveEffect::Lever:
        step.after.push_back({BoardData::HintAfter::Type::Move, 0, board.cellAt(move.after.hero)});
        break;
      case MoveEffect::SwordKill:
      case MoveEffect::ArrowKill:
      case MoveEffect::ChargeFall:
        step.after.push_back({BoardData::HintAfter::Type::KillEnemy,
                              board.enemies()[static_cast<std::size_t>(move.enemy)].symbol,
                              {}});
        break;
      default:
        // A charge that stops short leaves nothing to wait for: the swipe itself completes the step.
        break;
    }
    steps.push_back(std::move(step));
    // Taken from the state after the move, not from the last marker, since a charge can stop short
    // of its target.
    hero = move.after.hero;
  }
  return steps;
}

std::string HintAuthor::rewrite(const BoardData& board, const std::vector<BoardData::HintStep>& steps,
                                const std::string& originalText) {
  std::string header;
  std::istringstream in(originalText);
  for (std::string line; std::getline(in, line);) {
    // A blank line ends the header as well, so comments below it are not copied.
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] != '#') break;
    header += line + "\n";
  }
  BoardData copy = board;
  copy.hintSteps = steps;
  return header + BoardWriter::write(copy);
}
