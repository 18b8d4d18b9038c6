/*
 * Resolves one player action on the grid. apply() copies the given state into move.after, has
 * scan() describe where the hero's path ends as a Plan, and carries that plan out on the copy. A
 * fight goes on through attack() to charge() or chargeBoss(), which settle a halt or a strike in
 * endCharge(); a lever goes through pullLever() to openTrapdoor(). Nothing is kept between calls:
 * open trapdoors and sunk blocks are worked out from the lever bits whenever they are asked for.
 * The optional trace is written but never read, so it cannot change a result.
 */
#include "levels/LevelRules.h"

namespace {
using Direction = BoardData::Direction;

Direction opposite(Direction d) {
  switch (d) {
    case Direction::Up:
      return Direction::Down;
    case Direction::Right:
      return Direction::Left;
    case Direction::Down:
      return Direction::Up;
    case Direction::Left:
      return Direction::Right;
  }
  return d;
}

// Rows grow upward, so Up adds to the row and Down subtracts. The result is not checked against
// the board's bounds.
BoardCell shifted(BoardCell c, Direction d, int n) {
  switch (d) {
    case Direction::Up:
      return {c.col, c.row + n};
    case Direction::Right:
      return {c.col + n, c.row};
    case Direction::Down:
      return {c.col, c.row - n};
    case Direction::Left:
      return {c.col - n, c.row};
  }
  return c;
}

// Turns an index into its bit in the 16-bit masks, for example 3 into 8. The index must be 0 to
// 15; a bit from 16 to 31 would be cut off by the cast and leave 0.
std::uint16_t bitOf(int i) { return static_cast<std::uint16_t>(1u << i); }
}  // namespace

/// The result of the hero's path scan.
struct LevelRules::Plan {
  enum class Kind : std::uint8_t { Slide, StandOn, Enemy, Fall, RanThrough };
  // RanThrough is the default so that an empty Plan means that no end was found.
  Kind kind = Kind::RanThrough;
  /// The scan index of the target (0: the hero's own cell).
  int index = 0;
  /// The target cell.
  int cell = LevelBoard::kOutside;
  /// The enemy found (Kind::Enemy).
  int enemy = -1;
};

// Compares the cell with the whole footprint of each living enemy, so a boss is found on any cell
// it covers. If two footprints overlap, the lower index is returned.
int LevelRules::liveEnemyAt(const LevelBoard& board, const LevelState& state, int cell, int except) {
  if (cell == LevelBoard::kOutside) return -1;
  const int n = static_cast<int>(board.enemies().size());
  for (int i = 0; i < n; ++i) {
    if (i == except || !state.isAlive(i)) continue;
    for (int covered : board.footprint(i, state.enemyCell[static_cast<std::size_t>(i)]))
      if (covered == cell) return i;
  }
  return -1;
}

// A stuck trapdoor stays closed whatever its levers say, which is why that test comes first.
bool LevelRules::trapdoorOpen(const LevelBoard& board, const LevelState& state, int t) {
  const LevelBoard::Trapdoor& trapdoor = board.trapdoors()[static_cast<std::size_t>(t)];
  if (trapdoor.stuck) return false;
  return trapdoor.levers == 0 || state.acted(trapdoor.levers);
}

bool LevelRules::blockSunk(const LevelBoard& board, const LevelState& state, int b) {
  const LevelBoard::Block& block = board.blocks()[static_cast<std::size_t>(b)];
  return !block.stuck && state.acted(block.levers);
}

// Callers pass the result of board.step() straight in, so board.fill() has to accept kOutside.
bool LevelRules::isWall(const LevelBoard& board, const LevelState& state, int cell) {
  switch (board.fill(cell)) {
    case LevelBoard::Fill::Wall:
      return true;
    case LevelBoard::Fill::Block:
      return !blockSunk(board, state, board.fillIndex(cell));
    default:
      return false;
  }
}

