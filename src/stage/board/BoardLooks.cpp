#include "stage/board/BoardLooks.h"

#include <algorithm>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "stage/StageMap.h"
#include "stage/board/BoardBuilder.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::Vec3;

// Blocks are drawn a little smaller than their cell so the grid reads at a glance.
constexpr float kGap = 0.12f;
// How thick a thin wall is drawn, in world units.
constexpr float kThinWallLook = 1.5f;

Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

GameObject& look(GameObject& parent, Vec3 centre, Vec3 size, const MaterialPtr& material,
                 engine::PrimitiveType shape = engine::PrimitiveType::RoundedBox) {
  GameObject& go = parent.createChild("Look");
  go.transform().setLocalPosition(centre);
  go.transform().setLocalScale(size);
  go.addComponent<engine::MeshRenderer>(shape, material);
  return go;
}

bool isEven(const std::string& name) {
  // "Ground c,r": the checker follows the cell's parity.
  auto space = name.find(' ');
  auto comma = name.find(',');
  if (space == std::string::npos || comma == std::string::npos) return true;
  int c = std::stoi(name.substr(space + 1, comma - space - 1));
  int r = std::stoi(name.substr(comma + 1));
  return (c + r) % 2 == 0;
}

}  // namespace

void BoardLooks::dress(GameObject& root, const BoardData& board, const BoardTree& tree) {
  (void)tree;
  const float cell = StageMap::CELL_SIZE;
  const float depth = BoardBuilder::GROUND_DEPTH;
  // Walls are drawn lower than their colliders so the cells behind them stay in view.
  const float height = BoardBuilder::WALL_HEIGHT * 0.62f;
  const Color groundA = board.groundColor.value_or(DEFAULT_GROUND);
  const Color groundB =
      board.groundColorAlt.value_or(board.groundColor ? shade(groundA, 0.9f) : DEFAULT_GROUND_ALT);
  const Color wall = board.wallColor.value_or(DEFAULT_WALL);
  // Shared materials: every block of a kind batches into one draw.
  const MaterialPtr groundMatA = engine::makeMaterial(groundA);
  const MaterialPtr groundMatB = engine::makeMaterial(groundB);
  const MaterialPtr soil = engine::makeMaterial(shade(groundA, 0.55f));
  const MaterialPtr wallMat = engine::makeMaterial(wall);
  const MaterialPtr wallTop = engine::makeMaterial(shade(wall, 1.15f));
  const MaterialPtr blockMat = engine::makeMaterial(Color::hex(0xc9a66b));
  const MaterialPtr wood = engine::makeMaterial(Color::hex(0xa0673a));
  const MaterialPtr woodDark = engine::makeMaterial(Color::hex(0x6b4023));
  // Deep water, darker than any sky, with light ripples, so a hole plainly shows water.
  const MaterialPtr waterMat = engine::makeMaterial(Color::hex(0x1d5f8c));
  const MaterialPtr rippleMat = engine::makeMaterial(Color::hex(0x7fd3f2), engine::Shading::Unlit);

  const Vec3 slab{cell - kGap, 0.6f, cell - kGap};
  auto ground = [&](GameObject& go, const MaterialPtr& top) {
    look(go, {0, -0.3f, 0}, slab, top);
    // The soil under the slab fills its whole cell, so the gaps between slabs read as dark grid
    // lines instead of letting the water below show through.
    look(go, {0, -0.6f - (depth - 0.6f) / 2, 0}, {cell, depth - 0.6f, cell}, soil,
         engine::PrimitiveType::Box);
  };

  auto section = [&](const char* name) -> GameObject* {
    engine::Transform* t = root.transform().find(name);
    return t ? &t->gameObject() : nullptr;
  };
  if (GameObject* g = section("Ground"))
    for (int i = 0; i < g->transform().childCount(); ++i) {
      GameObject& block = g->transform().child(i)->gameObject();
      ground(block, isEven(block.name()) ? groundMatA : groundMatB);
    }
  if (GameObject* w = section("Walls"))
    for (int i = 0; i < w->transform().childCount(); ++i) {
      GameObject& piece = w->transform().child(i)->gameObject();
      if (piece.name().starts_with("Wall edge")) {
        const bool vertical = piece.name().find("right of") != std::string::npos;
        // Drawn much thicker than its collider and as tall as a wall block, with the block's light
        // top, so that even on a small screen it reads as a wall and not as a seam.
        const float t = std::max(BoardBuilder::WALL_EDGE_THICKNESS, kThinWallLook);
        look(piece, {0, height * 0.45f, 0}, {vertical ? t : cell, height * 0.9f, vertical ? cell : t},
             wallMat);
        look(piece, {0, height * 0.92f, 0},
             {vertical ? t * 0.7f : cell - 0.4f, 0.3f, vertical ? cell - 0.4f : t * 0.7f}, wallTop);
      } else {
        ground(piece, groundMatA);
        look(piece, {0, height * 0.45f, 0}, {cell - 0.5f, height * 0.9f, cell - 0.5f}, wallMat);
        look(piece, {0, height * 0.92f, 0}, {cell - 0.9f, 0.3f, cell - 0.9f}, wallTop);
      }
    }
  if (GameObject* b = section("Blocks"))
    for (int i = 0; i < b->transform().childCount(); ++i) {
      GameObject& block = b->transform().child(i)->gameObject();
      look(block, {0, height / 2 - 0.05f, 0}, {cell - 0.6f, height - 0.1f, cell - 0.6f}, blockMat);
      look(block, {0, height + 0.02f, 0}, {1.6f, 0.2f, 1.6f}, woodDark, engine::PrimitiveType::Cylinder);
    }
  if (GameObject* t = section("Trapdoors"))
    for (int i = 0; i < t->transform().childCount(); ++i) {
      GameObject& piece = t->transform().child(i)->gameObject();
      if (piece.name().ends_with(" broken")) {
        // Two planks hanging from the rim of the open hole.
        auto& a = look(piece, {-cell * 0.32f, -1.4f, 0}, {0.5f, 2.6f, cell - 0.6f}, woodDark,
                       engine::PrimitiveType::Box);
        a.transform().setLocalEulerAngles({0, 0, 20});
        auto& c = look(piece, {cell * 0.32f, -1.4f, 0}, {0.5f, 2.6f, cell - 0.6f}, woodDark,
                       engine::PrimitiveType::Box);
        c.transform().setLocalEulerAngles({0, 0, -20});
      } else {
        look(piece, {0, -0.3f, 0}, slab, wood);
        for (int k = -1; k <= 1; ++k)
          look(piece, {k * 1.5f, 0.02f, 0}, {0.12f, 0.05f, cell - 0.6f}, woodDark,
               engine::PrimitiveType::Box);
      }
    }
  if (GameObject* d = section("Decorations"))
    if (engine::Transform* w = d->transform().find("Water")) {
      // Wide enough to fill the view around the board.
      const float wide = (board.width + 16) * cell;
      const float deep = (board.height + 40) * cell;
      look(w->gameObject(), {0, 0, 0}, {wide, 0.2f, deep}, waterMat, engine::PrimitiveType::Box);
      // One ripple under every cell of the board and a little around it, each a little shifted, so
      // every hole shows some.
      const int across = board.width + 4, along = board.height + 4;
      for (int i = 0; i < across; ++i)
        for (int j = 0; j < along; ++j) {
          const unsigned h = static_cast<unsigned>(i * 73856093) ^ static_cast<unsigned>(j * 19349663);
          const float dx = (static_cast<float>(h % 7) / 6.0f - 0.5f) * cell * 0.5f;
          const float dz = (static_cast<float>((h / 7) % 5) / 4.0f - 0.5f) * cell * 0.5f;
          const Vec3 at{(static_cast<float>(i) - (across - 1) * 0.5f) * cell + dx, 0.12f,
                        (static_cast<float>(j) - (along - 1) * 0.5f) * cell + dz};
          look(w->gameObject(), at, {cell * 0.42f, 0.04f, 0.22f}, rippleMat, engine::PrimitiveType::Box);
        }
    }
}
