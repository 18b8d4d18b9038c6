/*
 * Turns board data into a detached object tree in three passes. The first creates the objects with
 * their tags and colliders and records them in the lookup, the second has BoardLooks::dress() add
 * the visible shapes, and the third runs the game's hooks. The order matters: dress() finds
 * sections and pieces by name, and the hooks receive the lookup, so both need the finished
 * structure. The lookup holds plain pointers into the tree that `root` owns.
 */
#include "stage/board/BoardBuilder.h"

#include "board/BoardText.h"
#include "board/Constant.h"
#include "engine/physics/BoxCollider.h"
#include "stage/StageMap.h"
#include "stage/board/BoardLooks.h"

namespace {

using engine::GameObject;
using engine::Vec3;

GameObject& child(GameObject& parent, std::string name, Vec3 localPosition = {}) {
  GameObject& go = parent.createChild(std::move(name));
  go.transform().setLocalPosition(localPosition);
  return go;
}

void box(GameObject& go, Vec3 center, Vec3 size) {
  auto& c = go.addComponent<engine::BoxCollider>();
  c.setCenter(center);
  c.setSize(size);
}

void face(GameObject& go, BoardData::Direction direction) {
  go.transform().setLocalRotation(engine::Quat::euler(0, BoardData::yawOf(direction), 0));
}

std::string symbolName(std::string_view kind, char symbol) { return std::string(kind) + " " + symbol; }

// The wording matters beyond display: BoardLooks recognises an edge by the prefix "Wall edge" and
// takes it as vertical when the name contains "right of". Changing either text changes how edges
// are drawn.
std::string edgeName(const BoardData::WallEdge& e) {
  return e.axis == BoardData::EdgeAxis::Vertical
             ? "Wall edge right of " + BoardText::writeCell({e.col, e.row})
             : "Wall edge above " + BoardText::writeCell({e.col, e.row});
}

bool underTrapdoor(const BoardData& board, BoardCell cell) {
  for (const auto& t : board.trapdoors)
    if (t.cell == cell) return true;
  return false;
}

}  // namespace