// For a block cell this is the exact opposite of isWall(): before sinking it is a wall without
// ground, afterwards ground without a wall.
bool LevelRules::hasGround(const LevelBoard& board, const LevelState& state, int cell) {
  switch (board.fill(cell)) {
    case LevelBoard::Fill::Floor:
      return true;
    case LevelBoard::Fill::Trapdoor:
      return !trapdoorOpen(board, state, board.fillIndex(cell));
    case LevelBoard::Fill::Block:
      // A sunk block's top lies at the walkable surface.
      return blockSunk(board, state, board.fillIndex(cell));
    default:
      return false;
  }
}

// A weapon stops counting once its gone bit is set, but a lever counts even after it was pulled,
// so the hero still halts on it.
bool LevelRules::hasPickupOrLever(const LevelBoard& board, const LevelState& state, int cell) {
  const int w = board.weaponAt(cell);
  return (w >= 0 && !state.isGone(w)) || board.leverAt(cell) >= 0;
}

void LevelRules::decideEdge(const LevelBoard& board, const LevelState& state, int cell, Direction d,
                            LevelTrace& trace) {
  // A wall edge in front of a wall block decides nothing that the block would not.
  if (board.wallEdge(cell, d) && !isWall(board, state, board.step(cell, d))) trace.decide(cell, d);
}

bool LevelRules::wallFront(const LevelBoard& board, const LevelState& state, int cell, Direction d) {
  // A bow scan can run past the rim, and there is no wall to meet out there. Answering false lets
  // that scan go on and keeps kOutside away from wallEdge().
  if (cell == LevelBoard::kOutside) return false;
  // The probe runs 5 units at knee height: a wall edge (from 2.3) or a wall block in the next cell
  // (from 2.5) is met before anything standing there (a figure from 2.75, a pickup from 3.5).
  return board.wallEdge(cell, d) || isWall(board, state, board.step(cell, d));
}

LevelRules::Probe LevelRules::probe(const LevelBoard& board, const LevelState& state, int cell, bool own,
                                    int& enemy) {
  // This return leaves `enemy` untouched, so the caller has to set it beforehand; scan() starts it
  // at -1.
  if (cell == LevelBoard::kOutside) return Probe::Nothing;
  // Met from above in the order of the colliders' tops: a boss (6), a wall (5), a figure (4), a
  // pickup or lever (2), the ground (0).
  enemy = liveEnemyAt(board, state, cell);
  if (enemy >= 0) return Probe::Enemy;
  if (isWall(board, state, cell)) return Probe::Wall;
  // Without this test a hero standing on a lever would find that lever again at index 0 and could
  // never leave the cell.
  if (own) return Probe::Floor;  // the hero's own collider, above anything it stands on
  if (hasPickupOrLever(board, state, cell)) return Probe::StandOn;
  if (hasGround(board, state, cell)) return Probe::Floor;
  return Probe::Nothing;
}

// The test for an enemy falling during a charge. The state still places the charging enemy at its
// start cell while its way is traced, so `self` is left out of the search for others that would
// hold it up.
bool LevelRules::enemyMeetsNothing(const LevelBoard& board, const LevelState& state, int cell, int self) {
  if (cell == LevelBoard::kOutside) return true;
  if (cell == state.hero || isWall(board, state, cell) || hasGround(board, state, cell)) return false;
  return liveEnemyAt(board, state, cell, self) < 0 && !hasPickupOrLever(board, state, cell);
}

