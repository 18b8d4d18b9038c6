// The home panel: the page chosen at the end of a drag, the tabs' places after each switch, the
// highlight under the bar, the pages' delayed hiding, the badges, and the keys of the desktop.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "HomeSupport.h"
#include "engine/core/Input.h"
#include "home/PageViewWorld.h"
#include "shell/events/PageScrollBarNotificationEvent.h"
#include "shell/popups/Dialog.h"
#include "shell/popups/DialogTemplates.h"

namespace {

using hometest::panel;

// Home is loaded directly, without the loader, and runs 40 frames so that the layout has settled
// before a test reads positions or drags.
class PagerTest : public ::testing::Test {
 protected:
  PagerTest() {
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
  }
  // The centres of the four tabs, left to right, measured from the middle of the bar.
  std::array<float, 4> tabXs() {
    std::array<float, 4> xs{};
    for (int i = 0; i < 4; ++i)
      xs[static_cast<std::size_t>(i)] =
          panel().scrollBarItems[static_cast<std::size_t>(i)]->rect->anchoredPosition().x;
    return xs;
  }
  bool pageActive(int i) { return panel().pageViews[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
  // A slow drag of `distance` canvas units along x on the pager, in steps well under the flick.
  void slowDrag(float distance) {
    // Pointer input is in screen pixels while the distance is in canvas units, so the start and
    // each step are multiplied by the scale.
    const float scale = panel().scrollView->canvasScale();
    engine::Vec2 at{540 * scale, 1100 * scale};
    home.world->input().injectPointerDown(at);
    home.world->stepFrames(1);
    // Spread over 60 frames, a drag of 600 moves 10 units a step, half of the 20 at which a flick
    // begins.
    const int steps = 60;
    for (int i = 0; i < steps; ++i) {
      at.x += distance / steps * scale;
      home.world->input().injectPointerMove(at);
      home.world->stepFrames(1);
    }
    // Stand still a moment, so the last step is no flick.
    home.world->input().injectPointerMove(at);
    // The pointer has not moved in this frame, so the speed at release is zero and only the
    // position decides.
    home.world->stepFrames(1);
    home.world->input().injectPointerUp(at);
    home.world->stepFrames(1);
  }

  testsupport::LogCapture quiet;
  hometest::HomeWorld home;
};

// Position runs from 0 to 1 over four pages, which puts them at 0, 1/3, 2/3 and 1. A negative
// speed is a drag to the left, towards the next page.
struct PageChoice {
  float position;
  float speed;  // canvas units of the last drag step
  int from;
  int chosen;
};

TEST_F(PagerTest, ADragEndsOnTheNearestPageOrFlicksOnePage) {
  // Below a speed of 20 the nearest page wins: 0.49 * 3 = 1.47 gives page 1, 0.51 * 3 = 1.53 gives
  // page 2. From 20 on, the page left counts and not the position: at 0.40 page 1 is nearest, but
  // a speed of -20 goes on to page 2. At either end a flick outward stays.
  const std::vector<PageChoice> cases = {
      {0.10f, 0, 1, 0},  {0.20f, 0, 0, 1},   {0.30f, 0, 0, 1},  {0.49f, 0, 1, 1},     {0.51f, 0, 1, 2},
      {0.74f, 0, 2, 2},  {0.76f, 0, 2, 2},   {0.90f, 0, 2, 3},  {0.50f, 19.9f, 3, 2}, {0.40f, -20, 1, 2},
      {0.30f, 20, 1, 0}, {1.00f, -40, 3, 3}, {0.00f, 40, 0, 0}, {0.60f, -25, 2, 3},
  };
  ScrollRectBase& pager = *panel().scrollView;
  for (const PageChoice& c : cases)
    EXPECT_EQ(pager.choosePage(c.position, c.speed, c.from), c.chosen)
        << "position " << c.position << " speed " << c.speed << " from page " << c.from;
}

TEST_F(PagerTest, LockedPagesAreSkippedByFlicksAndRefusedBySlowDrags) {
  ScrollRectBase& pager = *panel().scrollView;
  // Page 1 is locked. At 0.30 it would be the nearest, so a slow drag from page 0 falls back to
  // page 0, while flicks pass between 0 and 2 in both directions.
  pager.SetLocks({false, true, false, false});
  EXPECT_EQ(pager.choosePage(0.30f, 0, 0), 0) << "a slow drag onto a locked page stays";
  EXPECT_EQ(pager.choosePage(0.10f, -30, 0), 2) << "a flick walks over the locked page";
  EXPECT_EQ(pager.choosePage(0.60f, 30, 2), 0);
  EXPECT_EQ(pager.GetNextUnlock(3, false), 3) << "no unlocked page beyond the last";
  pager.SetLocks({});
}

TEST_F(PagerTest, ADragHalfAPageEitherWayChangesThePage) {
  struct Case {
    float distance;
    int page;
  };
  // Left drags show the next page; the page changes once the drag passes half a page either way.
  for (const Case& c : std::vector<Case>{{-300, 1}, {-600, 2}, {300, 1}, {600, 0}}) {
    // Each case starts at rest on page 1, or the glide of the case before would add to the drag.
    panel().goToPage(1);
    home.world->stepSeconds(1);
    slowDrag(c.distance);
    // The page is settled as soon as the pointer lifts; the pager only has to catch up, and comes
    // to rest at page / 3.
    EXPECT_EQ(panel().currentPage, c.page) << "drag " << c.distance;
    home.world->stepSeconds(1.5f);
    EXPECT_NEAR(panel().scrollView->horizontalNormalizedPosition(), static_cast<float>(c.page) / 3.0f, 2e-3f)
        << "the pager glides to its page";
  }
}

TEST_F(PagerTest, TabsStandWhereEachSwitchPutsThem) {
  struct Step {
    int page;
    std::array<float, 4> xs;
  };
  // Exact, because no switch has moved the tabs yet; after the switches half a unit is allowed.
  EXPECT_EQ(tabXs(), (std::array<float, 4>{-432, -108, 216, 432})) << "the first layout";
  // The selected tab is 432 wide and the others 216, 1080 together. With page 3 selected the last
  // tab reaches from 108 to 540, so its centre is 324, and the three before it stand at -432, -216
  // and 0. Each step starts from the layout that the one before left.
  const std::vector<Step> steps = {{3, {-432, -216, 0, 324}},
                                   {0, {-324, 0, 216, 432}},
                                   {2, {-432, -216, 108, 432}},
                                   {1, {-432, -108, 216, 432}}};
  for (const Step& s : steps) {
    panel().goToPage(s.page);
    home.world->stepSeconds(1.5f);
    const std::array<float, 4> xs = tabXs();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(xs[static_cast<std::size_t>(i)], s.xs[static_cast<std::size_t>(i)], 0.5f)
          << "tab " << i << " after the switch to page " << s.page;
      const float width = panel().scrollBarItems[static_cast<std::size_t>(i)]->rect->size().x;
      EXPECT_FLOAT_EQ(width, i == s.page ? 432.0f : 216.0f) << "tab " << i;
    }
    EXPECT_NEAR(panel().scrollBarHandle->anchoredPosition().x, PageScrollbarItem::focusedX(s.page), 0.5f)
        << "the highlight lies under the selected tab";
    // By now the page left behind has been hidden as well, so exactly one is active.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pageActive(i), i == s.page) << "page " << i;
  }
}

TEST_F(PagerTest, TheCurrentTabDoesNothingAndAQuickReturnKeepsThePage) {
  home.world->stepSeconds(1);
  panel().goToPage(1);
  // A switch to the page already showing must not set its hiding going, or the page would vanish
  // while selected.
  EXPECT_FALSE(panel().pageViews[1]->isHidePending());
  EXPECT_EQ(tabXs(), (std::array<float, 4>{-432, -108, 216, 432}));

  panel().goToPage(2);
  home.world->stepSeconds(0.2f);
  EXPECT_TRUE(pageActive(1)) << "the page left behind stays while the pager slides";
  panel().goToPage(1);
  // Page 2 is hidden within this second, so the earlier hiding of page 1 would have struck too had
  // it not been cancelled.
  home.world->stepSeconds(1);
  EXPECT_TRUE(pageActive(1)) << "coming back cancelled its hiding";
  EXPECT_FALSE(pageActive(2));
}

TEST_F(PagerTest, ABadgeEventReachesOnlyItsPagesTab) {
  // The event carries the page's number, and each tab has to pass over the numbers of the others.
  PageScrollBarNotificationEvent::trigger(2, true);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(panel().scrollBarItems[static_cast<std::size_t>(i)]->iconNotification->activeSelf(), i == 2)
        << i;
  PageScrollBarNotificationEvent::trigger(2, false);
  EXPECT_FALSE(panel().scrollBarItems[2]->iconNotification->activeSelf());
}

TEST_F(PagerTest, KeysSwitchPagesAndTheBackKeyGoesHomeThenAsksToQuit) {
  using engine::Key;
  struct Press {
    Key key;
    int page;
  };
  // Starts on page 1. Number keys count from one, so Num4 is page 3, and the arrows stop at both
  // ends. No time passes between the presses, since the page changes at once and not when the
  // glide ends.
  for (const Press& p : std::vector<Press>{{Key::Right, 2},
                                           {Key::Num4, 3},
                                           {Key::Right, 3},
                                           {Key::Left, 2},
                                           {Key::Num1, 0},
                                           {Key::Left, 0},
                                           {Key::Num2, 1}}) {
    stageuitest::pressKey(*home.world, p.key);
    EXPECT_EQ(panel().currentPage, p.page);
  }
  panel().goToPage(3);
  home.world->stepSeconds(1);
  stageuitest::pressBack(*home.world);
  EXPECT_EQ(panel().currentPage, 1) << "the back key returns to the world page";
  EXPECT_FALSE(stageuitest::isOpen(DialogTemplates::TWO_BUTTON));
  stageuitest::pressBack(*home.world);
  ASSERT_TRUE(stageuitest::isOpen(DialogTemplates::TWO_BUTTON)) << "on the world page it asks";
  // Lets the dialog finish opening before the next key, and the same again for its closing.
  home.world->stepSeconds(0.6f);
  stageuitest::pressBack(*home.world);
  home.world->stepSeconds(0.6f);
  EXPECT_FALSE(stageuitest::isOpen(DialogTemplates::TWO_BUTTON)) << "the back key closes the question first";
  EXPECT_FALSE(home.world->quitRequested());
  // The question was closed without an answer, so the back key has to be able to ask it again.
  stageuitest::pressBack(*home.world);
  home.world->stepSeconds(0.6f);
  auto* dialog = stageuitest::popupObject(DialogTemplates::TWO_BUTTON)->getComponent<Dialog>();
  stageuitest::tap(*home.world, dialog->buttonRight);
  home.world->stepFrames(2);
  EXPECT_TRUE(home.world->quitRequested()) << "Quit ends the program";
}

// Not on the fixture, because each case needs a new world whose screen size is set before Home is
// loaded.
TEST(PagerScale, TheFlickThresholdIsInCanvasUnitsOnEveryWindow) {
  testsupport::LogCapture quiet;
  struct Case {
    engine::Vec2 screen;
    float pixels;  // the last drag step, in screen pixels
    float canvasUnits;
  };
  // On a window 540 wide the 1080 canvas is halved, so 15 pixels are 30 units and a flick; on one
  // 1080 wide they remain 15 and are not.
  for (const Case& c :
       std::vector<Case>{{{540, 960}, 15, 30}, {{1080, 1920}, 15, 15}, {{1080, 1920}, 30, 30}}) {
    hometest::HomeWorld home;
    home.world->setScreenSize(c.screen);
    home.load(HomeScene::NAME);
    home.world->stepFrames(40);
    ScrollRectBase& pager = *panel().scrollView;
    // The event is made by hand and given to the handlers directly, so the last step is exactly
    // the size that the case names.
    engine::PointerEvent e;
    e.position = {c.screen.x / 2, c.screen.y / 2};
    e.delta = {-c.pixels, 0};
    pager.OnBeginDragInternal(e);
    pager.OnDragInternal(e);
    EXPECT_NEAR(pager.speed, -c.canvasUnits, 0.01f) << c.screen.x << " wide";
    pager.OnEndDragInternal(e);
    // The start is page 1 and the drag goes left, so a flick ends on page 2 and anything slower
    // stays.
    EXPECT_EQ(panel().currentPage, c.canvasUnits >= pager.SpeedCritical ? 2 : 1) << c.screen.x << " wide";
  }
}

}  // namespace
