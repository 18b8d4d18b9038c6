/*
 * Checks the rectangles that anchors, pivots, canvas scaling and layout groups produce, against
 * numbers worked out by hand. Direct changes to a RectTransform are read back at once, while
 * layout groups and canvas scaling are given a frame first, unless rebuildNow() is called.
 * Rectangles are x, y, width and height, with the origin at the bottom left of a 1080 x 1920
 * canvas, so lists that start at the top count down from 1920.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// A 400 x 200 parent centred on the canvas: it spans x 340..740 and y 860..1060.
struct ParentFixture : UiWorld {
  // The UiWorld base is built before this member, so root() can already be used here.
  GameObject& parent = UiFactory::createObject(root(), "parent", {0.5f, 0.5f}, {0, 0}, {400, 200});
};

TEST(UiLayout, AnchorsPivotAndOffsetsResolveToTheExpectedRectangle) {
  struct Case {
    const char* name;
    // The size is the span between the anchors plus sizeDelta, and the pivot sits at anchored from
    // its matching point in that span. In the last case the anchors span x 440..640, so the width
    // is 200 + 10 = 210 and the left edge is 440 + 5 = 445.
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect expected;  // in canvas pixels
  };
  const Case cases[] = {
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 30}, {350, 880, 50, 30}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 30}, {680, 1010, 50, 30}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {350, 880, 380, 160}},
      {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 40}, {340, 1015, 400, 40}},
      {"middle half, pivot left",
       {0.25f, 0.5f},
       {0.75f, 0.5f},
       {0, 0.5f},
       {5, 0},
       {10, 20},
       {445, 950, 210, 20}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ParentFixture f;
    GameObject& child = UiFactory::createObject(f.parent.transform(), "child");
    RectTransform& rt = UiFactory::rectOf(child);
    rt.setAnchors(k.anchorMin, k.anchorMax);
    rt.setPivot(k.pivot);
    rt.setSizeDelta(k.sizeDelta);
    rt.setAnchoredPosition(k.anchored);
    expectRect(worldRect(child), k.expected);
    expectNear(rt.anchoredPosition(), k.anchored);
    // size() gives the resolved size, not sizeDelta: the stretched case reads 380 x 160 although
    // its sizeDelta is (-20, -40).
    expectNear(rt.size(), {k.expected.w, k.expected.h});
  }
}

TEST(UiLayout, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
  ParentFixture f;
  GameObject& fill = UiFactory::createStretched(f.parent.transform(), "fill");
  GameObject& corner = UiFactory::createObject(f.parent.transform(), "corner", {1, 1}, {-5, -5}, {20, 20});
  UiFactory::rectOf(f.parent).setSize({600, 300});  // now x 240..840, y 810..1110
  expectRect(worldRect(fill), {240, 810, 600, 300});
  // The parent's top-right corner (840, 1110) less 5 each way is (835, 1105), where the child's
  // own top-right corner sits. Taking off its size of 20 gives (815, 1085).
  expectRect(worldRect(corner), {815, 1085, 20, 20});
  UiFactory::rectOf(f.parent).setPivot({0, 0});  // the pivot stays put, so the box grows right and up
  // The pivot point stays at (540, 960) and now marks the bottom-left corner, so the same 600 x
  // 300 box reaches (1140, 1260).
  expectRect(worldRect(f.parent), {540, 960, 600, 300});
  expectRect(worldRect(corner), {1115, 1235, 20, 20});
}

TEST(UiLayout, ScaleAndRotationApplyAboutThePivot) {
  ParentFixture f;
  GameObject& child = UiFactory::createObject(f.parent.transform(), "child", {0, 0}, {100, 50}, {40, 20});
  RectTransform& rt = UiFactory::rectOf(child);
  rt.setPivot({0.5f, 0.5f});  // the pivot sits at (440, 910) in the canvas
  rt.setLocalScale({2, 2, 1});
  // Doubled about its centre (440, 910), the 40 x 20 box becomes 80 x 40 and starts at 440 - 40
  // and 910 - 20.
  expectRect(worldRect(child), {400, 890, 80, 40});
  // The scale still applies. The bottom-left corner lies (-40, -20) from the pivot, and a quarter
  // turn anticlockwise makes that (20, -40), which is the point (460, 870).
  rt.setLocalEulerAngles({0, 0, 90});
  auto c = rt.worldCorners();  // bottom left of the own rectangle turns to the bottom right
  EXPECT_NEAR(c[0].x, 460, 1e-3f);
  EXPECT_NEAR(c[0].y, 870, 1e-3f);
}

TEST(UiLayout, WritingThePlainTransformMovesTheAnchoredPosition) {
  ParentFixture f;
  GameObject& child = UiFactory::createObject(f.parent.transform(), "child", {0, 0}, {10, 10}, {20, 20});
  RectTransform& rt = UiFactory::rectOf(child);
  rt.setPosition({400, 900, 0});  // the pivot (bottom left) to canvas (400, 900)
  // The parent's bottom-left corner is (340, 860), so the new offset is (400 - 340, 900 - 860).
  expectNear(rt.anchoredPosition(), {60, 40});
  // A later change of the parent keeps the new anchored position.
  UiFactory::rectOf(f.parent).setSize({600, 300});
  // The parent's corner moved to (240, 810); adding the kept offset (60, 40) gives (300, 850).
  expectRect(worldRect(child), {300, 850, 20, 20});
}

TEST(UiLayout, ReparentingKeepsAnchoredPositionOrWorldPlaceAsAsked) {
  UiWorld w;
  GameObject& a = UiFactory::createObject(w.root(), "a", {0, 0}, {0, 0}, {200, 200});
  GameObject& b =
      UiFactory::createObject(w.root(), "b", {1, 1}, {0, 0}, {300, 300});  // x 780..1080, y 1620..1920
  GameObject& local = UiFactory::createObject(a.transform(), "local", {0, 0}, {10, 10}, {20, 20});
  GameObject& kept = UiFactory::createObject(a.transform(), "kept", {0, 0}, {30, 30}, {20, 20});
  // Without keeping the world place, the offset (10, 10) stays and the object moves along with its
  // new parent's corner at (780, 1620).
  local.transform().setParent(&b.transform(), KeepWorld::No);
  expectRect(worldRect(local), {790, 1630, 20, 20});
  expectNear(UiFactory::rectOf(local).anchoredPosition(), {10, 10});
  // Keeping the world place means the offset has to change instead: 30 - 780 = -750 and 30 - 1620
  // = -1590.
  kept.transform().setParent(&b.transform(), KeepWorld::Yes);
  expectRect(worldRect(kept), {30, 30, 20, 20});
  expectNear(UiFactory::rectOf(kept).anchoredPosition(), {-750, -1590});
}

TEST(UiLayout, ScreenCanvasScalesTheDesignCanvasToTheWindow) {
  struct Case {
    Vec2 screen;
    // At 0 the scale follows the window's width against the design width, at 1 its height, and
    // values between blend the two. For 1080 x 2400 the ratios are 1 and 1.25, and halfway between
    // their logarithms lies the square root of 1.25, about 1.118.
    float match;
    float scale;
    Vec2 canvasSize;
  };
  const Case cases[] = {
      {{540, 960}, 1, 0.5f, {1080, 1920}},                  // same shape, half size
      {{1080, 1920}, 0, 1, {1080, 1920}},                   // the design size itself
      {{2160, 1920}, 1, 1, {2160, 1920}},                   // wide window matching height: more width
      {{2160, 1920}, 0, 2, {1080, 960}},                    // wide window matching width: less height
      {{1080, 2400}, 0.5f, 1.1180340f, {966.0f, 2146.6f}},  // blending the two logarithmically
  };
  for (const Case& k : cases) {
    UiWorld w;
    w.canvas->matchWidthOrHeight = k.match;
    w.world.setScreenSize(k.screen);
    w.world.stepFrames(1);
    EXPECT_NEAR(w.canvas->scaleFactor(), k.scale, 1e-4f);
    // The canvas size is the window divided by the scale, so 2160 x 1920 at scale 2 leaves 1080 x
    // 960 units.
    expectNear(w.canvas->rectTransform().size(), k.canvasSize, 0.1f);
    // The canvas covers the window exactly.
    expectRect(worldRect(w.canvas->gameObject()), {0, 0, k.screen.x, k.screen.y}, 0.01f);
  }
}

// A column of rows, each row a horizontal group of fixed-size cells; the column fits its content.
TEST(UiLayout, NestedLayoutGroupsStackRowsOfCells) {
  UiWorld w;
  GameObject& column = UiFactory::createObject(w.root(), "column", {0, 1}, {100, -100}, {0, 0});
  UiFactory::rectOf(column).setPivot({0, 1});  // top-left at canvas (100, 1820)
  auto& v = column.addComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the sides add 20 to the width, top and bottom add 40 to
  // the height.
  v.padding = {10, 10, 20, 20};
  v.spacing = 5;
  v.controlChildWidth = v.controlChildHeight = true;
  v.forceExpandWidth = true;  // every row as wide as the widest
  auto& fit = column.addComponent<ContentSizeFitter>();
  fit.horizontalFit = fit.verticalFit = FitMode::PreferredSize;
  const int cellsPerRow[] = {3, 1, 2};
  for (int r = 0; r < 3; ++r) {
    GameObject& row = UiFactory::createObject(column.transform(), "row" + std::to_string(r));
    auto& h = row.addComponent<HorizontalLayoutGroup>();
    h.spacing = 4;
    h.controlChildWidth = h.controlChildHeight = true;
    for (int c = 0; c < cellsPerRow[r]; ++c) {
      GameObject& cell = UiFactory::createObject(row.transform(), "cell");
      auto& e = cell.addComponent<LayoutElement>();
      e.preferredWidth = 50;
      // Heights of 30, 40 and 50 by row make a mix-up of rows visible in the checks below.
      e.preferredHeight = 30 + 10 * r;
    }
  }
  // A single frame has to settle everything: sizes are gathered from the cells up to the column,
  // and places depend on the column's final size.
  w.world.stepFrames(1);
  // Widest row: 3 * 50 + 2 * 4 = 158; heights 30, 40, 50 with 5 between, padding 20 above and below.
  expectNear(UiFactory::rectOf(column).size(), {178, 170});
  Transform& rows = column.transform();
  // The first row's bottom is 1820 - 20 - 30 = 1770. The next two go down by 5 plus their own
  // height, to 1725 and 1670.
  expectRect(worldRect(rows.child(0)->gameObject()), {110, 1770, 158, 30});
  expectRect(worldRect(rows.child(1)->gameObject()), {110, 1725, 158, 40});
  expectRect(worldRect(rows.child(2)->gameObject()), {110, 1670, 158, 50});
  // Cells lie 50 + 4 apart, so the third starts at 110 + 2 * 54 = 218. They stay 50 wide even in
  // rows that are stretched to 158.
  expectRect(worldRect(rows.child(0)->child(2)->gameObject()), {218, 1770, 50, 30});
  expectRect(worldRect(rows.child(2)->child(1)->gameObject()), {164, 1670, 50, 50});
}

TEST(UiLayout, LinearGroupShareSpareRoomByFlexibleSizeAndAlignsTheRest) {
  UiWorld w;
  GameObject& bar = UiFactory::createObject(w.root(), "bar", {0, 0}, {0, 0}, {300, 100});
  auto& h = bar.addComponent<HorizontalLayoutGroup>();
  // Just the width is controlled. The children keep their own height of 40 and are centred in the
  // bar's 100, hence y 30 throughout.
  h.controlChildWidth = true;
  h.spacing = 10;
  h.childAlignment = ChildAlignment::MiddleCenter;
  GameObject* kids[3];
  for (int i = 0; i < 3; ++i) {
    kids[i] = &UiFactory::createObject(bar.transform(), "k", {0, 0}, {0, 0}, {0, 40});
    auto& e = kids[i]->addComponent<LayoutElement>();
    e.preferredWidth = 40;
    // Shares of 0, 2 and 1: the first child keeps its preferred width and the others divide the
    // spare room.
    e.flexibleWidth = i == 1 ? 2 : (i == 2 ? 1 : 0);
  }
  w.world.stepFrames(1);
  // 300 - (3 * 40 + 2 * 10) = 160 spare: two thirds to the middle child, one third to the last.
  expectRect(worldRect(*kids[0]), {0, 30, 40, 40});
  expectRect(worldRect(*kids[1]), {50, 30, 40 + 160 * 2.0f / 3, 40}, 1e-2f);
  expectRect(worldRect(*kids[2]), {50 + 40 + 160 * 2.0f / 3 + 10, 30, 40 + 160 / 3.0f, 40}, 1e-2f);
  // Without flexible children the row is centred as a whole.
  for (auto* k : kids) k->getComponent<LayoutElement>()->flexibleWidth = 0;
  w.world.stepFrames(1);
  // The children and gaps take 3 * 40 + 2 * 10 = 140 of the 300, so half of the remaining 160 lies
  // to the left, at x 80.
  expectRect(worldRect(*kids[0]), {80, 30, 40, 40});
  expectRect(worldRect(*kids[2]), {180, 30, 40, 40});
}

TEST(UiLayout, GridPlacesCellsRowByRow) {
  struct Case {
    GridConstraint constraint;
    int count;
    float width;
    // The number of columns expected for five cells. A fixed count of two rows needs three
    // columns, since 5 / 2 is rounded up.
    int columns;
  };
  const Case cases[] = {{GridConstraint::FixedColumnCount, 2, 1000, 2},
                        {GridConstraint::FixedRowCount, 2, 1000, 3},
                        {GridConstraint::Flexible, 0, 340, 3}};  // (340 + 10) / 110 = 3 columns fit
  for (const Case& k : cases) {
    UiWorld w;
    GameObject& grid = UiFactory::createObject(w.root(), "grid", {0, 1}, {0, 0}, {k.width, 500});
    UiFactory::rectOf(grid).setPivot({0, 1});  // top-left at (0, 1920)
    auto& g = grid.addComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 20};
    g.constraint = k.constraint;
    g.constraintCount = k.count;
    g.padding = {5, 0, 7, 0};
    for (int i = 0; i < 5; ++i) UiFactory::createObject(grid.transform(), "cell" + std::to_string(i));
    w.world.stepFrames(1);
    for (int i = 0; i < 5; ++i) {
      // Cells fill a row from the left before the next one starts, even when it is the number of
      // rows that is fixed.
      int col = i % k.columns, row = i / k.columns;
      // One step is the cell plus its spacing, 100 + 10 across and 50 + 20 down. With two columns,
      // cell 4 is at column 0, row 2, with its bottom at 1920 - 7 - 50 - 140 = 1723.
      expectRect(worldRect(grid.transform().child(i)->gameObject()),
                 {5.0f + 110 * col, 1920 - 7 - 50 - 70.0f * row, 100, 50});
    }
  }
}

TEST(UiLayout, GroupsFollowChildrenAddedRemovedAndActivated) {
  UiWorld w;
  GameObject& list = UiFactory::createObject(w.root(), "list", {0, 1}, {0, 0}, {200, 1000});
  UiFactory::rectOf(list).setPivot({0, 1});
  auto& v = list.addComponent<VerticalLayoutGroup>();
  v.spacing = 10;
  // The return type is written out because a plain auto return would try to copy the object
  // instead of returning a reference to it.
  auto item = [&](const char* name) -> GameObject& {
    return UiFactory::createObject(list.transform(), name, {0, 0}, {0, 0}, {200, 50});
  };
  GameObject& a = item("a");
  GameObject& b = item("b");
  w.world.stepFrames(1);
  // For the item at position n, counted from 0, the bottom edge is 1920 - 50 - 60 * n, so the
  // second lies 110 below the top and the third 170.
  EXPECT_NEAR(worldRect(b).y, 1920 - 110, 1e-3f);
  GameObject& c = item("c");  // added
  w.world.stepFrames(1);
  EXPECT_NEAR(worldRect(c).y, 1920 - 170, 1e-3f);
  a.setActive(false);  // deactivated: the others move up
  w.world.stepFrames(1);
  EXPECT_NEAR(worldRect(b).y, 1920 - 50, 1e-3f);
  EXPECT_NEAR(worldRect(c).y, 1920 - 110, 1e-3f);
  a.setActive(true);
  b.transform().setAsFirstSibling();  // reordered
  w.world.stepFrames(1);
  EXPECT_NEAR(worldRect(b).y, 1920 - 50, 1e-3f);
  EXPECT_NEAR(worldRect(a).y, 1920 - 110, 1e-3f);
  destroy(b);  // removed
  // Two frames, because a destroyed object goes away at the end of a frame and the list can close
  // the gap only in the next.
  w.world.stepFrames(2);
  EXPECT_NEAR(worldRect(a).y, 1920 - 50, 1e-3f);
  // rebuildNow lays out at once, without waiting for the frame.
  GameObject& d = item("d");
  v.rebuildNow();
  // The list now holds a, c and d, so d takes the third place.
  EXPECT_NEAR(worldRect(d).y, 1920 - 170, 1e-3f);
}

TEST(UiLayout, IgnoredChildrenKeepTheirPlace) {
  UiWorld w;
  GameObject& list = UiFactory::createObject(w.root(), "list", {0, 1}, {0, 0}, {200, 1000});
  UiFactory::rectOf(list).setPivot({0, 1});
  list.addComponent<VerticalLayoutGroup>();
  // Created before the row, so if it were not ignored it would take the first place and push the
  // row down.
  GameObject& badge = UiFactory::createObject(list.transform(), "badge", {1, 1}, {-5, -5}, {30, 30});
  badge.addComponent<LayoutElement>().ignoreLayout = true;
  GameObject& row = UiFactory::createObject(list.transform(), "row", {0, 0}, {0, 0}, {200, 50});
  w.world.stepFrames(1);
  // Placed by its own anchor at the list's top-right corner (200, 1920): 200 - 5 - 30 = 165 and
  // 1920 - 5 - 30 = 1885.
  expectRect(worldRect(badge), {165, 1885, 30, 30});
  EXPECT_NEAR(worldRect(row).y, 1870, 1e-3f);
}

}  // namespace