BuiltBoard BoardBuilder::build(const BoardData& board, const BoardHooks& hooks) {
  BuiltBoard built;
  built.root = GameObject::createDetached(board.name.empty() ? "StageMap" : board.name);
  GameObject& root = *built.root;
  BoardTree& tree = built.tree;
  tree.root_ = &root;

  auto& stageMap = root.addComponent<StageMap>();
  stageMap.duration = board.duration;
  stageMap.message = board.message;
  stageMap.backgroundColor = board.backgroundColor;
  stageMap.size = {static_cast<float>(board.width) * StageMap::CELL_SIZE,
                   static_cast<float>(board.height) * StageMap::CELL_SIZE};

  GameObject& ground = child(root, "Ground");
  stageMap.groundBlockContainer.reset(&ground.transform());
  GameObject& walls = child(root, "Walls");
  GameObject& blocks = child(root, "Blocks");
  GameObject& trapdoors = child(root, "Trapdoors");
  GameObject& levers = child(root, "Levers");
  GameObject& weapons = child(root, "Weapons");
  GameObject& enemies = child(root, "Enemies");

  // Boxes are offset by half their height from the object's origin, which lies on the walkable
  // surface. Ground goes down: centre -2 / 2 = -1, so it spans -2 to 0. Walls go up: centre 5 / 2
  // = 2.5, so they span 0 to 5.
  const Vec3 groundCenter{0, -GROUND_DEPTH / 2, 0};
  const Vec3 groundSize{StageMap::CELL_SIZE, GROUND_DEPTH, StageMap::CELL_SIZE};
  const Vec3 wallCenter{0, WALL_HEIGHT / 2, 0};
  const Vec3 wallSize{StageMap::CELL_SIZE, WALL_HEIGHT, StageMap::CELL_SIZE};
  // Cells count from 1, with the board's width and height included.
  for (int row = 1; row <= board.height; ++row) {
    for (int col = 1; col <= board.width; ++col) {
      const BoardCell cell{col, row};
      // Becomes part of the object names. BoardLooks reads the column and row back out of "Ground
      // c,r" to choose the checker colour.
      const std::string at = BoardText::writeCell(cell);
      switch (board.terrainAt(cell)) {
        case BoardData::Terrain::Ground:
          // A trapdoor is itself the floor of its cell.
          if (!underTrapdoor(board, cell))
            box(child(ground, "Ground " + at, board.cellCenter(cell)), groundCenter, groundSize);
          break;
        case BoardData::Terrain::Wall: {
          GameObject& wall = child(walls, "Wall " + at, board.cellCenter(cell));
          wall.setTag(std::string(Constant::TAG_WALL));
          box(wall, wallCenter, wallSize);
          break;
        }
        // Neither gets a floor piece. A hole has to stay empty for the rays, and sinking blocks
        // are created from their own list below.
        case BoardData::Terrain::Hole:
        case BoardData::Terrain::SinkingBlock:
          break;
      }
    }
  }
  for (const auto& e : board.wallEdges) {
    GameObject& edge = child(walls, edgeName(e), board.edgeCenter(e));
    edge.setTag(std::string(Constant::TAG_WALL));
    const bool vertical = e.axis == BoardData::EdgeAxis::Vertical;
    // A vertical edge is thin along x (0.4) and a full cell long along z; a horizontal one is the
    // reverse.
    box(edge, wallCenter,
        {vertical ? WALL_EDGE_THICKNESS : StageMap::CELL_SIZE, WALL_HEIGHT,
         vertical ? StageMap::CELL_SIZE : WALL_EDGE_THICKNESS});
  }
  for (const auto& b : board.blocks) {
    GameObject& block = child(blocks, symbolName("Block", b.symbol), board.cellCenter(b.cell));
    block.setTag(std::string(Constant::TAG_WALL));
    box(block, wallCenter, wallSize);
    // One lookup serves the symbols of all piece kinds, so a symbol must be unique across the
    // whole board. A repeated one would replace the earlier entry, and the hook pass would then
    // hand over the wrong object.
    tree.bySymbol_[b.symbol] = &block;
  }
  for (const auto& t : board.trapdoors) {
    GameObject& plane = child(trapdoors, symbolName("Trapdoor", t.symbol), board.cellCenter(t.cell));
    // The same box as a ground block, so a closed trapdoor is ordinary floor to the rays.
    box(plane, groundCenter, groundSize);
    tree.bySymbol_[t.symbol] = &plane;
    // A sibling, not a child: the floor piece is deactivated when the trapdoor opens.
    tree.brokenPlanes_[t.symbol] =
        &child(trapdoors, symbolName("Trapdoor", t.symbol) + " broken", board.cellCenter(t.cell));
  }
  const Vec3 pickupCenter{0, PICKUP_SIZE.y / 2, 0};
  for (const auto& l : board.levers) {
    GameObject& lever = child(levers, symbolName("Lever", l.symbol), board.cellCenter(l.cell));
    lever.setTag(std::string(Constant::TAG_LEVER));
    box(lever, pickupCenter, PICKUP_SIZE);
    tree.bySymbol_[l.symbol] = &lever;
  }
  for (const auto& w : board.weapons) {
    GameObject& weapon = child(weapons, symbolName("Weapon", w.symbol), board.cellCenter(w.cell));
    weapon.setTag(std::string(Constant::TAG_WEAPON));
    box(weapon, pickupCenter, PICKUP_SIZE);
    tree.bySymbol_[w.symbol] = &weapon;
  }
  for (const auto& e : board.enemies) {
    GameObject& enemy = child(enemies, symbolName("Enemy", e.symbol),
                              e.boss ? board.bossPoint(e.cell) : board.cellCenter(e.cell));
    enemy.setTag(std::string(Constant::TAG_ENEMY));
    // The box is raised by half its own height to stand on the surface: 6 / 2 = 3 for a boss, 4 /
    // 2 = 2 for an ordinary enemy.
    const Vec3 size = e.boss ? BOSS_SIZE : FIGURE_SIZE;
    box(enemy, {0, size.y / 2, 0}, size);
    face(enemy, e.facing);
    tree.bySymbol_[e.symbol] = &enemy;
  }
  {
    GameObject& hero = child(root, "Hero", board.cellCenter(board.hero.cell));
    hero.setTag(std::string(Constant::TAG_HERO));
    box(hero, {0, FIGURE_SIZE.y / 2, 0}, FIGURE_SIZE);
    face(hero, board.hero.facing);
    // A child of the hero, so it moves along with it; it starts inactive.
    GameObject& arrow = child(hero, "positioningArrow", {0, POSITIONING_ARROW_HEIGHT, 0});
    arrow.setActive(false);
    tree.positioningArrow_ = &arrow;
    tree.bySymbol_[board.hero.symbol] = &hero;
  }
  GameObject& decorations = child(root, "Decorations");
  // Stays null when the board has no water, and the water hook is then skipped.
  GameObject* water = nullptr;
  if (board.water) water = &child(decorations, "Water", {0, board.water->y, 0});
  // Pulses have no entry in the symbol lookup, so their objects are kept here in board order;
  // position i matches board.pulses[i] when the hooks run.
  std::vector<GameObject*> pulses;
  for (const auto& p : board.pulses)
    pulses.push_back(&child(decorations, "Pulse " + p.name, board.cellCenter(p.cell) + Vec3(0, p.y, 0)));

  GameObject& hint = child(root, "Hint");
  tree.hint_ = &hint;
  for (std::size_t i = 0; i < board.hintSteps.size(); ++i) {
    const auto& step = board.hintSteps[i];
    GameObject& stepObject = child(hint, "Step " + std::to_string(i + 1));
    tree.steps_.push_back(&stepObject);
    // Grows together with steps_, so markers_[i] belongs to steps_[i]. A step without markers
    // still gets an empty list, which keeps the two aligned.
    tree.markers_.emplace_back();
    for (std::size_t m = 0; m < step.markers.size(); ++m) {
      GameObject& marker = child(stepObject, "Marker " + std::to_string(m + 1),
                                 board.cellCenter(step.markers[m]) + Vec3(0, MARKER_HEIGHT, 0));
      face(marker, step.forward);
      tree.markers_.back().push_back(&marker);
    }
  }

  BoardLooks::dress(root, board, tree);

  // Game components, kind by kind in the documented order.
  auto run = [&](BoardPieceKind kind, GameObject& go, std::size_t index, std::size_t stepIndex = 0) {
    hooks.run(BoardPiece{kind, go, board, tree, index, stepIndex});
  };
  // objectOf() is dereferenced without a check here and below, which relies on the first pass
  // having recorded each of these symbols. A new kind of piece must be recorded there before its
  // hook is run here.
  run(BoardPieceKind::Hero, *tree.objectOf(board.hero.symbol), 0);
  for (std::size_t i = 0; i < board.enemies.size(); ++i)
    run(BoardPieceKind::Enemy, *tree.objectOf(board.enemies[i].symbol), i);
  for (std::size_t i = 0; i < board.weapons.size(); ++i)
    run(BoardPieceKind::Weapon, *tree.objectOf(board.weapons[i].symbol), i);
  for (std::size_t i = 0; i < board.trapdoors.size(); ++i)
    run(BoardPieceKind::Trapdoor, *tree.objectOf(board.trapdoors[i].symbol), i);
  for (std::size_t i = 0; i < board.blocks.size(); ++i)
    run(BoardPieceKind::SinkingBlock, *tree.objectOf(board.blocks[i].symbol), i);
  for (std::size_t i = 0; i < board.levers.size(); ++i)
    run(BoardPieceKind::Lever, *tree.objectOf(board.levers[i].symbol), i);
  if (water) run(BoardPieceKind::Water, *water, 0);
  for (std::size_t i = 0; i < pulses.size(); ++i) run(BoardPieceKind::Pulse, *pulses[i], i);
  // Hints run from the inside out: markers first, then their steps, then the root of the hint, so
  // a step's hook can count on its markers being complete. For a marker, `m` is its place within
  // the step and `i` is the step.
  for (std::size_t i = 0; i < tree.steps_.size(); ++i)
    for (std::size_t m = 0; m < tree.markers_[i].size(); ++m)
      run(BoardPieceKind::HintMarker, *tree.markers_[i][m], m, i);
  // The step number is passed twice because BoardPiece::hintStep() reads `step`, not `index`.
  for (std::size_t i = 0; i < tree.steps_.size(); ++i) run(BoardPieceKind::HintStep, *tree.steps_[i], i, i);
  run(BoardPieceKind::Hint, hint, 0);
  return built;
}
