// A whole chapter played headless through the interface only: taps on the heads-up display and the
// popups, swipes on the board. Chapter 1 is made of the fixture boards, played by their hints from
// the first stage to the victory popup, which pays and doubles; the next chapter then starts from
// the victory popup, is restarted from the pause popup, and its first stage is lost on time and
// revived from the failure popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "StageUiSupport.h"
#include "board/BoardParser.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "progress/wallets/DiamondHelper.h"
#include "progress/wallets/GoldHelper.h"
#include "shell/util/NumberFormat.h"
#include "stage/GameManager.h"
#include "stage/Hero.h"
#include "stage_ui/GameScene.h"
#include "stage_ui/IngameUI.h"
#include "stage_ui/PopupFailure.h"
#include "stage_ui/PopupPause.h"
#include "stage_ui/PopupVictory.h"
#include "support/CastAssets.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace {

using stageuitest::isOpen;
using stageuitest::popup;
using stageuitest::tap;

constexpr engine::Vec2 kCentre{540, 960};

std::string labelText(const engine::Handle<engine::Label>& label) {
  return label ? label->text : std::string();
}
constexpr float kDrag = 300;

// Chapter 1 from the fixture boards (one twice: the chapter has five stages); chapter 2 starts with a
// short countdown so that it can be lost on time.
const std::vector<std::pair<std::int32_t, std::string>> kLevels = {
    {101, "walls"}, {102, "pickups"}, {103, "levers"}, {104, "boss"}, {105, "walls"}, {201, "walls"}};
constexpr int kShortDuration = 6;

class ChapterPlayTest : public ::testing::Test {
 protected:
  ChapterPlayTest() {
    root = scratch.dir();
    std::filesystem::create_directories(root / "Levels");
    testsupport::addCastTo(root);
    for (const auto& [index, name] : kLevels) {
      std::string text = testsupport::readFixture("boards/" + name + ".board");
      if (index == 201)
        text.replace(text.find("duration = 60"), 13, "duration = " + std::to_string(kShortDuration));
      std::ofstream(root / "Levels" / (std::to_string(index) + ".board")) << text;
      BoardParseResult parsed = BoardParser::parse(text, std::to_string(index) + ".board");
      EXPECT_TRUE(parsed) << parsed.error;
      if (parsed) boards.emplace(index, *parsed.board);
    }
  }
  ~ChapterPlayTest() override {
    if (world) {
      stageuitest::freshWallets();
      HeroHelper::init();
    }
    world.reset();
  }
  void start() {
    engine::WorldConfig config;
    config.assetRoot = root.string();
    world = std::make_unique<engine::World>(config);
    stageuitest::freshWallets();
    HeroHelper::init();
    GameScene::Config game;
    game.withSound = false;
    GameScene::install(*world, game);
    world->scenes().loadScene("Game");
    world->stepFrames(2);
  }
  static GameManager& gm() { return *GameManager::instance; }
  static IngameUI& hud() { return *IngameUI::instance; }
  bool stepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      world->stepFrames(1);
    }
    return done();
  }
  void swipe(BoardData::Direction d) {
    engine::Vec2 to = kCentre;
    if (d == BoardData::Direction::Up) to.y += kDrag;
    if (d == BoardData::Direction::Down) to.y -= kDrag;
    if (d == BoardData::Direction::Right) to.x += kDrag;
    if (d == BoardData::Direction::Left) to.x -= kDrag;
    world->input().injectPointerDown(kCentre);
    world->stepFrames(1);
    world->input().injectPointerMove(to);
    world->stepFrames(1);
    world->input().injectPointerUp(to);
    world->stepFrames(1);
  }
  // Plays the board now on screen by its hint, choosing each step's weapon with the weapon button.
  void playByHint() {
    const std::int32_t index = gm().chapterStageIndex();
    SCOPED_TRACE("stage " + std::to_string(index));
    const BoardData& board = boards.at(index);
    for (std::size_t i = 0; i < board.hintSteps.size(); ++i) {
      const BoardData::HintStep& step = board.hintSteps[i];
      const bool bow = step.action == BoardData::HintAction::AttackBow;
      const bool sword = step.action == BoardData::HintAction::AttackSword;
      for (std::size_t k = 0; k < gm().listWeapons().size(); ++k)
        if ((bow && gm().currentWeapon() != WeaponType::Bow) ||
            (sword && gm().currentWeapon() != WeaponType::Sword))
          tap(*world, hud().buttonWeapon);
      swipe(step.forward);
      ASSERT_TRUE(
          stepUntil([] { return Hero::instance->heroState == HeroState::Idle || !gm().isPlaying(); }, 5))
          << "step " << i + 1;
      world->stepSeconds(1.1f);
    }
    ASSERT_EQ(gm().gameState(), GameState::Completed);
  }

  testsupport::LogCapture quiet;
  testsupport::TempDir scratch{"chapter"};
  std::filesystem::path root;
  std::map<std::int32_t, BoardData> boards;
  std::unique_ptr<engine::World> world;
};

