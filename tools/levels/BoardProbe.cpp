/*
 * Checks that the rules' picture of a board matches the objects the game would build from it, and
 * returns the differences as sentences. The board is built twice: once with the game's hooks, to
 * see that the pieces carry their components, tags and values, and once without, to cast rays
 * through its colliders. For each cell the rules say what should be met from above and whether a
 * wall stands on each side, and the rays must agree. Only the starting state is compared. Faults
 * are gathered rather than thrown, so one run reports them all.
 */
#include "levels/BoardProbe.h"

#include "board/Constant.h"
#include "enemies/Enemy.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hints/HintController.h"
#include "levels/LevelRules.h"
#include "levels/LevelState.h"
#include "stage/Hero.h"
#include "stage/Weapon.h"
#include "stage/board/BoardBuilder.h"
#include "stage/levers/LeverSwitcher.h"
#include "stage_ui/GameScene.h"

namespace {
using Direction = BoardData::Direction;
constexpr Direction kDirections[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

// The planners' probes (see the hero's and the enemies' scans).
constexpr float kHeroDownFrom = 20.1f;
// Starting 20.1 above the cell's centre, a ray of this length ends 9.9 below it.
constexpr float kDownLength = 30.0f;
// The hero and the enemies probe sideways at different heights and over different lengths, so a
// wall has to be met by both kinds of ray.
constexpr float kHeroEdgeHeight = 0.6f;
constexpr float kHeroEdgeLength = 5.0f;
constexpr float kEnemyEdgeHeight = 0.5f;
constexpr float kEnemyEdgeLength = 3.0f;

// Says what the rules expect, both for the fault text and for comparison. The "Enemy", "Weapon"
// and "Lever" forms must equal the names of the built objects, because agrees compares them
// literally; rewording them here would make sound boards fail. The enemy index is read only for
// Probe::Enemy.
std::string expected(const LevelBoard& board, LevelRules::Probe p, int enemy, int cell) {
  switch (p) {
    case LevelRules::Probe::Nothing:
      return "nothing";
    case LevelRules::Probe::Floor:
      return "floor";
    case LevelRules::Probe::Wall:
      return "a wall";
    case LevelRules::Probe::Enemy:
      return std::string("Enemy ") + board.enemies()[static_cast<std::size_t>(enemy)].symbol;
    case LevelRules::Probe::StandOn: {
      // A weapon is tried first; without one the cell must hold a lever, as its index is then used
      // unchecked.
      const int w = board.weaponAt(cell);
      if (w >= 0) return std::string("Weapon ") + board.weapons()[static_cast<std::size_t>(w)].symbol;
      return std::string("Lever ") + board.levers()[static_cast<std::size_t>(board.leverAt(cell))].symbol;
    }
  }
  return "?";
}

std::string met(const std::optional<engine::RaycastHit>& hit) {
  if (!hit) return "nothing";
  const engine::GameObject& go = hit->collider->gameObject();
  return "'" + go.name() + "' tagged " + go.tag();
}

// Meeting nothing is right only where nothing is expected. Pieces must match in tag and in name,
// so the right kind of object with another symbol still counts as a fault. Walls are compared by
// tag alone.
bool agrees(const std::optional<engine::RaycastHit>& hit, const std::string& want, LevelRules::Probe p) {
  if (!hit) return p == LevelRules::Probe::Nothing;
  const engine::GameObject& go = hit->collider->gameObject();
  switch (p) {
    case LevelRules::Probe::Nothing:
      return false;
    case LevelRules::Probe::Floor:
      // Floor is recognised by what it is not: anything without one of these four tags passes,
      // whatever its name.
      return !go.compareTag(Constant::TAG_WALL) && !go.compareTag(Constant::TAG_ENEMY) &&
             !go.compareTag(Constant::TAG_WEAPON) && !go.compareTag(Constant::TAG_LEVER);
    case LevelRules::Probe::Wall:
      return go.compareTag(Constant::TAG_WALL);
    case LevelRules::Probe::Enemy:
      return go.compareTag(Constant::TAG_ENEMY) && go.name() == want;
    case LevelRules::Probe::StandOn:
      return (go.compareTag(Constant::TAG_WEAPON) || go.compareTag(Constant::TAG_LEVER)) && go.name() == want;
  }
  return false;
}

bool hitsWall(const std::optional<engine::RaycastHit>& hit) {
  return hit && hit->collider->gameObject().compareTag(Constant::TAG_WALL);
}

// Builds the board with the hooks the game scene uses and looks up each piece by its symbol. This
// copy is separate from the one the rays use.
void checkHooks(const LevelBoard& board, std::vector<std::string>& faults) {
  const BoardData& data = board.data();
  BuiltBoard built = BoardBuilder::build(data, GameScene::boardHooks());
  const BoardTree& tree = built.tree;
  auto missing = [&](const std::string& what) { faults.push_back(what); };
  if (engine::GameObject* hero = tree.objectOf(data.hero.symbol);
      !hero || !hero->getComponent<Hero>() || !hero->compareTag(Constant::TAG_HERO))
    missing("the hero's object has no Hero or is not tagged Player");
  for (const auto& e : data.enemies) {
    engine::GameObject* go = tree.objectOf(e.symbol);
    // A missing object gives a null component, and the tests below look at the component first, so
    // go is not used when it is null. The same order protects the weapons and levers further down.
    const Enemy* enemy = go ? go->getComponent<Enemy>() : nullptr;
    if (!enemy || !go->compareTag(Constant::TAG_ENEMY) || !go->getComponent<engine::Collider>())
      missing(std::string("enemy ") + e.symbol + " lacks its Enemy, its tag or its collider");
    else if (enemy->level != e.level)
      missing(std::string("enemy ") + e.symbol + " is built with level " + std::to_string(enemy->level));
  }
  for (const auto& w : data.weapons) {
    engine::GameObject* go = tree.objectOf(w.symbol);
    const Weapon* weapon = go ? go->getComponent<Weapon>() : nullptr;
    // Stars and type are compared with the board's data, so a piece of the right kind with wrong
    // values is reported too.
    if (!weapon || !go->compareTag(Constant::TAG_WEAPON) || weapon->stars != w.stars ||
        weapon->weaponType != w.weaponType)
      missing(std::string("weapon ") + w.symbol + " is not built as its section says");
  }
  for (const auto& l : data.levers) {
    engine::GameObject* go = tree.objectOf(l.symbol);
    if (!go || !go->getComponent<LeverSwitcher>() || !go->compareTag(Constant::TAG_LEVER))
      missing(std::string("lever ") + l.symbol + " lacks its LeverSwitcher or its tag");
  }
  // The hint belongs to the board as a whole and has no symbol, so it is asked for directly.
  if (!tree.hint() || !tree.hint()->getComponent<HintController>())
    missing("the board has no hint controller");
}
}  // namespace

// An empty result means that the objects and the rules agree.
std::vector<std::string> BoardProbe::check(const LevelBoard& board) {
  std::vector<std::string> faults;
  checkHooks(board, faults);

  // The rays need only the tags and colliders, which the builder gives without any game hook.
  engine::World world;
  BuiltBoard built = BoardBuilder::build(board.data(), BoardHooks{});
  for (const auto& t : board.data().trapdoors) {
    bool worked = false;
    // A trapdoor counts as worked when at least one lever targets its symbol.
    for (const auto& l : board.data().levers) worked = worked || l.target == t.symbol;
    // A trapdoor that no lever works opens itself before its first frame.
    if (!worked)
      if (engine::GameObject* go = built.tree.objectOf(t.symbol)) go->setActive(false);
  }
  // Hands the objects over to the world; built.root is empty from here on.
  world.adopt(std::move(built.root));

  // The rays meet the board as it was just built, so the rules are asked about the starting state
  // with a default entry.
  const LevelState state = LevelState::start(board, LevelEntry{});
  const BoardData& data = board.data();
  for (int cell = 0; cell < board.cellCount(); ++cell) {
    const engine::Vec3 centre = data.cellCenter(board.cellAt(cell));
    const std::string at = "cell " + board.name(cell) + ": ";
    int enemy = -1;
    // The rules are told whether this is the hero's own cell, and enemy is filled in when one is
    // to be met there. It starts at -1 in each round, so no index carries over from the cell
    // before.
    const LevelRules::Probe p = LevelRules::probe(board, state, cell, cell == state.hero, enemy);
    const std::string want = expected(board, p, enemy, cell);
    const auto down =
        engine::raycast(centre + engine::Vec3{0, kHeroDownFrom, 0}, engine::Vec3::down(), kDownLength);
    if (!agrees(down, want, p))
      faults.push_back(at + "the ray from above meets " + met(down) + " where the board has " + want);
    if (p == LevelRules::Probe::Wall) continue;  // nobody probes from inside a wall
    for (Direction d : kDirections) {
      // The answer for this side is compared with both rays below. Meeting something that is not
      // tagged as a wall, such as an enemy, counts as no wall.
      const bool wall = LevelRules::wallFront(board, state, cell, d);
      const engine::Vec3 forward = BoardData::vectorOf(d);
      const auto hero =
          engine::raycast(centre + engine::Vec3{0, kHeroEdgeHeight, 0}, forward, kHeroEdgeLength);
      const auto foe =
          engine::raycast(centre + engine::Vec3{0, kEnemyEdgeHeight, 0}, forward, kEnemyEdgeLength);
      const std::string side = std::string(d == Direction::Up      ? "up"
                                           : d == Direction::Right ? "right"
                                           : d == Direction::Down  ? "down"
                                                                   : "left");
      // One fault covers both rays and names what each met, so it shows whether only one of the
      // two heights is wrong.
      if (hitsWall(hero) != wall || hitsWall(foe) != wall)
        faults.push_back(at + "the sideways probes " + side + " meet " + met(hero) + " and " + met(foe) +
                         (wall ? " where the board has a wall" : " where the board has no wall"));
    }
  }
  return faults;
}
