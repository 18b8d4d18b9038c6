#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiWorld.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::uitest;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// A 400 x 400 viewport centred at (540, 960) (so it spans y 760..1160) holding a content rectangle
// anchored at its top-left corner.
struct ScrollFixture : UiWorld {
  GameObject& view;
  ScrollView& scroll;
  RectTransform& content;

  explicit ScrollFixture(Vec2 contentSize, bool horizontal = false, bool vertical = true)
      : view(imageBox("view", {540, 960}, {400, 400})),
        scroll(view.addComponent<ScrollView>()),
        content(UiFactory::rectOf(UiFactory::createObject(view.transform(), "content"))) {
    view.addComponent<ClipMask>();
    content.setAnchors({0, 1}, {0, 1});
    content.setPivot({0, 1});
    content.setSizeDelta(contentSize);
    content.setAnchoredPosition({0, 0});
    scroll.content.reset(&content);
    scroll.horizontal = horizontal;
    scroll.vertical = vertical;
    world.stepFrames(1);
  }
  float y() const { return content.anchoredPosition().y; }
  float x() const { return content.anchoredPosition().x; }
};

// The content starts to move once the pointer has gone past the drag threshold (the first 40 px
// step here) and follows it exactly from there, so it never jumps.
TEST(UiScroll, ContentFollowsTheDragOneToOne) {
  ScrollFixture f({400, 4000});
  f.dragFrames({540, 900}, {540, 1100}, 5, false);
  EXPECT_NEAR(f.y(), 160, 1e-3f) << "dragging up shows what lies below";
  f.moveTo({540, 1130});
  EXPECT_NEAR(f.y(), 190, 1e-3f);
  EXPECT_TRUE(f.scroll.isDragging());
  f.release({540, 1100});
  EXPECT_FALSE(f.scroll.isDragging());
}

TEST(UiScroll, ReleasedContentCoastsWithVelocityDecayingByTheRate) {
  ScrollFixture f({400, 6000});
  f.scroll.decelerationRate = 0.135f;
  f.dragFrames({540, 800}, {540, 1100}, 10, false);  // 30 px a frame: 1800 px/s
  f.release({540, 1100});
  float v = f.scroll.velocity().y;
  EXPECT_GT(v, 1800 * 0.5f);
  EXPECT_LT(v, 1800 * 1.01f);
  EXPECT_EQ(f.scroll.velocity().x, 0);
  float y = f.y();
  const float keep = std::pow(0.135f, kDt);
  for (int i = 0; i < 60; ++i) {
    f.world.stepFrames(1);
    float vNext = v * keep;
    ASSERT_NEAR(f.scroll.velocity().y, vNext, std::fabs(vNext) * 1e-4f) << "frame " << i;
    ASSERT_NEAR(f.y(), y + vNext * kDt, 1e-2f) << "frame " << i;
    v = vNext;
    y = f.y();
  }
  // After a second of coasting, 13.5% of the speed is left; in time it stops for good.
  f.world.stepSeconds(10);
  EXPECT_EQ(f.scroll.velocity().y, 0);
  float rest = f.y();
  f.world.stepFrames(10);
  EXPECT_EQ(f.y(), rest);
}

TEST(UiScroll, WithoutInertiaTheContentStopsAtRelease) {
  ScrollFixture f({400, 6000});
  f.scroll.inertia = false;
  f.dragFrames({540, 800}, {540, 1100}, 10);
  float y = f.y();
  f.world.stepFrames(30);
  EXPECT_EQ(f.y(), y);
}

TEST(UiScroll, ElasticEdgeResistsThePullAndSpringsBack) {
  ScrollFixture f({400, 1200});
  f.dragFrames({540, 1100}, {540, 800}, 10, false);  // pull the top edge 270 px down (after the first step)
  // The edge follows less and less: 400 * (1 - 1 / (270 * 0.55 / 400 + 1)) of the 270.
  float expected = -400 * (1 - 1 / (270 * 0.55f / 400 + 1));
  EXPECT_NEAR(f.y(), expected, 0.01f);
  f.moveTo({540, 400});  // pulling much further gains little
  EXPECT_GT(f.y(), -400 * (1 - 1 / (670 * 0.55f / 400 + 1)) - 0.01f);
  EXPECT_LT(f.y(), expected);
  f.release({540, 400});
  float last = f.y();
  for (int i = 0; i < 60; ++i) {
    f.world.stepFrames(1);
    ASSERT_GE(f.y(), last - 1e-4f) << "springs back without turning round";
    ASSERT_LE(f.y(), 1e-4f) << "never overshoots the edge";
    last = f.y();
  }
  EXPECT_NEAR(f.y(), 0, 0.05f);
  EXPECT_EQ(f.scroll.velocity().y, 0);
}