// Walks from the hero's cell until something ends the path. With floor on cells 0 and 1, a hole at
// 2 and an enemy at 4, the sword gives Fall at index 2, while the bow remembers that hole, looks
// on and gives Enemy at index 4. Had the bow met no enemy, the result would be the remembered
// Fall.
LevelRules::Plan LevelRules::scan(const LevelBoard& board, const LevelState& state, Direction d,
                                  LevelTrace* trace) {
  const bool bow = state.bowSelected();
  Plan firstHole;
  bool holeSeen = false;
  int previous = LevelBoard::kOutside;
  int cell = state.hero;
  // `previous` must take the old cell before `cell` moves on. A bow scan keeps stepping after it
  // has left the board, so board.step() has to accept kOutside.
  for (int i = 0; i < LevelBoard::kProbes; ++i, previous = cell, cell = board.step(cell, d)) {
    int enemy = -1;
    switch (probe(board, state, cell, i == 0, enemy)) {
      // An enemy ends the scan even beyond a hole, unlike floor, walls and pickups, which are
      // passed over once a hole was seen.
      case Probe::Enemy:
        return {Plan::Kind::Enemy, i, cell, enemy};
      case Probe::Wall:
        // Past the first hole the bow-bearer's look goes on through walls.
        if (!holeSeen) return {Plan::Kind::Slide, i - 1, previous, -1};
        break;
      case Probe::StandOn:
        if (!holeSeen) return {Plan::Kind::StandOn, i, cell, -1};
        break;
      case Probe::Floor:
        // Floor ends the path only when a wall is right ahead; otherwise the scan moves on to the
        // next cell.
        if (!holeSeen && wallFront(board, state, cell, d)) {
          if (trace) decideEdge(board, state, cell, d, *trace);
          return {Plan::Kind::Slide, i, cell, -1};
        }
        break;
      case Probe::Nothing:
        if (!bow) return {Plan::Kind::Fall, i, cell, -1};
        if (!holeSeen) {
          holeSeen = true;
          firstHole = {Plan::Kind::Fall, i, cell, -1};
        }
        // A wall edge in front of a hole ends the bow-bearer's look.
        if (wallFront(board, state, cell, d)) {
          if (trace) decideEdge(board, state, cell, d, *trace);
          return firstHole;
        }
        break;
    }
  }
  // The bow ran out of probes without meeting an enemy, so the hero falls into the first hole
  // after all.
  if (holeSeen) return firstHole;
  return {};
}

LevelMove LevelRules::apply(const LevelBoard& board, const LevelState& state, LevelAction action,
                            LevelTrace* trace) {
  LevelMove move;
  move.action = action;
  // The helpers below edit this copy, and `state` keeps the situation before the move for
  // comparison.
  move.after = state;
  move.target = state.hero;
  if (action == LevelAction::SwitchWeapon) {
    move.effect = MoveEffect::Switch;
    // With the sword alone the button keeps the sword.
    if (!state.hasBow() || board.switchLocked()) return move;
    move.after.setWeapons(true, !state.bowSelected());
    move.end = MoveEnd::Continue;
    return move;
  }

  const Direction d = directionOf(action);
  const Plan plan = scan(board, state, d, trace);
  // For RanThrough these come from the default Plan: index 0 and a target of kOutside.
  move.cells = plan.index;
  move.target = plan.cell;
  // The hero's own cell and the target are both marked, so a plan with index 3 touches four cells.
  if (trace && plan.kind != Plan::Kind::RanThrough)
    for (int j = 0; j <= plan.index; ++j) trace->touch(board.walk(state.hero, d, j));
  if (trace && plan.kind == Plan::Kind::Enemy)  // a boss is met on one cell and covers four
    for (int c : board.footprint(plan.enemy, state.enemyCell[static_cast<std::size_t>(plan.enemy)]))
      trace->touch(c);
  switch (plan.kind) {
    case Plan::Kind::RanThrough:
      move.end = MoveEnd::Undecided;
      move.why = "the path " + actionWord(action) + " from " + board.name(state.hero) +
                 " finds no end within 16 cells";
      return move;
    case Plan::Kind::Slide:
      // With a wall directly ahead the plan is a slide to index 0, and the move changes nothing.
      if (plan.cell == state.hero) return move;
      // Cells are stored in 8 bits, so cell numbers on a board must not exceed 255.
      move.after.hero = static_cast<std::uint8_t>(plan.cell);
      move.effect = MoveEffect::Slide;
      move.end = MoveEnd::Continue;
      return move;
    case Plan::Kind::Fall:
      move.effect = MoveEffect::Fall;
      // The hero's cell in move.after stays where the move began; the hole is found in
      // move.target.
      move.end = MoveEnd::Lost;
      return move;
    case Plan::Kind::StandOn: {
      move.after.hero = static_cast<std::uint8_t>(plan.cell);
      move.end = MoveEnd::Continue;
      const int w = board.weaponAt(plan.cell);
      // A weapon goes before a lever on the same cell, and taking it ends the move without a pull.
      if (w >= 0 && !state.isGone(w)) {
        const LevelBoard::Weapon& weapon = board.weapons()[static_cast<std::size_t>(w)];
        move.effect = MoveEffect::Pickup;
        move.after.stars = static_cast<std::uint16_t>(move.after.stars + weapon.stars);
        move.after.gone = static_cast<std::uint16_t>(move.after.gone | bitOf(w));
        // The pickup adds its weapon if new and selects it.
        move.after.setWeapons(state.hasBow() || weapon.bow, weapon.bow);
        return move;
      }
      // Probe::StandOn without an untaken weapon means that a lever is here, so the index passed
      // on is not negative.
      pullLever(board, board.leverAt(plan.cell), move, trace);
      return move;
    }
    case Plan::Kind::Enemy:
      move.enemy = plan.enemy;
      move.kind = state.bowSelected() ? BoardData::HintAction::AttackBow : BoardData::HintAction::AttackSword;
      attack(board, plan, d, move, trace);
      return move;
  }
  return move;
}

