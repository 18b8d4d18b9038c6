/*
 * Builds the fixture boards into object trees and compares them with expectations worked out from
 * the parsed data. Each fixture goes through the parser and the builder, and LiveBoard copies the
 * resulting template into its own world, where rays are cast and objects are looked up. Downward
 * rays must meet the right tag, height and object in each cell, and sideways rays must find the
 * wall edges. The hook tests then check the order in which pieces are handed to callbacks, what
 * those callbacks can already reach, and that references follow a copied board.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardChecks.h"
#include "board/BoardParser.h"
#include "board/Constant.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "stage/StageMap.h"
#include "stage/board/BoardBuilder.h"
#include "support/TestPaths.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Returns a value, so it cannot use an ASSERT macro, which needs a void function. A parse error
// fails the test through EXPECT and the caller goes on with an empty board.
BoardData parseFixture(const std::string& name) {
  BoardParseResult r =
      BoardParser::parse(testsupport::readFixture("boards/" + name + ".board"), name + ".board");
  EXPECT_TRUE(r) << r.error;
  return r ? *r.board : BoardData{};
}

// A fixture board built and copied into a world, as the stage controller does.
struct LiveBoard {
  explicit LiveBoard(const std::string& name, const BoardHooks& hooks = {})
      : data(parseFixture(name)),
        built(BoardBuilder::build(data, hooks)),
        root(&world.instantiate(*built.root)) {}

  // Members are initialised in the order they are declared here, and each step uses the earlier
  // ones: built is made from data, and root is the copy that world makes of built's template.
  // Reordering them would read a member before it exists.
  engine::World world;
  BoardData data;
  BuiltBoard built;
  GameObject* root;

  // The first collider met straight down through a cell's centre from the hero's probe height.
  std::optional<engine::RaycastHit> probeDown(BoardCell cell) const {
    // The ray starts 20.1 above the cell centre and is 30 long, so it ends 9.9 below it. The
    // const_cast lets a const board use the world's physics, which is reached through a non-const
    // world.
    return const_cast<engine::World&>(world).physics().raycast(data.cellCenter(cell) + Vec3(0, 20.1f, 0),
                                                               Vec3::down(), 30);
  }
  std::vector<GameObject*> tagged(std::string_view tag) const {
    // Only objects below this board's root count, and they are the live copies, not the template's
    // pieces.
    std::vector<GameObject*> out;
    for (GameObject* go : world.allObjects())
      if (go->compareTag(tag) && go->transform().isChildOf(root->transform())) out.push_back(go);
    return out;
  }
};

// Finds the enemy that covers a cell, or null. A boss covers its own cell and the next column and
// row: with its corner at (3,2), cell (4,3) gives dc 1 and dr 1 and matches, while (2,2) gives dc
// -1 and does not. The pointer leads into b.enemies, so the board must outlive it.
const BoardData::Enemy* enemyOn(const BoardData& b, BoardCell cell) {
  for (const auto& e : b.enemies) {
    const int dc = cell.col - e.cell.col;
    const int dr = cell.row - e.cell.row;
    if (e.boss ? (dc >= 0 && dc <= 1 && dr >= 0 && dr <= 1) : (dc == 0 && dr == 0)) return &e;
  }
  return nullptr;
}

// What the planners must find in a cell, worked out from the board's data alone.
struct Expected {
  std::optional<std::string> tag;  // none: a hole
  float top = 0;                   // height of the surface the ray meets
  std::string object;              // the object met, when it matters
};

// Works from the top down, as the ray does: figures and pickups stand on the terrain and are met
// first, so they are checked before it. An empty result means a hole, and an empty object name
// means that the name is not compared.
Expected expectedAt(const BoardData& b, BoardCell cell) {
  // Rows and columns count from 1, so 0 and the cell after the last one lie outside the grid and
  // read as holes.
  if (!b.contains(cell)) return {};
  if (b.hero.cell == cell) return {"Player", BoardBuilder::FIGURE_SIZE.y, "Hero"};
  // All four cells of a boss give the same name and the boss's own height.
  if (const auto* e = enemyOn(b, cell))
    return {"Enemy", e->boss ? BoardBuilder::BOSS_SIZE.y : BoardBuilder::FIGURE_SIZE.y,
            std::string("Enemy ") + e->symbol};
  for (const auto& w : b.weapons)
    if (w.cell == cell) return {"Weapon", BoardBuilder::PICKUP_SIZE.y, std::string("Weapon ") + w.symbol};
  for (const auto& l : b.levers)
    if (l.cell == cell) return {"Lever", BoardBuilder::PICKUP_SIZE.y, std::string("Lever ") + l.symbol};
  switch (b.terrainAt(cell)) {
    case BoardData::Terrain::Hole:
      return {};
    case BoardData::Terrain::Wall:
      return {"Wall", BoardBuilder::WALL_HEIGHT, ""};
    case BoardData::Terrain::SinkingBlock:
      for (const auto& s : b.blocks)
        if (s.cell == cell) return {"Wall", BoardBuilder::WALL_HEIGHT, std::string("Block ") + s.symbol};
      // Reached when no block entry names this cell; it is still as high as a wall, but there is
      // no object name to expect.
      return {"Wall", BoardBuilder::WALL_HEIGHT, ""};
    case BoardData::Terrain::Ground:
      break;
  }
  // A closed trapdoor is floor at height 0 like plain ground, so only its name tells the two
  // apart.
  for (const auto& t : b.trapdoors)
    if (t.cell == cell) return {"Untagged", 0, std::string("Trapdoor ") + t.symbol};
  return {"Untagged", 0, ""};
}

TEST(BoardBuild, DownRaysMeetWhatEachCellHolds) {
  for (const std::string& name : testsupport::fixtureBoards()) {
    SCOPED_TRACE(name);
    LiveBoard board(name);
    // One ring of cells beyond the grid too: the board's edge reads as a hole.
    for (int row = 0; row <= board.data.height + 1; ++row) {
      for (int col = 0; col <= board.data.width + 1; ++col) {
        const BoardCell cell{col, row};
        SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
        const Expected want = expectedAt(board.data, cell);
        const auto hit = board.probeDown(cell);
        // Stops the test here on a mismatch, because the lines below read both optionals.
        ASSERT_EQ(hit.has_value(), want.tag.has_value());
        if (!hit) continue;
        GameObject& met = hit->collider->gameObject();
        EXPECT_EQ(met.tag(), *want.tag);
        EXPECT_NEAR(hit->point.y, want.top, 1e-4f);
        if (!want.object.empty()) {
          EXPECT_EQ(met.name(), want.object);
        }
      }
    }
  }
}

// The normal probe ends 9.9 below the cell centre and would miss something deeper. This ray runs
// from 50 above to 150 below, so a collider anywhere in that column is found.
TEST(BoardBuild, NothingWithAColliderLiesBelowAHole) {
  for (const std::string& name : testsupport::fixtureBoards()) {
    LiveBoard board(name);
    for (int row = 1; row <= board.data.height; ++row)
      for (int col = 1; col <= board.data.width; ++col)
        if (!expectedAt(board.data, {col, row}).tag) {
          // From high above to far below: water and decorations carry no collider.
          auto hit = board.world.physics().raycast(board.data.cellCenter({col, row}) + Vec3(0, 50, 0),
                                                   Vec3::down(), 200);
          EXPECT_FALSE(hit) << name << " " << col << "," << row;
        }
  }
}

// Compares the built colliders with what BoardChecks::wallBetween reads from the data, for each
// ground cell and each of the four directions. Where there is an edge, both probes must hit it;
// where there is none, the enemy's short probe must not meet a wall unless the next cell is a
// block.
TEST(BoardBuild, SideRaysFindWallEdgesAtTheHeightsThePlannersProbe) {
  static constexpr BoardData::Direction kDirs[] = {BoardData::Direction::Up, BoardData::Direction::Right,
                                                   BoardData::Direction::Down, BoardData::Direction::Left};
  for (const std::string& name : testsupport::fixtureBoards()) {
    SCOPED_TRACE(name);
    LiveBoard board(name);
    // Counts each edge as seen from a cell. Without the count, a wallBetween that answered no
    // everywhere could pass on a board that does have edges.
    int edgesFound = 0;
    for (int row = 1; row <= board.data.height; ++row) {
      for (int col = 1; col <= board.data.width; ++col) {
        const BoardCell cell{col, row};
        const BoardData::Terrain t = board.data.terrainAt(cell);
        // Walls, sinking blocks and holes are skipped as starting points; they still count as
        // neighbours below.
        if (t != BoardData::Terrain::Ground) continue;
        for (BoardData::Direction d : kDirs) {
          const Vec3 dir = BoardData::vectorOf(d);
          const Vec3 centre = board.data.cellCenter(cell);
          // The hero probes 0.6 above its feet for 5 units; an enemy at y 0.5 for 3.
          const auto heroRay = board.world.physics().raycast(centre + Vec3(0, 0.6f, 0), dir, 5);
          const auto enemyRay = board.world.physics().raycast(centre + Vec3(0, 0.5f, 0), dir, 3);
          if (BoardChecks::wallBetween(board.data, cell, d)) {
            ++edgesFound;
            for (const auto& hit : {heroRay, enemyRay}) {
              ASSERT_TRUE(hit) << col << "," << row;
              EXPECT_EQ(hit->collider->gameObject().tag(), Constant::TAG_WALL);
              // An edge is centred on the border between two cells, and the ray stops at its near
              // face. Were a cell 3 wide and an edge 0.2 thick, the distance would be 1.5 - 0.1 =
              // 1.4.
              EXPECT_NEAR(hit->distance, StageMap::CELL_SIZE / 2 - BoardBuilder::WALL_EDGE_THICKNESS / 2,
                          1e-3f);
            }
          } else {
            // Without an edge the enemy's short probe reaches at most a wall block filling the next cell.
            const BoardCell next{col + static_cast<int>(dir.x), row + static_cast<int>(dir.z)};
            // True for a wall or a sinking block in the next cell. The contains test comes first,
            // so terrainAt is not asked about a cell outside the grid.
            const bool blockNext = board.data.contains(next) &&
                                   board.data.terrainAt(next) != BoardData::Terrain::Ground &&
                                   board.data.terrainAt(next) != BoardData::Terrain::Hole;
            // The probe may still meet a figure or a pickup here, so a hit is allowed as long as
            // it is not a wall.
            if (!blockNext && enemyRay) {
              EXPECT_NE(enemyRay->collider->gameObject().tag(), Constant::TAG_WALL);
            }
            if (blockNext) {
              ASSERT_TRUE(enemyRay);
              EXPECT_EQ(enemyRay->collider->gameObject().tag(), Constant::TAG_WALL);
            }
          }
        }
      }
    }
    // Each edge between two cells is seen from both sides, a border edge from one.
    EXPECT_GE(edgesFound, static_cast<int>(board.data.wallEdges.size()));
  }
}

// Checks the names, paths and components of the copied tree, which other code uses to find its
// pieces. Renaming a container such as "Ground", "Enemies" or "Hint", or moving a piece out of it,
// breaks the lookups made here.
TEST(BoardBuild, TreeFollowsTheLevelContract) {
  for (const std::string& name : testsupport::fixtureBoards()) {
    SCOPED_TRACE(name);
    LiveBoard board(name);
    GameObject& root = *board.root;
    EXPECT_EQ(root.name(), name);
    const StageMap* map = root.getComponent<StageMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->duration, board.data.duration);
    EXPECT_EQ(map->message, board.data.message);
    EXPECT_EQ(map->backgroundColor, board.data.backgroundColor);
    // The copy's ground container is the copy's own "Ground", not the template's.
    ASSERT_TRUE(map->groundBlockContainer);
    EXPECT_EQ(map->groundBlockContainer.get(), root.transform().find("Ground"));

    const auto heroes = board.tagged(Constant::TAG_HERO);
    // Asserted before heroes[0] is read, and it also rules out a second hero.
    ASSERT_EQ(heroes.size(), 1u);
    GameObject& hero = *heroes[0];
    EXPECT_TRUE(
        engine::nearlyEqual(hero.transform().position(), board.data.cellCenter(board.data.hero.cell)));
    EXPECT_TRUE(engine::nearlyEqual(hero.transform().forward(), BoardData::vectorOf(board.data.hero.facing)));
    engine::Transform* arrow = hero.transform().find("positioningArrow");
    ASSERT_NE(arrow, nullptr);
    // The arrow has to exist from the start, but inactive.
    EXPECT_FALSE(arrow->gameObject().activeSelf());

    // Each data entry must give exactly one tagged object, so a collider child that carried its
    // parent's tag as well would make the count too high.
    EXPECT_EQ(board.tagged(Constant::TAG_ENEMY).size(), board.data.enemies.size());
    EXPECT_EQ(board.tagged(Constant::TAG_WEAPON).size(), board.data.weapons.size());
    EXPECT_EQ(board.tagged(Constant::TAG_LEVER).size(), board.data.levers.size());
    for (std::string_view tag : {Constant::TAG_HERO, Constant::TAG_ENEMY, Constant::TAG_WEAPON,
                                 Constant::TAG_LEVER, Constant::TAG_WALL})
      for (GameObject* go : board.tagged(tag))
        EXPECT_NE(go->getComponent<engine::BoxCollider>(), nullptr) << go->name();

    // Enemies are found by path and symbol. A boss stands at bossPoint instead of the centre of
    // its cell, because that cell is only one corner of the four it covers.
    for (const auto& e : board.data.enemies) {
      engine::Transform* t = root.transform().find(std::string("Enemies/Enemy ") + e.symbol);
      ASSERT_NE(t, nullptr);
      EXPECT_TRUE(engine::nearlyEqual(t->forward(), BoardData::vectorOf(e.facing)));
      EXPECT_TRUE(engine::nearlyEqual(t->position(),
                                      e.boss ? board.data.bossPoint(e.cell) : board.data.cellCenter(e.cell)));
    }
    engine::Transform* hint = root.transform().find("Hint");
    ASSERT_NE(hint, nullptr);
    // Children are read by index below, so a wrong count has to stop the test first. Step names
    // count from 1: the child at index 0 is "Step 1".
    ASSERT_EQ(hint->childCount(), static_cast<int>(board.data.hintSteps.size()));
    for (std::size_t i = 0; i < board.data.hintSteps.size(); ++i) {
      const auto& step = board.data.hintSteps[i];
      engine::Transform* s = hint->child(static_cast<int>(i));
      EXPECT_EQ(s->gameObject().name(), "Step " + std::to_string(i + 1));
      ASSERT_EQ(s->childCount(), static_cast<int>(step.markers.size()));
      for (std::size_t m = 0; m < step.markers.size(); ++m)
        EXPECT_TRUE(engine::nearlyEqual(
            s->child(static_cast<int>(m))->position(),
            board.data.cellCenter(step.markers[m]) + Vec3(0, BoardBuilder::MARKER_HEIGHT, 0)));
    }
  }
}

// Probes the boss's own cell, the one in the next column, the one in the next row and the one in
// both. All four must meet "Enemy X"; two columns over, the block has ended.
TEST(BoardBuild, BossCoversTheFourCellsAroundItsCorner) {
  LiveBoard board("boss");
  const auto& boss = board.data.enemies[0];
  for (BoardCell cell :
       {boss.cell, BoardCell{boss.cell.col + 1, boss.cell.row}, BoardCell{boss.cell.col, boss.cell.row + 1},
        BoardCell{boss.cell.col + 1, boss.cell.row + 1}}) {
    auto hit = board.probeDown(cell);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Enemy X");
  }
  // The cell beside the block is plain ground.
  auto beside = board.probeDown({boss.cell.col + 2, boss.cell.row});
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->collider->gameObject().tag(), Constant::UNTAGGED);
}

TEST(BoardBuild, OpenTrapdoorReadsAsAHole) {
  LiveBoard board("levers");
  // In this fixture the second trapdoor has the symbol U and lies under weapon W, which hides it
  // from a downward ray.
  const BoardCell underWeapon = board.data.trapdoors[1].cell;
  GameObject* plane = board.root->transform().find("Trapdoors/Trapdoor U")
                          ? &board.root->transform().find("Trapdoors/Trapdoor U")->gameObject()
                          : nullptr;
  ASSERT_NE(plane, nullptr);
  // Take the weapon away, then the trapdoor itself is the floor.
  board.root->transform().find("Weapons/Weapon W")->gameObject().setActive(false);
  auto before = board.probeDown(underWeapon);
  ASSERT_TRUE(before);
  // The object itself is compared, since the trapdoor's tag is the same as that of plain ground.
  EXPECT_EQ(&before->collider->gameObject(), plane);
  EXPECT_NEAR(before->point.y, 0, 1e-4f);
  // Switching the object off takes its collider out of the ray's way at once, with no frame in
  // between, and nothing else may lie below.
  plane->setActive(false);
  EXPECT_FALSE(board.probeDown(underWeapon));
  // Its broken look is a sibling and stays active.
  engine::Transform* broken = board.root->transform().find("Trapdoors/Trapdoor U broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->gameObject().activeInHierarchy());
  // A collider on the broken look would stop the ray, and the open trapdoor would no longer read
  // as a hole.
  EXPECT_EQ(broken->gameObject().getComponent<engine::BoxCollider>(), nullptr);
}

TEST(BoardBuild, SunkBlockIsFloorAtTheWalkableSurface) {
  LiveBoard board("levers");
  const BoardCell cell = board.data.blocks[0].cell;
  GameObject& block = board.root->transform().find("Blocks/Block B")->gameObject();
  EXPECT_EQ(board.probeDown(cell)->collider->gameObject().tag(), Constant::TAG_WALL);
  // The block's top starts at WALL_HEIGHT, and lowering it by 5 has to bring that top level with
  // the ground at 0.
  block.transform().setPosition(block.transform().position() + Vec3(0, -5, 0));
  auto sunk = board.probeDown(cell);
  ASSERT_TRUE(sunk);
  // The ray still meets the same block, so what now makes it floor is the height of the hit.
  EXPECT_EQ(&sunk->collider->gameObject(), &block);
  EXPECT_NEAR(sunk->point.y, 0, 1e-4f);
}

// Stand-ins for the game components that later code attaches through the hooks.
class TestTarget : public engine::Component {
  ENGINE_COMPONENT(TestTarget)
};
// Marks an enemy as handled by its hook, so that the hint hook can see that enemies came earlier.
class TestEnemy : public engine::Component {
  ENGINE_COMPONENT(TestEnemy)
};
// Holds a reference from one piece to another, which makes it the case for checking that
// references survive the copying of a board.
class TestLever : public engine::Component {
  ENGINE_COMPONENT(TestLever)
 public:
  engine::Handle<TestTarget> target;

 protected:
  // Called when the tree is copied: it swaps the handle for the matching component in the copy.
  // Without it, a copied lever would still point at the template's target.
  void remapReferences(const engine::ReferenceMap& map) override { map.remap(target); }
};

// Sets a hook for each kind and checks three things: the order of the calls, the pieces and
// components a hook can reach through the tree, and the references after a copy. The order matters
// because later hooks use components that earlier ones added.
TEST(BoardHooks, RunKindByKindWithTheirPiecesAndEarlierComponents) {
  const BoardData data = parseFixture("levers");
  std::vector<std::pair<BoardPieceKind, std::string>> calls;
  BoardHooks hooks;
  auto record = [&calls](const BoardPiece& p) { calls.emplace_back(p.kind, p.object.name()); };
  // Every kind first gets the plain recorder. The kinds set again below replace it, so those hooks
  // call record themselves to stay in the list.
  for (std::size_t k = 0; k < kBoardPieceKindCount; ++k) hooks.set(static_cast<BoardPieceKind>(k), record);
  hooks.set(BoardPieceKind::Enemy, [&](const BoardPiece& p) {
    record(p);
    EXPECT_EQ(p.object.name(), std::string("Enemy ") + p.enemy().symbol);
    p.object.addComponent<TestEnemy>();
  });
  // Shared by trapdoors and sinking blocks, the two kinds that get a TestTarget here for levers to
  // point at.
  auto target = [&](const BoardPiece& p) {
    record(p);
    p.object.addComponent<TestTarget>();
  };
  hooks.set(BoardPieceKind::Trapdoor, [&](const BoardPiece& p) {
    target(p);
    GameObject* broken = p.tree.brokenPlaneOf(p.trapdoor().symbol);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->transform().parent(), p.object.transform().parent());
    // The destroyToo symbol names what stands on the trapdoor, and in this fixture that is an
    // enemy or a weapon.
    GameObject* load = p.tree.objectOf(p.trapdoor().destroyToo);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->compareTag(Constant::TAG_ENEMY) || load->compareTag(Constant::TAG_WEAPON));
  });
  hooks.set(BoardPieceKind::SinkingBlock, target);
  hooks.set(BoardPieceKind::Lever, [&](const BoardPiece& p) {
    record(p);
    // A lever names its target by symbol, and the tree turns the symbol into the object. The
    // target's component is there only because its hook has already run.
    GameObject* t = p.tree.objectOf(p.lever().target);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->getComponent<TestTarget>(), nullptr) << "targets are completed before levers";
    p.object.addComponent<TestLever>().target.reset(t->getComponent<TestTarget>());
  });
  hooks.set(BoardPieceKind::HintStep, [&](const BoardPiece& p) {
    record(p);
    // A hint step can wait for an enemy to be killed or for a cell to be reached. The first is
    // looked up by symbol; the second must find a marker of this same step, a direct child of the
    // step's object.
    for (const auto& after : p.hintStep().after) {
      if (after.type == BoardData::HintAfter::Type::KillEnemy) {
        GameObject* enemy = p.tree.objectOf(after.enemy);
        ASSERT_NE(enemy, nullptr);
        EXPECT_NE(enemy->getComponent<TestEnemy>(), nullptr);
      } else {
        GameObject* marker = p.tree.markerAt(p.board, p.step, after.cell);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->transform().parent(), &p.object.transform());
      }
    }
  });
  // The hooks run inside this call, so the list of calls is complete once it returns.
  BuiltBoard built = BoardBuilder::build(data, hooks);

  std::map<BoardPieceKind, int> counts;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    ++counts[calls[i].first];
    if (i > 0) {
      // Compares kinds by their enum values: they may repeat from one call to the next but not go
      // back. Reordering the enum therefore changes the order this test asks for.
      EXPECT_LE(calls[i - 1].first, calls[i].first) << "hooks run kind by kind";
    }
  }
  std::size_t markers = 0;
  for (const auto& s : data.hintSteps) markers += s.markers.size();
  // These counts describe the "levers" fixture and have to change along with it. The markers are
  // summed from the data instead.
  EXPECT_EQ(counts[BoardPieceKind::Hero], 1);
  EXPECT_EQ(counts[BoardPieceKind::Enemy], 2);
  EXPECT_EQ(counts[BoardPieceKind::Weapon], 1);
  EXPECT_EQ(counts[BoardPieceKind::Trapdoor], 2);
  EXPECT_EQ(counts[BoardPieceKind::SinkingBlock], 1);
  EXPECT_EQ(counts[BoardPieceKind::Lever], 4);
  EXPECT_EQ(counts[BoardPieceKind::Water], 1);
  // No hook call was recorded for this kind, so the map creates the entry on reading and gives 0.
  EXPECT_EQ(counts[BoardPieceKind::Pulse], 0);
  EXPECT_EQ(counts[BoardPieceKind::HintMarker], static_cast<int>(markers));
  EXPECT_EQ(counts[BoardPieceKind::HintStep], 6);
  EXPECT_EQ(counts[BoardPieceKind::Hint], 1);
  EXPECT_EQ(calls.front(), (std::pair<BoardPieceKind, std::string>{BoardPieceKind::Hero, "Hero"}));
  EXPECT_EQ(calls.back(), (std::pair<BoardPieceKind, std::string>{BoardPieceKind::Hint, "Hint"}));

  // References made by hooks point into each copy of the board, not into the template.
  engine::World world;
  GameObject& copy = world.instantiate(*built.root);
  GameObject& lever = copy.transform().find("Levers/Lever L")->gameObject();
  GameObject& block = copy.transform().find("Blocks/Block B")->gameObject();
  // Both sides come from the copy. A handle that was not remapped would still hold the template's
  // component and differ.
  EXPECT_EQ(lever.getComponent<TestLever>()->target.get(), block.getComponent<TestTarget>());
}

// Without hooks the builder still makes the full tree with its colliders, and the lookups by
// symbol still work.
TEST(BoardHooks, KindsWithoutAHookKeepOnlyTheEngineComponents) {
  BuiltBoard built = BoardBuilder::build(parseFixture("walls"), BoardHooks{});
  GameObject* hero = built.tree.objectOf('H');
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->components().size(), 2u);  // the transform and the collider
  EXPECT_NE(hero->getComponent<engine::BoxCollider>(), nullptr);
  EXPECT_EQ(built.tree.positioningArrow()->transform().parent(), &hero->transform());
  EXPECT_EQ(built.tree.hint()->name(), "Hint");
  // A step or marker that the board does not have gives null, so callers have to check the result.
  EXPECT_EQ(built.tree.step(9), nullptr);
  EXPECT_EQ(built.tree.marker(0, 9), nullptr);
}

}  // namespace
