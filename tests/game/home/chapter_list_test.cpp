// The chapter list popup: its carousel opens on the selected chapter, locked chapters say which
// chapter to clear, selecting stores the chapter and rebuilds the world page, and a chapter cleared
// while the game runs shows unlocked at the next opening.
#include <gtest/gtest.h>

#include "HomeSupport.h"
#include "engine/prefs/Prefs.h"
#include "home/HomePopups.h"
#include "home/PageViewWorld.h"
#include "home/PopupListChapter.h"
#include "progress/GameProgress.h"

namespace {

using stageuitest::isOpen;
using stageuitest::tap;

class ChapterListTest : public ::testing::Test {
 protected:
  ChapterListTest() {
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
  }
  PopupListChapter& open() {
    PopupListChapter* popup = HomePopups::showPopupListChapter();
    EXPECT_NE(popup, nullptr);
    home.world->stepSeconds(0.6f);
    return *popup;
  }
  static std::string text(const engine::Handle<engine::Label>& label) { return label ? label->text : ""; }

  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_F(ChapterListTest, OpensOnTheSelectedChapterCentred) {
  PopupListChapter& list = open();
  ScrollIntListChapterCtrl& carousel = *list.scrollRect;
  EXPECT_EQ(carousel.itemCount, 7);
  EXPECT_EQ(carousel.mCurrentIndex, 0);
  EXPECT_NEAR(carousel.horizontalNormalizedPosition(), 0.0f, 1e-3f);
  ILvListChapter* first = carousel.getItem(0);
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->transform().localScale().x, ScrollIntListChapterCtrl::MAX_SCALE, 1e-3f);
  // The centred item stands in the middle of the list's viewport.
  const engine::Vec2 itemCentre = stageuitest::screenCentre(first->gameObject());
  const engine::Vec2 listCentre = stageuitest::screenCentre(carousel.gameObject());
  EXPECT_NEAR(itemCentre.x, listCentre.x, 2.0f) << "the first item is centred";
  EXPECT_EQ(text(list.textTitle), "Chapter 1");
}

TEST_F(ChapterListTest, ALockedChapterSaysWhatToClearAndTheCurrentOneHidesSelect) {
  PopupListChapter& list = open();
  EXPECT_TRUE(list.nodeSelect->itemNegative->activeSelf()) << "chapter 1 is the one selected";
  EXPECT_FALSE(list.buttonSelect->gameObject().activeSelf());
  list.scrollRect->GotoInt(1, false);
  EXPECT_EQ(text(list.textTitle), "Chapter 2");
  EXPECT_TRUE(list.nodeUnlock->itemNegative->activeSelf());
  EXPECT_EQ(text(list.textLocked), "Clear chapter 1 to unlock");
  EXPECT_TRUE(list.scrollRect->getItem(1)->iconLock->activeSelf());
  EXPECT_FALSE(list.scrollRect->getItem(0)->iconLock->activeSelf());
}

TEST_F(ChapterListTest, SelectingAChapterStoresItRebuildsTheWorldPageAndCloses) {
  GameProgress::bestCSIndex = 401;
  PopupListChapter& list = open();
  list.scrollRect->GotoInt(2, false);
  ASSERT_TRUE(list.buttonSelect->gameObject().activeInHierarchy());
  stageuitest::tap(*home.world, list.buttonSelect);
  home.world->stepSeconds(1);
  EXPECT_EQ(GameProgress::selectedChapter, 3);
  EXPECT_EQ(engine::Prefs::GetInt("selected_chapter", 0), 3) << "stored at once";
  EXPECT_EQ(text(PageViewWorld::instance->textChapter), "Chapter 3");
  EXPECT_FALSE(isOpen(PopupListChapter::CLASS_NAME));
}

TEST_F(ChapterListTest, AChapterClearedSinceTheLastOpeningShowsUnlocked) {
  PopupListChapter& list = open();
  EXPECT_TRUE(list.scrollRect->getItem(1)->locked);
  list.Close();
  home.world->stepSeconds(1);
  GameProgress::bestCSIndex = 201;
  PopupListChapter& again = open();
  EXPECT_EQ(&again, &list) << "the same cached popup";
  EXPECT_FALSE(again.scrollRect->getItem(1)->locked);
  EXPECT_FALSE(again.scrollRect->getItem(1)->iconLock->activeSelf());
  again.scrollRect->GotoInt(1, false);
  EXPECT_TRUE(again.buttonSelect->gameObject().activeInHierarchy());
}

TEST_F(ChapterListTest, ATapOnASideItemAndTheArrowKeysCentreIt) {
  PopupListChapter& list = open();
  ScrollIntListChapterCtrl& carousel = *list.scrollRect;
  stageuitest::tap(*home.world, carousel.getItem(1)->gameObject());
  home.world->stepSeconds(1);
  EXPECT_EQ(carousel.mCurrentIndex, 1);
  EXPECT_EQ(list.selectingChapter, 2);
  EXPECT_NEAR(carousel.horizontalNormalizedPosition(), 1.0f / 6.0f, 1e-3f);
  stageuitest::pressKey(*home.world, engine::Key::Right);
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 3);
  stageuitest::pressKey(*home.world, engine::Key::Left);
  stageuitest::pressKey(*home.world, engine::Key::Left);
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 2) << "a key during the glide waits for it";
}

TEST_F(ChapterListTest, TheMouseWheelMovesTheListOneChapterPerNotch) {
  PopupListChapter& list = open();
  const engine::Vec2 over = stageuitest::screenCentre(list.scrollRect->gameObject());
  home.world->input().injectPointerMove(over);
  home.world->input().injectWheel({0, -1});
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 2) << "a turn towards the user shows the next chapter";
  home.world->input().injectWheel({0, 1});
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 1);
  home.world->input().injectWheel({0, 1});
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 1) << "the first stays first";
}

TEST_F(ChapterListTest, AFlingSnapsToTheNearestItemWithABounce) {
  PopupListChapter& list = open();
  ScrollIntListChapterCtrl& carousel = *list.scrollRect;
  const engine::Vec2 from = stageuitest::screenCentre(carousel.gameObject());
  home.world->input().injectPointerDown(from);
  home.world->stepFrames(1);
  for (int i = 1; i <= 6; ++i) {
    home.world->input().injectPointerMove(from - engine::Vec2{60.0f * static_cast<float>(i), 0});
    home.world->stepFrames(1);
  }
  home.world->input().injectPointerUp(from - engine::Vec2{360, 0});
  home.world->stepFrames(1);
  home.world->stepSeconds(3);
  const int index = carousel.mCurrentIndex;
  EXPECT_GT(index, 0) << "the fling moved the list on";
  EXPECT_NEAR(carousel.horizontalNormalizedPosition(), static_cast<float>(index) / 6.0f, 1e-3f)
      << "it rests on an item";
  EXPECT_NEAR(carousel.mScrollChild->localPosition().x, 0.0f, 0.01f) << "the bounce has settled";
  EXPECT_EQ(list.selectingChapter, index + 1);
  EXPECT_NEAR(list.groupTitle->localScale().x, 1.0f, 1e-3f) << "the title is back";
}

}  // namespace