// Settles the fight for a plan of kind Enemy. The sword decides it at once by the stars. An arrow
// must first reach its target, and if it hits a stronger enemy, that enemy charges.
void LevelRules::attack(const LevelBoard& board, const Plan& plan, Direction d, LevelMove& move,
                        LevelTrace* trace) {
  LevelState& s = move.after;
  const LevelBoard::Enemy& enemy = board.enemies()[static_cast<std::size_t>(plan.enemy)];
  const bool wins = s.stars >= enemy.level;  // equal stars: the hero wins
  if (!s.bowSelected()) {
    if (!wins) {
      move.effect = MoveEffect::SwordLoss;
      move.end = MoveEnd::Lost;
      return;
    }
    s.kill(plan.enemy);
    move.killed = bitOf(plan.enemy);
    move.effect = MoveEffect::SwordKill;
    // After the blow the hero walks into the cell where it found the enemy.
    s.hero = static_cast<std::uint8_t>(plan.cell);
    // Asked after the kill, since an enemy can stand where the board has no floor of its own. The
    // move is then left open instead of counting as a win or a fall.
    if (!hasGround(board, s, plan.cell)) {
      move.end = MoveEnd::Undecided;
      move.why = "the hero would walk into " + board.name(plan.cell) + ", a boss's cell without floor";
      return;
    }
    move.end = s.alive == 0 ? MoveEnd::Won : MoveEnd::Continue;
    return;
  }

  // The arrow flies from the hero's cell; a wall edge or wall block on the way stops it.
  int cell = s.hero;
  // The bow's scan looks through walls beyond a hole, so an enemy it found may still be out of
  // reach. For an enemy at index 3 this tests the edges leaving cells 0, 1 and 2 and the wall
  // blocks on cells 1 and 2; cell 3 is the enemy's own.
  for (int j = 0; j < plan.index; ++j) {
    if (board.wallEdge(cell, d)) {
      if (trace) decideEdge(board, s, cell, d, *trace);
      move.effect = MoveEffect::ArrowOnWall;
      return;
    }
    cell = board.step(cell, d);
    if (j + 1 < plan.index && isWall(board, s, cell)) {
      move.effect = MoveEffect::ArrowOnWall;
      return;
    }
  }
  // Unlike the sword, the bow kills from a distance and the hero stays in place.
  if (wins) {
    s.kill(plan.enemy);
    move.killed = bitOf(plan.enemy);
    move.effect = MoveEffect::ArrowKill;
    move.end = s.alive == 0 ? MoveEnd::Won : MoveEnd::Continue;
    return;
  }
  if (enemy.boss)
    chargeBoss(board, plan.enemy, move, trace);
  else
    charge(board, plan.enemy, move, trace);
}