TEST(UiScroll, ElasticSpringTimeFollowsTheElasticity) {
  auto remainingAfter = [](float elasticity, int frames) {
    ScrollFixture f({400, 1200});
    f.scroll.elasticity = elasticity;
    f.dragFrames({540, 1100}, {540, 800}, 10);
    f.world.stepFrames(frames);
    return -f.y();
  };
  float quick = remainingAfter(0.05f, 6), slow = remainingAfter(0.3f, 6);
  EXPECT_LT(quick, slow);
  EXPECT_LT(remainingAfter(0.1f, 30), 1.0f) << "back within half a second";
}

TEST(UiScroll, ClampedContentNeverLeavesTheViewport) {
  ScrollFixture f({400, 1200});
  f.scroll.movementType = ScrollMovement::Clamped;
  f.dragFrames({540, 1100}, {540, 800}, 10, false);
  EXPECT_NEAR(f.y(), 0, 1e-3f) << "cannot be pulled past the top";
  f.release({540, 800});
  // A hard flick towards the bottom stops exactly at the end.
  f.dragFrames({540, 780}, {540, 1140}, 4);
  f.world.stepSeconds(3);
  EXPECT_NEAR(f.y(), 800, 1e-3f);
  EXPECT_NEAR(f.scroll.verticalNormalizedPosition(), 0, 1e-4f);
  EXPECT_EQ(f.scroll.velocity().y, 0);
}

TEST(UiScroll, NormalizedPositionsReadAndWriteTheContentPlace) {
  ScrollFixture f({1200, 1200}, true, true);
  EXPECT_NEAR(f.scroll.horizontalNormalizedPosition(), 0, 1e-4f);
  EXPECT_NEAR(f.scroll.verticalNormalizedPosition(), 1, 1e-4f) << "a list starts at its top";
  std::vector<Vec2> seen;
  f.scroll.onValueChanged.addListener([&](Vec2 p) { seen.push_back(p); });
  f.scroll.setNormalizedPosition({0.5f, 0.25f});
  EXPECT_NEAR(f.x(), -400, 1e-2f);
  EXPECT_NEAR(f.y(), 600, 1e-2f);
  expectNear(f.scroll.normalizedPosition(), {0.5f, 0.25f}, 1e-4f);
  f.world.stepFrames(1);
  ASSERT_EQ(seen.size(), 1u);
  expectNear(seen[0], {0.5f, 0.25f}, 1e-4f);
  f.world.stepFrames(3);
  EXPECT_EQ(seen.size(), 1u) << "nothing moved, nothing told";
  // Content smaller than the view cannot scroll and rests where its pivot puts it.
  f.content.setSizeDelta({200, 200});
  f.scroll.setNormalizedPosition({1, 0});
  f.world.stepFrames(30);
  EXPECT_NEAR(f.x(), 0, 1e-2f);
  EXPECT_NEAR(f.y(), 0, 1e-2f);
}

TEST(UiScroll, SwitchingAViewOffKeepsItsPositionAndSpeed) {
  ScrollFixture f({400, 20000});
  f.dragFrames({540, 800}, {540, 1100}, 10);
  f.world.stepFrames(5);
  float y = f.y();
  Vec2 v = f.scroll.velocity();
  ASSERT_GT(v.y, 100);
  f.scroll.setEnabled(false);
  f.world.stepFrames(20);
  EXPECT_EQ(f.y(), y);
  EXPECT_EQ(f.scroll.velocity().y, v.y);
  f.scroll.setEnabled(true);
  f.world.stepFrames(1);
  float vNext = v.y * std::pow(0.135f, kDt);
  EXPECT_NEAR(f.scroll.velocity().y, vNext, vNext * 1e-4f);
  EXPECT_NEAR(f.y(), y + vNext * kDt, 1e-2f);
}

