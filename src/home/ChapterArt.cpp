/*
 * Draws chapter pictures out of plain UI panels, using the chapter's first board as the subject.
 * firstBoard loads and parses that board, drawBoard lays it out as a miniature inside a given box,
 * and buildPreview and buildIcon wrap the result in a full-screen tappable picture or a small
 * card. Both builders return a detached tree that the caller owns. When no board can be had,
 * drawBoard gets a null pointer and draws a plate with a question mark, so a picture is still
 * produced.
 */
#include "home/ChapterArt.h"

#include <algorithm>
#include <string>

#include "board/BoardParser.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "home/ChapterPreviewFullscreen.h"
#include "home/HomeLook.h"
#include "shell/assets/ResourceLoader.h"
#include "stage/board/BoardLoader.h"

namespace {

using engine::Color;
using engine::Vec2;
constexpr Vec2 kMiddle{0.5f, 0.5f};

// `centre` is an offset from the middle of the parent, not from a corner. The shapes ignore
// raycasts, so a tap on the drawing is left to whatever lies behind it, such as the preview's hit
// image.
engine::Panel& shape(engine::Transform& parent, const char* name, Vec2 centre, Vec2 size, Color fill,
                     float radius, Color top = Color::clear()) {
  engine::PanelStyle style;
  style.fill = fill;
  style.fillTop = top;
  style.topShare = 0.45f;
  style.radius = radius;
  engine::Panel& p = engine::WidgetKit::panel(parent, name, style, {kMiddle, centre, size});
  p.raycastTarget = false;
  return p;
}

Color darker(Color c, float by) { return engine::lerp(c, Color::black(), by); }
Color lighter(Color c, float by) { return engine::lerp(c, Color::white(), by); }

}  // namespace

std::optional<BoardData> ChapterArt::firstBoard(std::int32_t chapter) {
  engine::World* world = engine::World::currentOrNull();
  if (!world) return std::nullopt;
  // The level number is the chapter times 100 plus the level, so chapter 3 reads level 301. No
  // current world, an unreadable file and a failed parse all end in the same empty result.
  const std::string path =
      ResourceLoader::pathLevelMap(chapter * 100 + 1) + std::string(BoardLoader::EXTENSION);
  const std::optional<std::string> text = world->resources().readText(path);
  if (!text) return std::nullopt;
  BoardParseResult parsed = BoardParser::parse(*text, path);
  if (!parsed) return std::nullopt;
  return *parsed.board;
}

