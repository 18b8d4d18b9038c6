// The mouse wheel and hovering: a wheel turn reaches the scroll view under the pointer through the
// input state and the pointer router (and is read from input scripts), and a button under a pointer
// that is not held shows its hovered tint until the pointer leaves or presses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "engine/platform/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::uitest;

namespace {

struct WheelFixture : UiWorld {
  GameObject& view;
  ScrollView& scroll;
  RectTransform& content;
  WheelFixture(bool horizontal, bool vertical)
      : view(imageBox("view", {540, 960}, {400, 400})),
        scroll(view.addComponent<ScrollView>()),
        content(UiFactory::rectOf(UiFactory::createObject(view.transform(), "content"))) {
    view.addComponent<ClipMask>();
    content.setAnchors({0, 1}, {0, 1});
    content.setPivot({0, 1});
    content.setSizeDelta({horizontal ? 1600.0f : 400.0f, vertical ? 1600.0f : 400.0f});
    content.setAnchoredPosition({0, 0});
    scroll.content.reset(&content);
    scroll.horizontal = horizontal;
    scroll.vertical = vertical;
    world.stepFrames(1);
  }
  void wheel(Vec2 at, float notches) {
    world.input().injectPointerMove(at);
    world.input().injectWheel({0, notches});
    world.stepFrames(1);
  }
};

TEST(UiWheel, ATurnScrollsTheViewUnderThePointerAndStopsAtItsEnds) {
  struct Case {
    bool horizontal;
    float notches;
    Vec2 moved;  // content movement per turn
  };
  // A vertical list scrolls down the content for a turn towards the user; a row sideways.
  for (const Case& c :
       std::vector<Case>{{false, -1, {0, 120}}, {false, -3, {0, 360}}, {true, -1, {-120, 0}}}) {
    WheelFixture f(c.horizontal, !c.horizontal);
    const Vec2 before = f.content.anchoredPosition();
    f.wheel({540, 960}, c.notches);
    EXPECT_EQ(f.content.anchoredPosition() - before, c.moved) << "horizontal " << c.horizontal;
    f.wheel({540, 960}, -100);
    const Vec2 end = f.content.anchoredPosition();
    EXPECT_FLOAT_EQ(c.horizontal ? end.x : end.y, c.horizontal ? -1200.0f : 1200.0f) << "held at the far end";
    f.wheel({540, 960}, 100);
    EXPECT_EQ(f.content.anchoredPosition(), before) << "and at the near end";
  }
}

TEST(UiWheel, ATurnBesideTheViewReachesNothing) {
  WheelFixture f(false, true);
  f.wheel({100, 100}, -2);
  EXPECT_EQ(f.content.anchoredPosition(), (Vec2{0, 0}));
  EXPECT_FLOAT_EQ(f.world.input().wheelDelta().y, -2.0f) << "the input state still reports the turn";
  f.world.stepFrames(1);
  EXPECT_FLOAT_EQ(f.world.input().wheelDelta().y, 0.0f) << "for one frame";
}

TEST(UiWheel, ScriptsTurnTheWheelAtAPoint) {
  std::string error;
  auto script = InputScript::parse("0.5 wheel 540 960 -2\n", "s", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->actions().size(), 1u);
  EXPECT_EQ(script->actions()[0].kind, ScriptAction::Kind::Wheel);
  EXPECT_EQ(script->actions()[0].position, (Vec2{540, 960}));
  EXPECT_FLOAT_EQ(script->actions()[0].wheel.y, -2.0f);
  EXPECT_FALSE(InputScript::parse("0.5 wheel 540 960\n", "s", error));
  EXPECT_NE(error.find("s:1"), std::string::npos);
}

TEST(UiHover, AButtonUnderAFreePointerShowsItsHoveredTint) {
  UiWorld ui;
  GameObject& go = ui.imageBox("button", {540, 960}, {300, 150});
  Button& button = go.addComponent<Button>();
  button.fadeDuration = 0;
  ui.world.stepFrames(1);
  ui.moveTo({540, 960});
  ui.world.stepFrames(1);
  EXPECT_TRUE(button.isHovered());
  EXPECT_EQ(button.state(), SelectableState::Highlighted);
  EXPECT_EQ(go.getComponent<UiImage>()->tint, button.highlightedColor);
  ui.press({540, 960});
  EXPECT_EQ(button.state(), SelectableState::Pressed) << "a held pointer hovers over nothing";
  ui.release({540, 960});
  ui.moveTo({100, 100});
  ui.world.stepFrames(1);
  EXPECT_FALSE(button.isHovered());
  EXPECT_EQ(go.getComponent<UiImage>()->tint, button.normalColor);
}

}  // namespace