// Runs the enemy toward the hero cell by cell, with `target` as the last cell it could enter. If
// the hero is three cells away on open floor, `target` reaches the second cell and the third ends
// in a strike. If the first cell is a hole, the enemy falls and counts as killed. Other enemies on
// the way do not stop it.
void LevelRules::charge(const LevelBoard& board, int enemy, LevelMove& move, LevelTrace* trace) {
  const LevelState& s = move.after;
  const int start = s.enemyCell[static_cast<std::size_t>(enemy)];
  // The hero shot along a line, so the enemy turns straight back along it.
  const Direction f = opposite(directionOf(move.action));
  int target = start;
  int cell = start;
  for (int i = 0; i < LevelBoard::kProbes; ++i, cell = board.step(cell, f)) {
    // A charge can leave the board, and the cell is marked before that is tested, so touch() is
    // also handed kOutside.
    if (trace) trace->touch(cell);
    if (i > 0) {  // cell 0 is the enemy's own collider
      if (cell == s.hero) return endCharge(board, enemy, target, true, move);
      if (isWall(board, s, cell)) return endCharge(board, enemy, target, false, move);
      if (enemyMeetsNothing(board, s, cell, enemy)) {
        move.after.kill(enemy);
        move.killed = bitOf(enemy);
        move.effect = MoveEffect::ChargeFall;
        move.end = move.after.alive == 0 ? MoveEnd::Won : MoveEnd::Continue;
        return;
      }
    }
    // Set after the tests above, so a wall block leaves the enemy on the cell before it, while a
    // wall edge below leaves it on this one.
    target = cell;
    if (board.wallEdge(cell, f)) {
      if (trace) decideEdge(board, s, cell, f, *trace);
      return endCharge(board, enemy, target, false, move);
    }
  }
  endCharge(board, enemy, target, false, move);
}