// A horizontal pager of three 400-wide pages, the first holding a vertical list.
struct NestedFixture : ScrollFixture {
  ScrollView& inner;
  RectTransform& list;

  NestedFixture()
      : ScrollFixture({1200, 400}, true, false),
        inner(imageBox(content.transform(), "inner", {540, 960}, {400, 400}).addComponent<ScrollView>()),
        list(UiFactory::rectOf(UiFactory::createObject(inner.transform(), "list"))) {
    list.setAnchors({0, 1}, {0, 1});
    list.setPivot({0, 1});
    list.setSizeDelta({400, 3000});
    list.setAnchoredPosition({0, 0});
    inner.content.reset(&list);
    inner.horizontal = false;
    inner.vertical = true;
    world.stepFrames(1);
  }
};

TEST(UiScroll, DragsAlongTheInnerListMoveTheListAndAcrossItMoveThePager) {
  NestedFixture f;
  f.dragFrames({540, 900}, {545, 1100}, 5, false);
  EXPECT_NEAR(f.list.anchoredPosition().y, 160, 1e-3f);
  EXPECT_EQ(f.x(), 0);
  f.release({545, 1100});
  f.inner.stopMovement();
  float listY = f.list.anchoredPosition().y;
  f.dragFrames({700, 960}, {400, 970}, 5, false);
  EXPECT_NEAR(f.x(), -240, 1e-3f) << "the sideways drag went to the pager";
  EXPECT_EQ(f.list.anchoredPosition().y, listY);
  f.release({400, 970});
  EXPECT_FALSE(f.scroll.isDragging());
  EXPECT_FALSE(f.inner.isDragging());
}

TEST(UiScroll, ListsThatKeepTheirDragsDoNotMoveThePager) {
  NestedFixture f;
  f.inner.handsOffCrossDrags = false;
  f.dragFrames({700, 960}, {400, 970}, 5);
  EXPECT_EQ(f.x(), 0);
  EXPECT_EQ(f.list.anchoredPosition().x, 0);
}

// Outside code sharing one gesture between the pager and the list, as a page would: the list stops
// reacting to drags by itself, a tap area on it feeds the gesture to whichever view the first
// movement points along, and the other view is switched off meanwhile.
TEST(UiScroll, DragsFedInByCodeMoveTheViewTheyAreGivenTo) {
  NestedFixture f;
  f.inner.reactsToDragEvents = false;
  ScrollView* receiver = nullptr;
  auto& feed = f.inner.gameObject().addComponent<PointerEvents>();
  feed.onBeginDrag = [&](const PointerEvent& e) {
    bool sideways = std::fabs(e.delta.x) > std::fabs(e.delta.y);
    receiver = sideways ? &f.scroll : &f.inner;
    (sideways ? f.inner : f.scroll).setEnabled(false);
    receiver->beginDrag(e);
  };
  feed.onDrag = [&](const PointerEvent& e) { receiver->drag(e); };
  feed.onEndDrag = [&](const PointerEvent& e) {
    receiver->endDrag(e);
    f.scroll.setEnabled(true);
    f.inner.setEnabled(true);
  };
  f.dragFrames({700, 960}, {500, 965}, 5, false);
  EXPECT_NEAR(f.x(), -160, 1e-3f);
  EXPECT_EQ(f.list.anchoredPosition().y, 0);
  f.release({500, 965});
  f.scroll.stopMovement();
  float x = f.x();
  f.dragFrames({540, 900}, {540, 1000}, 5, false);
  EXPECT_NEAR(f.list.anchoredPosition().y, 60, 1e-3f) << "the first 40 px made it a drag";
  EXPECT_EQ(f.x(), x);
  EXPECT_FALSE(f.scroll.enabled()) << "the pager is off while the list has the gesture";
  f.release({540, 1000});
  EXPECT_TRUE(f.scroll.enabled());
}

TEST(UiScroll, ContentMovesOnlyAlongEnabledAxes) {
  ScrollFixture f({1200, 1200}, false, true);
  f.dragFrames({540, 900}, {400, 1000}, 5, false);
  EXPECT_EQ(f.x(), 0);
  EXPECT_NEAR(f.y(), 80, 1e-3f);
}

}  // namespace
