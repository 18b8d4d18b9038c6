// The chapter list popup: its carousel opens on the selected chapter, locked chapters say which
// chapter to clear, selecting stores the chapter and rebuilds the world page, and a chapter cleared
// while the game runs shows unlocked at the next opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HomeSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "home/HomePopups.h"
#include "home/PageViewWorld.h"
#include "home/PopupListChapter.h"
#include "progress/GameProgress.h"

namespace {

using stageuitest::isOpen;
using stageuitest::tap;

// Every test builds its own world over a fresh folder and enters the home scene before its body
// runs. Nothing stored by one test is on disk for the next, so a list that opens on chapter 1
// shows the state of a first start.
class ChapterListTest : public ::testing::Test {
 protected:
  ChapterListTest() {
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
  }
  PopupListChapter& open() {
    PopupListChapter* popup = HomePopups::showPopupListChapter();
    // EXPECT is used because the function returns a reference, and gtest's ASSERT macros need a
    // function returning void. The 0.6 s that follow are run before the popup is handed out, so
    // tests read it after its opening frames.
    EXPECT_NE(popup, nullptr);
    home.world->stepSeconds(0.6f);
    return *popup;
  }
  // An empty handle reads as an empty string, so a label that is gone fails the comparison instead
  // of ending the program.
  static std::string text(const engine::Handle<engine::Label>& label) { return label ? label->text : ""; }

  // Declared before the world, so it is built first and destroyed last and covers the world's
  // start and end as well.
  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

TEST_F(ChapterListTest, OpensOnTheSelectedChapterCentred) {
  PopupListChapter& list = open();
  ScrollIntListChapterCtrl& carousel = *list.scrollRect;
  EXPECT_EQ(carousel.itemCount, 7);
  // Indexes count from 0 and chapters from 1. With seven items there are six gaps, so index i
  // rests at i / 6 and the first item at 0.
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
  // The pair is exclusive: the negative item marks the chapter already in use, and then the select
  // button is hidden.
  EXPECT_TRUE(list.nodeSelect->itemNegative->activeSelf()) << "chapter 1 is the one selected";
  EXPECT_FALSE(list.buttonSelect->gameObject().activeSelf());
  // With false as the second argument the move takes effect at once, as the checks below run
  // without stepping a frame.
  list.scrollRect->GotoInt(1, false);
  EXPECT_EQ(text(list.textTitle), "Chapter 2");
  EXPECT_TRUE(list.nodeUnlock->itemNegative->activeSelf());
  EXPECT_EQ(text(list.textLocked), "Clear chapter 1 to unlock");
  EXPECT_TRUE(list.scrollRect->getItem(1)->iconLock->activeSelf());
  EXPECT_FALSE(list.scrollRect->getItem(0)->iconLock->activeSelf());
}

TEST_F(ChapterListTest, SelectingAChapterStoresItRebuildsTheWorldPageAndCloses) {
  // Set before the popup opens, because the items take their locked state at the opening. The
  // value is far enough for index 2, chapter 3, to offer its select button.
  GameProgress::bestCSIndex = 401;
  PopupListChapter& list = open();
  list.scrollRect->GotoInt(2, false);
  // Asserted because a tap on a hidden button would select nothing, and every later check would
  // fail for a misleading reason.
  ASSERT_TRUE(list.buttonSelect->gameObject().activeInHierarchy());
  stageuitest::tap(*home.world, list.buttonSelect);
  home.world->stepSeconds(1);
  EXPECT_EQ(GameProgress::selectedChapter, 3);
  // Read straight from the preferences with 0 as the default, so a key that was never written
  // cannot pass for chapter 3.
  EXPECT_EQ(engine::Prefs::GetInt("selected_chapter", 0), 3) << "stored at once";
  EXPECT_EQ(text(PageViewWorld::instance->textChapter), "Chapter 3");
  EXPECT_FALSE(isOpen(PopupListChapter::CLASS_NAME));
}

TEST_F(ChapterListTest, AChapterClearedSinceTheLastOpeningShowsUnlocked) {
  PopupListChapter& list = open();
  EXPECT_TRUE(list.scrollRect->getItem(1)->locked);
  list.Close();
  home.world->stepSeconds(1);
  // Progress changes while the popup is closed. Since the same object opens again, the items must
  // be refreshed at each opening and not just when they are built.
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
  // Item 1 stands beside the centred one, so the tap reaches the item itself and has to bring it
  // to the centre.
  stageuitest::tap(*home.world, carousel.getItem(1)->gameObject());
  home.world->stepSeconds(1);
  EXPECT_EQ(carousel.mCurrentIndex, 1);
  EXPECT_EQ(list.selectingChapter, 2);
  EXPECT_NEAR(carousel.horizontalNormalizedPosition(), 1.0f / 6.0f, 1e-3f);
  stageuitest::pressKey(*home.world, engine::Key::Right);
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 3);
  // Two presses with no wait between them: the first starts the glide from chapter 3 to 2, the
  // second falls into that glide and has no effect. If both counted, the list would end on chapter
  // 1.
  stageuitest::pressKey(*home.world, engine::Key::Left);
  stageuitest::pressKey(*home.world, engine::Key::Left);
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 2) << "a key during the glide waits for it";
}