void ChapterArt::drawBoard(engine::Transform& parent, const BoardData* board, Vec2 centre, Vec2 size) {
  const Color wood = Color::hex(0x6b4a2f);
  // This also keeps a zero width or height away from the divisions below.
  if (!board || board->width <= 0 || board->height <= 0) {
    shape(parent, "plateShadow", centre + Vec2{0, -24}, size * 0.86f, Color(0, 0, 0, 0.3f), 60);
    engine::Panel& plate =
        shape(parent, "plate", centre, size * 0.86f, Color::hex(0x2c2d44), 60, Color::hex(0x3d3f5e));
    engine::TextStyle mark = engine::UiSkin::caption(std::min(size.x, size.y) * 0.42f);
    mark.color = Color::hex(0xb9bcd8);
    engine::WidgetKit::label(plate.transform(), "mystery", "?", mark, {kMiddle, {0, 10}, size * 0.8f});
    return;
  }
  // The smaller ratio makes the whole board fit with square cells: a 6 x 9 board in a 720 x 720
  // box gets min(120, 80) = 80, and so an area of 480 x 720.
  const float cell =
      std::min(size.x / static_cast<float>(board->width), size.y / static_cast<float>(board->height));
  const Vec2 area{cell * static_cast<float>(board->width), cell * static_cast<float>(board->height)};
  // The rim is added outside the area, so the plate can exceed `size`: with 80-unit cells it is
  // 17.6 a side, making that 720 height 755.2.
  const float rim = cell * 0.22f;
  shape(parent, "plateShadow", centre + Vec2{0, -cell * 0.3f}, area + Vec2{rim * 2, rim * 2},
        Color(0, 0, 0, 0.32f), cell * 0.4f);
  engine::Panel& plate =
      shape(parent, "plate", centre, area + Vec2{rim * 2, rim * 2}, darker(wood, 0.15f), cell * 0.4f, wood);
  engine::Transform& p = plate.transform();
  const Color ground = board->groundColor.value_or(Color::hex(0x8cc265));
  const Color groundAlt = board->groundColorAlt.value_or(darker(ground, 0.08f));
  const Color wall = board->wallColor.value_or(Color::hex(0x6b5b4b));
  // The cell at column c, row r (both from 1, row 1 at the bottom).
  const auto at = [&](int c, int r) {
    // The half cell leads to the cell's centre, and subtracting half the area moves the origin to
    // the plate's middle. With 80-unit cells in a 480-wide area, column 1 lies at -200 and column
    // 6 at 200.
    return Vec2{(static_cast<float>(c) - 0.5f) * cell - area.x * 0.5f,
                (static_cast<float>(r) - 0.5f) * cell - area.y * 0.5f};
  };
  for (int r = 1; r <= board->height; ++r)
    for (int c = 1; c <= board->width; ++c) {
      // Terrain is stored row by row from the bottom: on a board 6 wide, column 1 of row 2 is
      // index 6. A cell beyond the end of the list is drawn as a hole.
      const std::size_t i = static_cast<std::size_t>((r - 1) * board->width + (c - 1));
      const BoardData::Terrain t = i < board->terrain.size() ? board->terrain[i] : BoardData::Terrain::Hole;
      const Vec2 pos = at(c, r);
      switch (t) {
        case BoardData::Terrain::Hole:
          shape(p, "hole", pos, {cell * 0.94f, cell * 0.94f}, Color::hex(0x1a2238), cell * 0.12f);
          break;
        case BoardData::Terrain::Ground:
          // Neighbouring cells differ by one in r + c, so the two ground colours alternate like a
          // chessboard.
          shape(p, "ground", pos, {cell * 0.96f, cell * 0.96f}, (r + c) % 2 ? ground : groundAlt, cell * 0.1f,
                lighter((r + c) % 2 ? ground : groundAlt, 0.08f));
          break;
        case BoardData::Terrain::Wall:
        case BoardData::Terrain::SinkingBlock:
          // The dark base reaches 0.54 of a cell below the centre and the lighter top only 0.39,
          // which leaves a strip of 0.15 showing as the block's front side.
          shape(p, "wall", pos + Vec2{0, -cell * 0.06f}, {cell * 0.96f, cell * 0.96f}, darker(wall, 0.3f),
                cell * 0.12f);
          shape(p, "wallTop", pos + Vec2{0, cell * 0.04f}, {cell * 0.9f, cell * 0.86f}, wall, cell * 0.12f,
                lighter(wall, 0.12f));
          break;
      }
    }
  const float token = cell * 0.62f;
  for (const BoardData::Weapon& w : board->weapons)
    shape(p, "weapon", at(w.cell.col, w.cell.row), {token * 0.8f, token * 0.8f}, Color::hex(0xf2c443),
          token * 0.2f, Color::hex(0xffe28a));
  for (const BoardData::Enemy& e : board->enemies) {
    // A boss's cell is the lower-left one of its 2 x 2 block, so half a cell each way puts the
    // disc on the shared corner: for column 2, row 3, between columns 2 and 3 and rows 3 and 4.
    const Vec2 pos =
        e.boss ? at(e.cell.col, e.cell.row) + Vec2{cell * 0.5f, cell * 0.5f} : at(e.cell.col, e.cell.row);
    const float side = e.boss ? token * 1.8f : token;
    shape(p, "enemyShadow", pos + Vec2{0, -side * 0.12f}, {side, side}, Color(0, 0, 0, 0.3f), 999);
    shape(p, "enemy", pos, {side, side}, Color::hex(0xd8453b), 999, Color::hex(0xf07a5f));
  }
  // The hero comes after the enemies, so that its disc is not covered by theirs. The blue disc is
  // 0.78 of the white one, leaving a ring of 0.11 of the token all round.
  const Vec2 hero = at(board->hero.cell.col, board->hero.cell.row);
  shape(p, "heroShadow", hero + Vec2{0, -token * 0.12f}, {token, token}, Color(0, 0, 0, 0.3f), 999);
  shape(p, "heroRing", hero, {token, token}, Color::white(), 999);
  shape(p, "hero", hero, {token * 0.78f, token * 0.78f}, Color::hex(0x2f7de1), 999, Color::hex(0x63a8ff));
}

