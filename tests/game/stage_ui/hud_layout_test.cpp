// Where the display's passing overlays lie over every board of the campaign, at the small and the
// design screen: the chapter banner never covers the board, its pieces' star rows, the stage's
// message or the swipe tutorial's words; the tutorial swipes beside the hero's path; and the hint's
// weapon pointer never covers the message or another button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "StageUiSupport.h"
#include "board/BoardParser.h"
#include "enemies/EnemyBoss.h"
#include "engine/core/Camera.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/WorldText.h"
#include "hints/HintController.h"
#include "stage/Hero.h"
#include "stage/ObjectStarCounter.h"
#include "stage/StageMap.h"
#include "stage/StaredObject.h"
#include "stage/board/BoardBuilder.h"
#include "stage_ui/ChapterIntro.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/SwipeTutorial.h"
#include "support/LogCapture.h"
#include "support/StageRig.h"
#include "support/TestPaths.h"

namespace {

using stagetest::StageRig;

// A rectangle on the screen, in pixels from the bottom left.
struct Box {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  void add(engine::Vec2 p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  bool meets(const Box& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

// The screen rectangle of an interface object.
Box screenBox(const engine::GameObject& object) {
  Box box;
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
  if (!rect) return box;
  for (const engine::Vec3& c : rect->worldCorners()) box.add({c.x, c.y});
  return box;
}

// The board as the camera shows it: its outer box from the bottom of the ground to the top of the
// walls, and every star row above a piece (a row is about a cell wide and half a cell tall).
Box boardBox(const engine::Camera& camera, const StageMap& map, engine::Vec2 size) {
  Box box;
  const engine::Vec3 at = map.transform().position();
  const auto add = [&](engine::Vec3 p) {
    const engine::Vec3 s = camera.worldToScreenPoint(p);
    box.add({s.x, s.y});
  };
  for (float x : {-size.x / 2, size.x / 2})
    for (float z : {-size.y / 2, size.y / 2})
      for (float y : {-BoardBuilder::GROUND_DEPTH, BoardBuilder::WALL_HEIGHT})
        add(at + engine::Vec3{x, y, z});
  const float half = StageMap::CELL_SIZE * 0.5f;
  for (const StaredObject* piece : map.gameObject().getComponentsInChildren<StaredObject>()) {
    if (!piece->starCounter) continue;
    const engine::Vec3 row = piece->starCounter->transform().position();
    for (float dx : {-half, half})
      for (float dy : {-half * 0.5f, half * 0.5f}) add(row + engine::Vec3{dx, dy, 0});
  }
  return box;
}

std::vector<std::int32_t> campaignStages() {
  std::vector<std::int32_t> out;
  for (const auto& entry : std::filesystem::directory_iterator(testsupport::assetDir() + "/Levels"))
    if (entry.path().extension() == ".board") out.push_back(std::stoi(entry.path().stem().string()));
  std::sort(out.begin(), out.end());
  return out;
}

class HudLayout : public ::testing::TestWithParam<engine::Vec2> {
 protected:
  // A rig on the screen of the test's size, playing campaign stage `index` with the banner shown.
  std::unique_ptr<StageRig> open(std::int32_t index, std::int32_t heroStars = 3) {
    auto rig = std::make_unique<StageRig>();
    rig->world.setScreenSize(GetParam());
    rig->withInterface();
    rig->addBoard(index, testsupport::readFile(testsupport::assetDir() + "/Levels/" + std::to_string(index) +
                                               ".board"));
    rig->play(index, heroStars, {WeaponType::Sword, WeaponType::Bow});
    rig->world.stepSeconds(0.5f);
    return rig;
  }
  static const engine::Camera& camera(const StageRig& rig) {
    return *rig.container->getComponentInChildren<engine::Camera>();
  }
  static engine::Vec2 boardSize(const StageRig& rig, std::int32_t index) {
    const BoardData& board = rig.boards.at(index);
    return {board.width * StageMap::CELL_SIZE, board.height * StageMap::CELL_SIZE};
  }

  testsupport::LogCapture quiet;
};

TEST_P(HudLayout, TheChapterBannerLeavesEveryBoardAndTheMessageInView) {
  for (const std::int32_t index : campaignStages()) {
    SCOPED_TRACE("stage " + std::to_string(index));
    const auto rig = open(index);
    const ChapterIntro* banner = CanvasGlobal::instance->gameObject().getComponentInChildren<ChapterIntro>();
    ASSERT_NE(banner, nullptr);
    ASSERT_GT(banner->group->alpha, 0.99f) << "the banner is shown at this moment";
    const Box shown = screenBox(banner->gameObject());
    const StageMap* map = GameManager::instance->stageMap();
    ASSERT_NE(map, nullptr);
    const Box board = boardBox(camera(*rig), *map, boardSize(*rig, index));
    EXPECT_FALSE(shown.meets(board)) << "banner " << shown << " covers the board " << board;
    const engine::GameObject& plate = *IngameUI::instance->messagePlate;
    if (plate.activeInHierarchy()) {
      EXPECT_FALSE(shown.meets(screenBox(plate))) << "banner " << shown << " covers the message";
    }
    // Nor does the message lie over the board.
    EXPECT_FALSE(screenBox(plate).meets(board)) << "the message covers the board " << board;
  }
}

// What a star row draws on the screen: its stars with their rims, and the count of its compact form,
// at the size the row is drawn (its scale included).
Box starRowBox(const engine::Camera& camera, const ObjectStarCounter& row) {
  Box box;
  const auto add = [&](engine::Vec3 centre, float halfWidth, float halfHeight) {
    for (float dx : {-halfWidth, halfWidth})
      for (float dy : {-halfHeight, halfHeight}) {
        const engine::Vec3 p = camera.worldToScreenPoint(centre + engine::Vec3{dx, dy, 0});
        box.add({p.x, p.y});
      }
  };
  for (const engine::BillboardRenderer* look :
       row.gameObject().getComponentsInChildren<engine::BillboardRenderer>()) {
    const engine::Vec3 scale = look->transform().lossyScale();
    add(look->transform().position(), look->size.x * scale.x * 0.5f, look->size.y * scale.y * 0.5f);
  }
  for (const engine::WorldText* text : row.gameObject().getComponentsInChildren<engine::WorldText>()) {
    const float scale = text->transform().lossyScale().x;
    // The count is set from the left of its box; a glyph is about 0.62 of the size wide.
    const auto glyphs = std::count_if(text->text.begin(), text->text.end(),
                                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    const float width = std::min(text->box.w, static_cast<float>(glyphs) * 0.62f * text->style.size) * scale;
    const engine::Vec3 at =
        text->transform().position() + engine::Vec3{text->box.x * scale + width * 0.5f, 0, 0};
    add(at, width * 0.5f, text->style.size * scale * 0.5f);
  }
  return box;
}

// Every piece on the board that shows a row, the hero included.
std::vector<StaredObject*> piecesWithRows() {
  std::vector<StaredObject*> pieces =
      GameManager::instance->stageMap()->gameObject().getComponentsInChildren<StaredObject>();
  if (std::find(pieces.begin(), pieces.end(), Hero::instance) == pieces.end())
    pieces.push_back(Hero::instance);
  std::erase_if(pieces, [](const StaredObject* piece) {
    return !piece->starCounter || !piece->starCounter->gameObject().activeInHierarchy() ||
           piece->starCounter->visibleStars() <= 0;
  });
  return pieces;
}

// Where a piece stands on the screen: a small box where it meets the ground, about a cell wide (a
// boss stands on the corner of its four cells and is wider).
Box feetOf(const engine::Camera& camera, const StaredObject& piece) {
  const float cell = StageMap::CELL_SIZE;
  const float half = dynamic_cast<const EnemyBoss*>(&piece) ? cell * 0.6f : cell * 0.3f;
  const engine::Vec3 at = piece.transform().position();
  Box box;
  for (float dx : {-half, half})
    for (float dy : {0.0f, 0.25f}) {
      const engine::Vec3 p = camera.worldToScreenPoint(at + engine::Vec3{dx, dy, 0});
      box.add({p.x, p.y});
    }
  return box;
}

// Every star row on every board stays clear of every other, with the hero's row in its widest form
// (three stars) and in its compact form.
TEST_P(HudLayout, NoStarRowOverlapsAnother) {
  for (const std::int32_t index : campaignStages()) {
    for (const std::int32_t stars : {3, 9}) {
      SCOPED_TRACE("stage " + std::to_string(index) + ", hero with " + std::to_string(stars) + " stars");
      const auto rig = open(index, stars);
      std::vector<std::pair<std::string, Box>> rows;
      for (const StaredObject* piece : piecesWithRows())
        rows.emplace_back(piece->gameObject().name(), starRowBox(camera(*rig), *piece->starCounter));
      for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
          EXPECT_FALSE(rows[i].second.meets(rows[j].second))
              << rows[i].first << " " << rows[i].second << " and " << rows[j].first << " " << rows[j].second;
    }
  }
}

// The camera looks down at a slant, so a row set too high is drawn over the cell behind its piece.
// No row may cover the feet of another piece: it stays over its own.
TEST_P(HudLayout, NoStarRowCoversThePieceBehindIt) {
  for (const std::int32_t index : campaignStages()) {
    for (const std::int32_t stars : {3, 9}) {
      SCOPED_TRACE("stage " + std::to_string(index) + ", hero with " + std::to_string(stars) + " stars");
      const auto rig = open(index, stars);
      const std::vector<StaredObject*> pieces = piecesWithRows();
      for (const StaredObject* owner : pieces) {
        const Box row = starRowBox(camera(*rig), *owner->starCounter);
        for (const StaredObject* other : pieces) {
          if (other == owner) continue;
          const Box feet = feetOf(camera(*rig), *other);
          EXPECT_FALSE(row.meets(feet)) << owner->gameObject().name() << "'s row " << row << " covers "
                                        << other->gameObject().name() << " at " << feet;
        }
      }
    }
  }
}

// Two rows side by side (on one line of the screen) keep a gap of at least a fifth of a cell, so a
// row of three stars beside "★×5" never reads as one longer row.
TEST_P(HudLayout, RowsSideBySideKeepAGapBetweenThem) {
  for (const std::int32_t index : campaignStages()) {
    for (const std::int32_t stars : {3, 9}) {
      SCOPED_TRACE("stage " + std::to_string(index) + ", hero with " + std::to_string(stars) + " stars");
      const auto rig = open(index, stars);
      const engine::Camera& view = camera(*rig);
      struct Row {
        std::string name;
        Box box;
        float cellWidth;  // a cell's width on the screen at the row's depth
      };
      std::vector<Row> rows;
      for (const StaredObject* piece : piecesWithRows()) {
        const engine::Vec3 at = piece->starCounter->transform().position();
        const float cellWidth = view.worldToScreenPoint(at + engine::Vec3{StageMap::CELL_SIZE, 0, 0}).x -
                                view.worldToScreenPoint(at).x;
        rows.push_back({piece->gameObject().name(), starRowBox(view, *piece->starCounter), cellWidth});
      }
      for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
          const Box& a = rows[i].box;
          const Box& b = rows[j].box;
          if (a.top <= b.bottom || b.top <= a.bottom) continue;  // not on one line
          const float gap = std::max(b.left - a.right, a.left - b.right);
          const float need = 0.2f * std::min(rows[i].cellWidth, rows[j].cellWidth);
          EXPECT_GE(gap, need) << rows[i].name << " " << a << " and " << rows[j].name << " " << b;
        }
    }
  }
}

TEST_P(HudLayout, TheChapterBannerLeavesTheSwipeTutorialsWordsInView) {
  const auto rig = open(101);    // a fresh store: the tutorial has not been shown yet
  rig->world.stepSeconds(1.1f);  // the tutorial comes after a second, while the banner is still up
  const ChapterIntro* banner = CanvasGlobal::instance->gameObject().getComponentInChildren<ChapterIntro>();
  const SwipeTutorial* tutorial =
      CanvasGlobal::instance->gameObject().getComponentInChildren<SwipeTutorial>();
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(tutorial, nullptr);
  const engine::Transform* words = tutorial->transform().find("plate");
  ASSERT_NE(words, nullptr);
  EXPECT_FALSE(screenBox(banner->gameObject()).meets(screenBox(words->gameObject())));
}

// 1-1 asks for one swipe up, from the hero's cell to the ghost's: the tutorial's finger and arrow
// swipe beside that path, never over it or over the ghost the move ends on, and its words lie off
// the board.
TEST_P(HudLayout, TheSwipeTutorialSwipesBesideTheHerosPathAndItsWordsLieOffTheBoard) {
  const auto rig = open(101);
  rig->world.stepSeconds(1.1f);
  const SwipeTutorial* tutorial =
      CanvasGlobal::instance->gameObject().getComponentInChildren<SwipeTutorial>();
  ASSERT_NE(tutorial, nullptr);
  const engine::Camera& view = camera(*rig);
  Box path;
  const float half = StageMap::CELL_SIZE * 0.5f;
  for (const engine::Vec3& end : {rig->cell(3, 2), rig->cell(3, 5)})
    for (float dx : {-half, half})
      for (float dz : {-half, half})
        for (float y : {0.0f, 6.0f}) {
          const engine::Vec3 p = view.worldToScreenPoint(end + engine::Vec3{dx, y, dz});
          path.add({p.x, p.y});
        }
  const engine::Transform* words = tutorial->transform().find("plate");
  ASSERT_NE(words, nullptr);
  const Box board = boardBox(view, *GameManager::instance->stageMap(), boardSize(*rig, 101));
  EXPECT_FALSE(screenBox(words->gameObject()).meets(board))
      << "the words " << screenBox(words->gameObject()) << " cover the board " << board;
  // Every moment of two whole swipes.
  const float cycle = SwipeTutorial::SWIPE_DURATION + SwipeTutorial::SWIPE_PAUSE;
  for (int frame = 0; frame < static_cast<int>(cycle * 2 * 60); frame += 3) {
    for (const engine::RectTransform* part : {tutorial->finger.get(), tutorial->arrow.get()}) {
      ASSERT_NE(part, nullptr);
      const Box box = screenBox(part->gameObject());
      EXPECT_FALSE(box.meets(path)) << part->gameObject().name() << " " << box << " covers the path " << path
                                    << " at frame " << frame;
    }
    rig->world.stepFrames(3);
  }
}

TEST_P(HudLayout, TheHintsWeaponPointerCoversNeitherTheMessageNorAButton) {
  const auto rig = open(104);
  IngameUI& hud = *IngameUI::instance;
  engine::GameObject& pointer = *hud.hintWeaponPointer;
  pointer.setActive(true);  // as while a hint step waits for the other weapon
  engine::Transform* bob = pointer.transform().find("bob");
  ASSERT_NE(bob, nullptr);
  std::vector<const engine::GameObject*> others = {hud.messagePlate.get(), &hud.buttonHint->gameObject(),
                                                   &hud.buttonReset->gameObject()};
  // At rest and at the far end of its bob toward the button.
  for (const float bobbed : {0.0f, IngameUI::POINTER_BOB}) {
    bob->setLocalPosition({bobbed, 0, 0});
    rig->world.stepFrames(1);
    for (const char* part : {"bubble", "bubble/arrow"}) {
      const engine::Transform* piece = bob->find(part);
      ASSERT_NE(piece, nullptr) << part;
      const Box box = screenBox(piece->gameObject());
      SCOPED_TRACE(std::string(part) + " bobbed " + std::to_string(bobbed));
      for (const engine::GameObject* other : others)
        EXPECT_FALSE(box.meets(screenBox(*other))) << part << " " << box << " covers " << other->name();
      const engine::Transform* ring = pointer.transform().find("ring");
      ASSERT_NE(ring, nullptr);
      EXPECT_FALSE(box.meets(screenBox(ring->gameObject()))) << part << " " << box << " runs into the ring";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 1920}),
                         [](const ::testing::TestParamInfo<engine::Vec2>& p) {
                           return std::to_string(static_cast<int>(p.param.x)) + "x" +
                                  std::to_string(static_cast<int>(p.param.y));
                         });

}  // namespace