void LevelRules::chargeBoss(const LevelBoard& board, int enemy, LevelMove& move, LevelTrace* trace) {
  const LevelState& s = move.after;
  const int start = s.enemyCell[static_cast<std::size_t>(enemy)];
  const BoardCell q = board.cellAt(start);
  const BoardCell h = board.cellAt(s.hero);
  // The boss snaps its facing to a world axis when the hero stands in one of its lanes.
  Direction f;
  // An enemy's cell is the corner of a two by two square with the lowest column and row. For a
  // boss at column 3, row 5 and a hero at column 4, row 2, the column matches 3 + 1 and the row is
  // lower, so the boss faces Down.
  if (h.col == q.col || h.col == q.col + 1) {
    f = h.row > q.row ? Direction::Up : Direction::Down;
  } else if (h.row == q.row || h.row == q.row + 1) {
    f = h.col > q.col ? Direction::Right : Direction::Left;
  } else {
    move.end = MoveEnd::Undecided;
    move.why = "the boss would turn toward a hero outside its lanes";
    return;
  }
  // The two leading cells of the square whose lowest corner is `at`. From column 3, row 5, Up
  // gives (3, 6) and (4, 6), while Down gives (3, 5) and (4, 5).
  auto frontRow = [&](BoardCell at) -> std::array<int, 2> {
    switch (f) {
      case Direction::Up:
        return {board.cellOf({at.col, at.row + 1}), board.cellOf({at.col + 1, at.row + 1})};
      case Direction::Down:
        return {board.cellOf({at.col, at.row}), board.cellOf({at.col + 1, at.row})};
      case Direction::Right:
        return {board.cellOf({at.col + 1, at.row}), board.cellOf({at.col + 1, at.row + 1})};
      case Direction::Left:
        return {board.cellOf({at.col, at.row}), board.cellOf({at.col, at.row + 1})};
    }
    return {LevelBoard::kOutside, LevelBoard::kOutside};
  };
  enum class Lane : std::uint8_t { Clear, Hero, Wall };
  auto lane = [&](int front) {
    // The sideways probe from a front-row cell: a wall edge first, then what stands in the next cell.
    if (board.wallEdge(front, f)) {
      if (trace) decideEdge(board, s, front, f, *trace);
      return Lane::Wall;
    }
    const int next = board.step(front, f);
    if (next != LevelBoard::kOutside && next == s.hero) return Lane::Hero;
    if (isWall(board, s, next)) return Lane::Wall;
    return Lane::Clear;
  };

  int target = start;
  for (int n = 0; n < LevelBoard::kProbes; ++n) {
    const BoardCell at = shifted(q, f, n);
    const std::array<int, 2> front = frontRow(at);
    if (trace) {
      trace->touch(front[0]);
      trace->touch(front[1]);
    }
    if (n > 0) {  // at n = 0 the front row is the boss's own, and its down rays meet the boss
      // The boss falls only when both leading cells are empty; support under one of them carries
      // it on.
      if (enemyMeetsNothing(board, s, front[0], enemy) && enemyMeetsNothing(board, s, front[1], enemy)) {
        move.after.kill(enemy);
        move.killed = bitOf(enemy);
        move.effect = MoveEffect::ChargeFall;
        move.end = move.after.alive == 0 ? MoveEnd::Won : MoveEnd::Continue;
        return;
      }
      if (front[0] == s.hero || front[1] == s.hero) return endCharge(board, enemy, target, true, move);
      if (isWall(board, s, front[0]) || isWall(board, s, front[1]))
        return endCharge(board, enemy, target, false, move);
    }
    // The square fits here, so this becomes the stopping place before the cells ahead are probed.
    target = board.cellOf(at);
    // Both lanes are probed before either result is used, so the trace receives the deciding edges
    // of both.
    const Lane first = lane(front[0]);
    const Lane second = lane(front[1]);
    // The hero is tested before the wall: with the hero ahead in one lane and a wall in the other,
    // the boss still strikes.
    if (first == Lane::Hero || second == Lane::Hero) return endCharge(board, enemy, target, true, move);
    if (first == Lane::Wall || second == Lane::Wall) return endCharge(board, enemy, target, false, move);
  }
  endCharge(board, enemy, target, false, move);
}

// Records how a charge ended. A strike loses the stage and leaves the enemy's stored cell
// unchanged, so `stopCell` matters only for a halt.
void LevelRules::endCharge(const LevelBoard& board, int enemy, int stopCell, bool struck, LevelMove& move) {
  if (struck) {
    move.effect = MoveEffect::ChargeStrike;
    move.end = MoveEnd::Lost;
    return;
  }
  move.effect = MoveEffect::ChargeStop;
  LevelState& s = move.after;
  if (stopCell == s.enemyCell[static_cast<std::size_t>(enemy)]) return;  // it only turned
  s.enemyCell[static_cast<std::size_t>(enemy)] = static_cast<std::uint8_t>(stopCell);
  // Enemies may be passed during a charge, but two cannot share a cell at rest. The new footprint
  // is therefore compared with all other living enemies, and an overlap leaves the move undecided.
  for (int covered : board.footprint(enemy, stopCell)) {
    const int other = liveEnemyAt(board, s, covered, enemy);
    if (other >= 0) {
      move.end = MoveEnd::Undecided;
      move.why = std::string("enemy ") + board.enemies()[static_cast<std::size_t>(enemy)].symbol +
                 " would stop on " + board.name(covered) + " where enemy " +
                 board.enemies()[static_cast<std::size_t>(other)].symbol + " stands";
      return;
    }
  }
  move.end = MoveEnd::Continue;
}