std::unique_ptr<engine::GameObject> ChapterArt::buildPreview(std::int32_t chapter) {
  auto root = engine::GameObject::createDetachedWith<engine::RectTransform>("ChapterPreview" +
                                                                            std::to_string(chapter));
  root->setLayer(engine::Layer::UI);
  engine::UiFactory::rectOf(*root).stretchToParent();
  engine::Transform& t = root->transform();
  const Color sky = HomeLook::chapterSky(chapter);
  // The layers are created from back to front: sky, rear hill, front hill, then the board.
  HomeLook::backdrop(t, lighter(sky, 0.2f), darker(sky, 0.45f));
  // Far hills along the horizon, under the board.
  shape(t, "hillBack", {-260, -520}, {1100, 700}, darker(sky, 0.25f), 999);
  shape(t, "hillFront", {320, -640}, {1200, 700}, darker(sky, 0.38f), 999);
  const std::optional<BoardData> board = firstBoard(chapter);
  drawBoard(t, board ? &*board : nullptr, {0, 10}, {720, 720});
  auto& button = root->addComponent<engine::Button>();
  // A scale of 1 keeps the full-screen picture from shrinking when pressed, which would bare its
  // edges.
  button.pressScale = 1.0f;
  // The whole picture takes the tap.
  auto& hit = root->addComponent<engine::UiImage>();
  // The image is invisible and serves as the button's hit area, since the shapes drawn above take
  // no raycasts.
  hit.color = Color::clear();
  button.targetGraphic.reset(&hit);
  root->addComponent<ChapterPreviewFullscreen>().button.reset(&button);
  return root;
}

// Unlike the preview, the icon has no button of its own, and its card lets raycasts through; tap
// handling is up to whoever places it.
std::unique_ptr<engine::GameObject> ChapterArt::buildIcon(std::int32_t chapter) {
  auto root =
      engine::GameObject::createDetachedWith<engine::RectTransform>("ChapterIcon" + std::to_string(chapter));
  root->setLayer(engine::Layer::UI);
  engine::UiFactory::rectOf(*root).place(kMiddle, {0, 0}, ICON_SIZE);
  engine::Transform& t = root->transform();
  const Color sky = HomeLook::chapterSky(chapter);
  engine::PanelStyle card = engine::UiSkin::card();
  card.fill = darker(sky, 0.3f);
  card.fillTop = lighter(sky, 0.1f);
  engine::Panel& back = engine::WidgetKit::panel(t, "card", card, {kMiddle, {0, 0}, ICON_SIZE});
  back.raycastTarget = false;
  const std::optional<BoardData> board = firstBoard(chapter);
  // The board hangs from the card, so its offsets count from the card's middle. The 0.78 leaves
  // room for the rim that drawBoard adds: on a square icon, a 6 x 6 board's plate takes about 0.84
  // of the width.
  drawBoard(back.transform(), board ? &*board : nullptr, {0, 0}, ICON_SIZE * 0.78f);
  return root;
}
