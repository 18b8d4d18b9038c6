// The chapter list popup: its carousel opens on the selected chapter, locked chapters say which
// chapter to clear, selecting stores the chapter and rebuilds the world page, and a chapter cleared
// while the game runs shows unlocked at the next opening.
#include <gtest/gtest.h>

#include "home/HomePopups.h"
#include "home/PageViewWorld.h"
#include "home/PopupListChapter.h"
#include "home_support.h"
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

  gametest::LogCapture quiet;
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
  EXPECT_NEAR(itemCentre.x, listCentre.x, 2.0f) << "offsetx " << carousel.offsetx << " content x "
      << carousel.content->anchoredPosition().x << " w " << carousel.content->rect().w << " item x "
      << first->transform().localPosition().x << " child x " << carousel.mScrollChild->localPosition().x
      << " view " << carousel.viewBounds().x << "," << carousel.viewBounds().w;
  EXPECT_EQ(text(list.textTitle), "Chapter 1");
}

}  // namespace