void LevelRules::pullLever(const LevelBoard& board, int lever, LevelMove& move, LevelTrace* trace) {
  LevelState& s = move.after;
  move.effect = MoveEffect::Lever;
  move.end = MoveEnd::Continue;
  if (s.isPulled(lever)) return;  // a lever works once
  const LevelBoard::Lever& l = board.levers()[static_cast<std::size_t>(lever)];
  // Read before the lever's bit is set, because the pull counts as opening the trapdoor only if it
  // was closed until now. With two levers, the first pull leaves it closed and the second one
  // opens it.
  const bool openBefore = l.worksTrapdoor && trapdoorOpen(board, s, l.target);
  // Setting the bit is all a sinking block needs, since blockSunk() reads the lever bits.
  s.levers = static_cast<std::uint16_t>(s.levers | bitOf(lever));
  if (l.worksTrapdoor && !openBefore && trapdoorOpen(board, s, l.target)) {
    // The opened trapdoor is played: its cell, and the enemy it drops, are part of the line.
    if (trace) {
      const LevelBoard::Trapdoor& t = board.trapdoors()[static_cast<std::size_t>(l.target)];
      trace->touch(t.cell);
      if (t.enemy >= 0 && s.isAlive(t.enemy))
        for (int c : board.footprint(t.enemy, s.enemyCell[static_cast<std::size_t>(t.enemy)]))
          trace->touch(c);
    }
    // Has to follow the marking above, which skips an enemy that is no longer alive.
    openTrapdoor(board, l.target, move);
  }
  // An undecided opening must not turn into a win, even if the dropped enemy was the last one.
  if (move.end == MoveEnd::Continue && s.alive == 0) move.end = MoveEnd::Won;
}

// Removes the trapdoor's own enemy and weapon first, then checks that nothing else is left on the
// cell. Trouble is reported through move.end, and what was dropped before that point stays dropped
// in move.after.
void LevelRules::openTrapdoor(const LevelBoard& board, int t, LevelMove& move) {
  LevelState& s = move.after;
  const LevelBoard::Trapdoor& trapdoor = board.trapdoors()[static_cast<std::size_t>(t)];
  auto undecided = [&](const std::string& why) {
    move.end = MoveEnd::Undecided;
    move.why = std::string("trapdoor ") + trapdoor.symbol + " opens while " + why;
  };
  // The trapdoor drops the piece it was given wherever that piece stands, and nothing else; the
  // boards must keep the two the same.
  if (trapdoor.enemy >= 0 && s.isAlive(trapdoor.enemy)) {
    // An enemy that has charged away no longer covers the cell, so it is neither killed nor
    // ignored: the move becomes undecided.
    bool covers = false;
    for (int c : board.footprint(trapdoor.enemy, s.enemyCell[static_cast<std::size_t>(trapdoor.enemy)]))
      covers = covers || c == trapdoor.cell;
    if (!covers)
      return undecided(std::string("enemy ") +
                       board.enemies()[static_cast<std::size_t>(trapdoor.enemy)].symbol + " has left it");
    s.kill(trapdoor.enemy);
    move.killed = static_cast<std::uint16_t>(move.killed | bitOf(trapdoor.enemy));
  }
  // Searched after the kill, or the trapdoor's own enemy would be found here.
  const int other = liveEnemyAt(board, s, trapdoor.cell);
  if (other >= 0)
    return undecided(std::string("enemy ") + board.enemies()[static_cast<std::size_t>(other)].symbol +
                     " stands on it");
  if (trapdoor.weapon >= 0) s.gone = static_cast<std::uint16_t>(s.gone | bitOf(trapdoor.weapon));
  const int w = board.weaponAt(trapdoor.cell);
  if (w >= 0 && !s.isGone(w)) return undecided("a weapon stands on it");
  if (board.leverAt(trapdoor.cell) >= 0) return undecided("a lever stands on it");
  if (s.hero == trapdoor.cell) undecided("the hero stands on it");
}