TEST_F(ChapterListTest, TheMouseWheelMovesTheListOneChapterPerNotch) {
  PopupListChapter& list = open();
  const engine::Vec2 over = stageuitest::screenCentre(list.scrollRect->gameObject());
  // The pointer is put over the list first, so that the wheel turn has the list as its target.
  home.world->input().injectPointerMove(over);
  home.world->input().injectWheel({0, -1});
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 2) << "a turn towards the user shows the next chapter";
  home.world->input().injectWheel({0, 1});
  home.world->stepSeconds(1);
  EXPECT_EQ(list.selectingChapter, 1);
  // One more notch back from chapter 1 must stay there and neither wrap round to the last chapter
  // nor leave the range.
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
  // Six moves of 60 pixels to the left, one per frame, give 360 pixels in a tenth of a second. The
  // release therefore comes at speed, and the list runs on towards higher indexes.
  for (int i = 1; i <= 6; ++i) {
    home.world->input().injectPointerMove(from - engine::Vec2{60.0f * static_cast<float>(i), 0});
    home.world->stepFrames(1);
  }
  home.world->input().injectPointerUp(from - engine::Vec2{360, 0});
  home.world->stepFrames(1);
  home.world->stepSeconds(3);
  // Where the fling ends is not fixed, so the checks use the index it reached: index 2, for
  // example, must rest at 2 / 6 = 0.333 with chapter 3 selected.
  const int index = carousel.mCurrentIndex;
  EXPECT_GT(index, 0) << "the fling moved the list on";
  EXPECT_NEAR(carousel.horizontalNormalizedPosition(), static_cast<float>(index) / 6.0f, 1e-3f)
      << "it rests on an item";
  // The bounce is an offset of this child on top of the scroll position, so it is checked apart
  // from the position and must return to 0.
  EXPECT_NEAR(carousel.mScrollChild->localPosition().x, 0.0f, 0.01f) << "the bounce has settled";
  EXPECT_EQ(list.selectingChapter, index + 1);
  EXPECT_NEAR(list.groupTitle->localScale().x, 1.0f, 1e-3f) << "the title is back";
}

// A caption is shown when its item's caption is active and not faded out.
bool captionShown(const ILvListChapter& item) {
  // An active caption with a fade of 0 is invisible and counts as hidden.
  return item.textContent && item.textContent->gameObject().activeInHierarchy() && item.textContent->fade > 0;
}

// An upright rectangle. The comparisons are strict, so areas that just share an edge do not meet:
// a right edge at 10 and a left edge at 10 give 10 < 10, which is false.
struct ScreenArea {
  float left, bottom, right, top;
  bool meets(const ScreenArea& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

ScreenArea areaOf(const engine::Transform& t) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
  // A transform without a rectangle yields an empty area at the origin.
  if (!rect) return {0, 0, 0, 0};
  // Corners 0 and 2 are opposite each other. Taking the smaller and larger of both coordinates
  // gives the right order even if the rectangle is mirrored.
  const auto c = rect->worldCorners();
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
          std::max(c[0].y, c[2].y)};
}

