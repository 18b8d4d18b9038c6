// The chapter progress bar: its layout for a chapter, the fill after a stage and its callback, the
// pulse of the new stage's node, and the scroll table that keeps the new stage in view.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "StageUiSupport.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/CanvasGlobal.h"
#include "stage_ui/ChapterProgressBar.h"
#include "stage_ui/IngameUI.h"
#include "support/LogCapture.h"

namespace {

struct ScrollCase {
  std::int32_t total, anchor, stage;
  std::optional<std::int32_t> target;
};

TEST(ChapterProgressBarTest, TheRowScrollsOnlyWhenTheNewNodeWouldLeaveTheFirstFourPlaces) {
  const std::vector<ScrollCase> cases = {
      // Five stages never scroll: (5 - 1) - 0 = 4 is not five nodes ahead.
      {5, 0, 2, std::nullopt},
      {5, 0, 5, std::nullopt},
      // Ten stages: stages 2 to 4 stay, the fifth scrolls it to the second place ...
      {10, 0, 2, std::nullopt},
      {10, 0, 4, std::nullopt},
      {10, 0, 5, 3},
      // ... then 6 and 7 fit, and 8 shows the last five nodes.
      {10, 3, 6, std::nullopt},
      {10, 3, 7, std::nullopt},
      {10, 3, 8, 5},
      {10, 5, 9, std::nullopt},
      {10, 5, 10, std::nullopt},
      // Eight stages: the fifth already shows the last five.
      {8, 0, 5, 3},
      {8, 3, 8, std::nullopt},
  };
  for (const ScrollCase& c : cases)
    EXPECT_EQ(ChapterProgressBar::scrollTarget(c.total, c.anchor, c.stage), c.target)
        << c.total << " stages, anchor " << c.anchor << ", stage " << c.stage;
}

class ProgressBarTest : public ::testing::Test {
 protected:
  ProgressBarTest() {
    stageuitest::freshWallets();
    CanvasGlobal::create(world);
    ui = &IngameUI::create(world);
    bar = ui->chapterProgressBar.get();
  }
  float containerX() const { return bar->container->anchoredPosition().x; }

  testsupport::LogCapture quiet;
  engine::World world;
  IngameUI* ui = nullptr;
  ChapterProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, AFiveStageChapterLaysFiveNodesNinetyApart) {
  ASSERT_NE(bar, nullptr);
  ui->init(103);  // chapter 1 has five stages
  EXPECT_EQ(bar->totalStages, 5);
  EXPECT_EQ(bar->nodeIndexAtAnchorPoint, 0);
  EXPECT_FLOAT_EQ(bar->barBg->size().x, 360);
  EXPECT_FLOAT_EQ(bar->barFill->size().x, 180);
  ASSERT_EQ(bar->listNode.size(), 5u);
  EXPECT_EQ(bar->listNode.front().get(), bar->anchorNode.get());
  EXPECT_EQ(bar->listNode.back().get(), bar->bossNode.get());
  for (std::size_t k = 0; k < bar->listNode.size(); ++k) {
    EXPECT_FLOAT_EQ(bar->listNode[k]->anchoredPosition().x, 90.0f * static_cast<float>(k)) << k;
    EXPECT_TRUE(bar->listNode[k]->gameObject().activeSelf()) << k;
  }
  EXPECT_FLOAT_EQ(containerX(), 0);
}

TEST_F(ProgressBarTest, LayingOutAgainReplacesTheMiddleNodes) {
  ui->init(501);  // eight stages
  ui->init(101);  // five
  ASSERT_EQ(bar->listNode.size(), 5u);
  world.stepFrames(1);
  int nodes = 0;
  for (int i = 0; i < bar->container->childCount(); ++i)
    nodes += bar->container->child(i)->gameObject().activeSelf() &&
             bar->container->child(i)->gameObject().name().rfind("node", 0) == 0;
  EXPECT_EQ(nodes, 4) << "stage 1 and three middle nodes, plus the boss node";
}

TEST_F(ProgressBarTest, AFillPulsesTheNodeCallsBackAfterASecondFillsThenScrolls) {
  ui->init(701);  // the ten-stage chapter
  for (std::int32_t stage = 2; stage <= 4; ++stage) {
    ui->fillProgressBar(700 + stage, nullptr);
    world.stepSeconds(3.2f);
    EXPECT_FLOAT_EQ(containerX(), 0) << "stage " << stage;
  }
  int called = 0;
  ui->fillProgressBar(705, [&] { ++called; });
  engine::RectTransform& node = *bar->listNode[4];
  world.stepSeconds(0.3f);
  EXPECT_NEAR(node.localScale().x, ChapterProgressBar::PULSE_SCALE, 0.05f);
  world.stepSeconds(0.32f);
  EXPECT_NEAR(node.localScale().x, 1.0f, 0.05f);
  EXPECT_EQ(called, 0);
  world.stepSeconds(0.4f);  // 1.02 s
  EXPECT_EQ(called, 1) << "the callback comes as the fill begins";
  EXPECT_LT(bar->barFill->size().x, 360);
  world.stepSeconds(0.5f);  // 1.52 s
  EXPECT_FLOAT_EQ(bar->barFill->size().x, 360);
  EXPECT_FLOAT_EQ(containerX(), 0) << "the scroll waits a second after the fill";
  world.stepSeconds(1.5f);  // 3.02 s
  EXPECT_FLOAT_EQ(containerX(), -270);
  EXPECT_EQ(bar->nodeIndexAtAnchorPoint, 3);

  ui->fillProgressBar(706, nullptr);
  ui->fillProgressBar(707, nullptr);
  world.stepSeconds(3.2f);
  EXPECT_FLOAT_EQ(containerX(), -270);
  ui->fillProgressBar(708, nullptr);
  world.stepSeconds(3.2f);
  EXPECT_FLOAT_EQ(containerX(), -450) << "the last five nodes";
  EXPECT_EQ(called, 1);
}

TEST_F(ProgressBarTest, TheCallbackIsDroppedWhenTheDisplayGoesFirst) {
  ui->init(101);
  int called = 0;
  ui->fillProgressBar(102, [&] { ++called; });
  engine::destroy(ui->gameObject());
  world.stepSeconds(1.5f);
  EXPECT_EQ(called, 0);
}

}  // namespace