TEST_F(ChapterPlayTest, AChapterIsPlayedToItsVictoryThenTheNextIsRestartedLostOnTimeAndRevived) {
  start();
  ASSERT_NE(GameManager::instance, nullptr);
  ASSERT_TRUE(gm().isPlaying());
  EXPECT_EQ(labelText(hud().textChapter), "Chapter 1-1");

  // Chapter 1, stage by stage.
  std::int32_t paid = 0;
  for (std::int32_t index = 101; index <= 105; ++index) {
    ASSERT_EQ(gm().chapterStageIndex(), index);
    EXPECT_EQ(labelText(hud().textChapter), "Chapter 1-" + std::to_string(index % 100));
    playByHint();
    if (HasFatalFailure()) return;
    if (index < 105) {
      ASSERT_TRUE(stepUntil([&] { return gm().chapterStageIndex() == index + 1 && gm().isPlaying(); }, 8));
      paid += gm().stageGoldReward();
      EXPECT_EQ(GoldHelper::gold(), paid);
      EXPECT_FLOAT_EQ(hud().chapterProgressBar->barFill->size().x, 90.0f * static_cast<float>(index % 100))
          << "the bar has filled to the new stage";
    }
  }
  ASSERT_TRUE(stepUntil([] { return isOpen(PopupVictory::CLASS_NAME); }, 6));
  paid += gm().stageGoldReward();
  PopupVictory& victory = *popup<PopupVictory>();
  EXPECT_EQ(gm().chapterGoldReward(), paid);
  EXPECT_EQ(victory.textGoldReward->text,
            "+" + Corvel::NumberFormat::format(paid, Corvel::NumberFormat::AMOUNT));
  EXPECT_EQ(DiamondHelper::diamonds(), 10);
  world->stepSeconds(0.6f);
  tap(*world, victory.buttonX2->buttonPositive->button);
  EXPECT_EQ(DiamondHelper::diamonds(), 20);
  EXPECT_EQ(GoldHelper::gold(), 2 * paid);
  world->stepSeconds(3);

  // On to chapter 2 from the victory popup.
  // A handle to the old controller empties when the scene it belongs to is replaced.
  engine::Handle<GameManager> before(GameManager::instance);
  tap(*world, victory.buttonNextChapter);
  ASSERT_TRUE(stepUntil([&] { return !before && GameManager::instance && gm().isPlaying(); }, 4));
  EXPECT_EQ(gm().chapterStageIndex(), 201);
  EXPECT_EQ(labelText(hud().textChapter), "Chapter 2-1");
  world->stepSeconds(1);
  EXPECT_FALSE(isOpen(PopupVictory::CLASS_NAME)) << "closed at the switch";

  // Restarted from the pause popup: a new run of the same chapter.
  tap(*world, hud().buttonPause);
  ASSERT_TRUE(isOpen(PopupPause::CLASS_NAME));
  world->stepSeconds(0.6f);
  before.reset(GameManager::instance);
  tap(*world, popup<PopupPause>()->buttonRestart);
  ASSERT_TRUE(stepUntil([&] { return !before && GameManager::instance && gm().isPlaying(); }, 4));
  EXPECT_EQ(gm().chapterStageIndex(), 201);
  EXPECT_EQ(gm().chapterGoldReward(), 0);
  world->stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupPause::CLASS_NAME));

  // Lost on time, then revived with a full countdown.
  ASSERT_TRUE(stepUntil([] { return isOpen(PopupFailure::CLASS_NAME); }, kShortDuration + 2));
  EXPECT_EQ(labelText(hud().textTimeLeft), "0");
  PopupFailure& failure = *popup<PopupFailure>();
  EXPECT_EQ(failure.textChapterIndex->text, "Chapter 2-1");
  world->stepSeconds(0.6f);
  tap(*world, failure.buttonRevive);
  ASSERT_TRUE(stepUntil([] { return gm().isPlaying(); }, 1));
  EXPECT_EQ(labelText(hud().textTimeLeft), std::to_string(kShortDuration));
  world->stepSeconds(0.6f);
  EXPECT_FALSE(isOpen(PopupFailure::CLASS_NAME));
  playByHint();
}

}  // namespace