TEST_F(ChapterListTest, AtRestOnlyTheCentredCardShowsItsCaption) {
  PopupListChapter& list = open();
  ScrollIntListChapterCtrl& carousel = *list.scrollRect;
  // Both ends, a neighbour of the first and the middle of the seven items, so the rule is checked
  // with cards on one side and on both.
  for (const int centre : {0, 1, 3, 6}) {
    SCOPED_TRACE("centred on " + std::to_string(centre));
    carousel.GotoInt(centre, false);
    home.world->stepFrames(2);
    for (int i = 0; i < carousel.itemCount; ++i) {
      const ILvListChapter* item = carousel.getItem(i);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(captionShown(*item), i == centre) << "item " << i;
    }
    EXPECT_NEAR(carousel.getItem(centre)->textContent->fade, 1.0f, 1e-4f) << "the centred caption in full";
  }
}

// While the list slides, every caption that shows lies inside the list's window and clear of every
// card drawn over it, so none reads cut off.
TEST_F(ChapterListTest, NoCaptionShowsCutOffWhileTheListSlides) {
  PopupListChapter& list = open();
  ScrollIntListChapterCtrl& carousel = *list.scrollRect;
  const ScreenArea window = areaOf(carousel.transform());
  // 121 positions from 0 to 1. Neighbouring items lie 1 / 6 apart, which is 20 steps, so the
  // states between two items are covered too: step 30 is 0.25, halfway between items 1 and 2.
  for (int step = 0; step <= 120; ++step) {
    const float p = static_cast<float>(step) / 120.0f;
    SCOPED_TRACE("at " + std::to_string(p));
    carousel.setHorizontalNormalizedPosition(p);
    // The position is set directly, so sizes and captions are brought in line with it by hand
    // before the frame runs.
    carousel.UpdateSize();
    home.world->stepFrames(1);
    for (int i = 0; i < carousel.itemCount; ++i) {
      const ILvListChapter& item = *carousel.getItem(i);
      if (!captionShown(item)) continue;
      const ScreenArea caption = areaOf(item.textContent->transform());
      // Half a pixel of slack absorbs rounding in the layout.
      EXPECT_GE(caption.left, window.left - 0.5f) << "item " << i;
      EXPECT_LE(caption.right, window.right + 0.5f) << "item " << i;
      // The cards drawn after this one (later siblings) lie over it.
      const int own = item.transform().siblingIndex();
      for (int j = 0; j < carousel.itemCount; ++j) {
        const ILvListChapter& other = *carousel.getItem(j);
        // Earlier siblings are drawn beneath this card and cannot hide its caption, so they are
        // left out.
        if (j == i || other.transform().siblingIndex() < own) continue;
        EXPECT_FALSE(caption.meets(areaOf(*other.iconContainer)))
            << "item " << i << "'s caption under item " << j << "'s card";
      }
    }
  }
}

TEST(ChapterListCaption, ShowsOnlyNearTheCentre) {
  struct Case {
    float scale;
    float low, high;  // the share expected, within
  };
  // The cases are placed relative to the scale range, so they hold if the constants change:
  // nothing shows up to halfway, 0.8 of the way is partly faded, and scales beyond the largest
  // stay at 1.
  constexpr float lo = ScrollIntListChapterCtrl::MIN_SCALE, hi = ScrollIntListChapterCtrl::MAX_SCALE;
  for (const Case& c : std::vector<Case>{{lo, 0, 0},
                                         {lo + (hi - lo) * 0.5f, 0, 0},
                                         {lo + (hi - lo) * 0.8f, 0.2f, 0.8f},
                                         {hi, 1, 1},
                                         {hi + 0.5f, 1, 1},
                                         {0.5f, 0, 0}}) {
    const float share = ILvListChapter::captionShare(c.scale);
    EXPECT_GE(share, c.low - 1e-5f) << c.scale;
    EXPECT_LE(share, c.high + 1e-5f) << c.scale;
  }
}

}  // namespace
