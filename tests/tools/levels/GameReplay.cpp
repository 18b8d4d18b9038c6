/*
 * Replays solver actions in the running stage and reads the outcome back as a solver state, so
 * that the two can be compared. addBoard must come first, since it stores the LevelBoard whose
 * cell numbers and piece order each snapshot follows. start() then begins the stage, and play()
 * performs one action, waits for the hero and returns view(). The free function difference() sets
 * a snapshot against the solver's state and words the first mismatch.
 */
#include "GameReplay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardParser.h"
#include "enemies/Enemy.h"
#include "stage/StageMap.h"
#include "stage/levers/LeverSwitcher.h"

namespace levelstest {
namespace {

MovingDirection toMoving(LevelAction action) {
  switch (action) {
    case LevelAction::Up:
      return MovingDirection::Up;
    case LevelAction::Right:
      return MovingDirection::Right;
    case LevelAction::Down:
      return MovingDirection::Down;
    case LevelAction::Left:
      return MovingDirection::Left;
    case LevelAction::SwitchWeapon:
      break;
  }
  return MovingDirection::None;
}

// The cell whose centre lies nearest to a world point.
int cellNear(const LevelBoard& board, engine::Vec3 p) {
  const BoardData& data = board.data();
  // World zero is the middle of the board and columns count from 1. With a width of 5, x = 0 gives
  // 0 + 3 = column 3; with a width of 4, half a cell left of zero gives -0.5 + 2.5 = column 2.
  // Dividing by 2.0 rather than 2 keeps the half that even sizes need.
  const int col = static_cast<int>(std::lround(p.x / StageMap::CELL_SIZE + (data.width + 1) / 2.0));
  const int row = static_cast<int>(std::lround(p.z / StageMap::CELL_SIZE + (data.height + 1) / 2.0));
  return board.cellOf({col, row});
}

}  // namespace

GameReplay::GameReplay() { rig_.withInterface(); }

void GameReplay::addBoard(std::int32_t index, const std::string& text) {
  rig_.addBoard(index, text);
  boards_[index] = std::make_shared<const LevelBoard>(rig_.boards.at(index));
}

void GameReplay::start(std::int32_t index, const LevelEntry& entry) {
  std::vector<WeaponType> weapons{WeaponType::Sword};
  if (entry.hasBow) weapons.push_back(WeaponType::Bow);
  rig_.play(index, entry.stars, weapons);
  // The weapon list keeps the order in which weapons were gained; the bow is then picked with the
  // weapon button, as a player who carried it over would have it.
  if (entry.bowSelected) {
    manager().switchWeapon();
    rig_.world.stepFrames(1);
  }
}

GameView GameReplay::play(LevelAction action) {
  if (action == LevelAction::SwitchWeapon) {
    manager().switchWeapon();
    rig_.world.stepFrames(2);
    return view();
  }
  rig_.swipe(toMoving(action));
  // The swipe has already stepped three frames, and the condition is tested before any further
  // one, so a hero who is idle by then costs no extra wait. Leaving play also ends the wait,
  // because a won or lost stage need not bring the hero back to idle.
  const bool settled =
      rig_.stepUntil([&] { return rig_.hero().heroState == HeroState::Idle || !manager().isPlaying(); }, 10);
  EXPECT_TRUE(settled) << "the hero is still busy 10 s after the swipe " << actionWord(action);
  // A player looks before the next swipe: the dead are gone, a sinking block has sunk.
  rig_.world.stepSeconds(1.1f);
  return view();
}

// Finds a piece by its path under the stage map, such as "Enemies/Enemy a", and gives null when
// the map or the piece is not there. view() reads null as a dead enemy, an unpulled lever or a
// taken pickup.
engine::GameObject* GameReplay::piece(const std::string& group, const std::string& kind, char symbol) const {
  StageMap* map = manager().stageMap();
  if (!map) return nullptr;
  engine::Transform* t = map->gameObject().transform().find(group + "/" + kind + " " + symbol);
  return t ? &t->gameObject() : nullptr;
}

GameView GameReplay::view() const {
  GameView v;
  const GameManager& gm = manager();
  if (gm.gameState() == GameState::Completed) v.end = MoveEnd::Won;
  if (gm.gameState() == GameState::Failed) v.end = MoveEnd::Lost;
  const LevelBoard& b = board();
  LevelState& s = v.state;
  s.hero = static_cast<std::uint8_t>(cellNear(b, Hero::instance->transform().position()));
  s.stars = static_cast<std::uint16_t>(gm.heroStars());
  bool bow = false;
  for (WeaponType w : gm.listWeapons()) bow = bow || w == WeaponType::Bow;
  s.setWeapons(bow, gm.currentWeapon() == WeaponType::Bow);
  // Bit i of `alive` and slot i of `enemyCell` belong to enemy i in the board's own order, as do
  // the lever and pickup bits below for their lists. With enemies 0 and 2 alive the mask is 1 | 4
  // = 5. A dead enemy is skipped, so its cell keeps the default value.
  for (std::size_t i = 0; i < b.enemies().size(); ++i) {
    const LevelBoard::Enemy& e = b.enemies()[i];
    engine::GameObject* go = piece("Enemies", "Enemy", e.symbol);
    const Enemy* enemy = go ? go->getComponent<Enemy>() : nullptr;
    if (!enemy || !enemy->isAlive) continue;
    s.alive = static_cast<std::uint16_t>(s.alive | 1u << i);
    engine::Vec3 p = go->transform().position();
    // A boss stands on the corner at the top right of its bottom-left cell.
    if (e.boss) p = p - engine::Vec3{StageMap::CELL_SIZE / 2, 0, StageMap::CELL_SIZE / 2};
    s.enemyCell[i] = static_cast<std::uint8_t>(cellNear(b, p));
  }
  for (std::size_t i = 0; i < b.levers().size(); ++i) {
    engine::GameObject* go = piece("Levers", "Lever", b.levers()[i].symbol);
    const LeverSwitcher* lever = go ? go->getComponent<LeverSwitcher>() : nullptr;
    if (lever && lever->turnedOn()) s.levers = static_cast<std::uint16_t>(s.levers | 1u << i);
  }
  for (std::size_t i = 0; i < b.weapons().size(); ++i) {
    engine::GameObject* go = piece("Weapons", "Weapon", b.weapons()[i].symbol);
    // A pickup that is still in the tree but inactive counts as gone too.
    if (!go || !go->activeInHierarchy()) s.gone = static_cast<std::uint16_t>(s.gone | 1u << i);
  }
  return v;
}

bool GameReplay::waitForStage(std::int32_t index, float seconds) {
  // The index alone is not enough, as a stage can be current without being in play.
  return rig_.stepUntil([&] { return manager().chapterStageIndex() == index && manager().isPlaying(); },
                        seconds);
}

// Compares the hero first and the pickups last, and returns an empty string when the states agree.
std::string difference(const LevelBoard& board, const LevelState& solver, const LevelState& game) {
  if (solver.hero != game.hero)
    return "the hero stands on " + board.name(game.hero) + ", the solver says " + board.name(solver.hero);
  if (solver.stars != game.stars)
    return "the hero has " + std::to_string(game.stars) + " stars, the solver says " +
           std::to_string(solver.stars);
  if (solver.weapons != game.weapons) return "the hero's weapons differ";
  for (std::size_t i = 0; i < board.enemies().size(); ++i) {
    const int e = static_cast<int>(i);
    const std::string who = std::string("enemy ") + board.enemies()[i].symbol;
    if (solver.isAlive(e) != game.isAlive(e))
      return who + (game.isAlive(e) ? " lives" : " is dead") + " in the game";
    // Cells are compared only for living enemies, since view() records no cell for a dead one.
    if (solver.isAlive(e) && solver.enemyCell[i] != game.enemyCell[i])
      return who + " stands on " + board.name(game.enemyCell[i]) + ", the solver says " +
             board.name(solver.enemyCell[i]);
  }
  if (solver.levers != game.levers) return "the pulled levers differ";
  if (solver.gone != game.gone) return "the pickups left on the board differ";
  return {};
}

}  // namespace levelstest
