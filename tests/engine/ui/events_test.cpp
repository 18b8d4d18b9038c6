/*
 * Checks which widget receives a press, release, click or drag, and when a press falls through to
 * the world behind the interface. Test boxes are wired to a Journal, which appends a line for each
 * callback, so one comparison covers both the receivers and their order. Tests call take() between
 * gestures so that each comparison sees just the latest one. Positions are canvas pixels, with y
 * growing upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/PointerEvents.h"

using namespace engine;
using namespace engine::uitest;

namespace {

// Records every pointer event an object receives, as "name:kind".
struct Journal {
  // The callbacks made in watch() hold a pointer to this journal, so it has to stay at one address
  // for as long as events can arrive.
  std::vector<std::string> lines;
  std::vector<Vec2> dragDeltas;

  // With drags set to false the three drag callbacks stay unset, which leaves the object a taker
  // of presses but not of drags.
  PointerEvents& watch(GameObject& go, bool drags = true) {
    auto& pe = go.addComponent<PointerEvents>();
    // Copied into each callback, so a line can be written without touching the object again.
    std::string n = go.name();
    pe.onPress = [this, n](const PointerEvent&) { lines.push_back(n + ":press"); };
    pe.onRelease = [this, n](const PointerEvent&) { lines.push_back(n + ":release"); };
    pe.onClick = [this, n](const PointerEvent&) { lines.push_back(n + ":click"); };
    if (drags) {
      pe.onBeginDrag = [this, n](const PointerEvent&) { lines.push_back(n + ":begin"); };
      pe.onDrag = [this, n](const PointerEvent& e) {
        lines.push_back(n + ":drag");
        dragDeltas.push_back(e.delta);
      };
      pe.onEndDrag = [this, n](const PointerEvent&) { lines.push_back(n + ":end"); };
    }
    return pe;
  }
  // Hands over the lines and leaves the list empty for the next gesture. dragDeltas is not reset.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

TEST(UiEvents, TopMostWidgetTakesThePress) {
  UiWorld w;
  Journal j;
  j.watch(w.imageBox("back", {500, 900}, {300, 300}), false);
  // The back box spans x 350..650 and this one 450..750, so x 550 hits both and x 380 just the
  // back one.
  j.watch(w.imageBox("front", {600, 900}, {300, 300}), false);
  w.tap({550, 900});  // inside both: the later sibling draws on top
  EXPECT_EQ(j.take(), (Lines{"front:press", "front:release", "front:click"}));
  w.tap({380, 900});  // only the back one
  EXPECT_EQ(j.take(), (Lines{"back:press", "back:release", "back:click"}));
  // A canvas with a higher sorting order is on top, whatever the creation order.
  Canvas& over = UiFactory::createCanvas(w.world, "over", 5);
  Canvas& under = UiFactory::createCanvas(w.world, "under", -5);
  j.watch(w.imageBox(under.transform(), "under", {550, 900}, {100, 100}), false);
  j.watch(w.imageBox(over.transform(), "over", {550, 900}, {100, 100}), false);
  w.tap({550, 900});
  EXPECT_EQ(j.take(), (Lines{"over:press", "over:release", "over:click"}));
}

TEST(UiEvents, InvisibleBlockedAndClippedWidgetsAreSkipped) {
  struct Case {
    const char* name;
    // Plain function pointers suffice because the lambdas capture nothing. Each case changes
    // either the front widget or the holder above it.
    void (*hide)(GameObject& front, GameObject& holder);
  };
  const Case cases[] = {
      {"inactive", [](GameObject& f, GameObject&) { f.setActive(false); }},
      {"graphic disabled", [](GameObject& f, GameObject&) { f.getComponent<UiImage>()->setEnabled(false); }},
      {"not a pointer target",
       [](GameObject& f, GameObject&) { f.getComponent<UiImage>()->raycastTarget = false; }},
      {"group lets the pointer through",
       [](GameObject&, GameObject& h) { h.addComponent<CanvasGroup>().blocksPointer = false; }},
      {"group fully transparent",
       [](GameObject&, GameObject& h) { h.addComponent<CanvasGroup>().alpha = 0; }},
      {"clipped by a mask", [](GameObject&, GameObject& h) { h.addComponent<ClipMask>(); }},
  };
  // A new world for each case keeps one way of hiding from affecting the next.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    UiWorld w;
    Journal j;
    j.watch(w.imageBox("back", {540, 900}, {400, 400}), false);
    // The front widget hangs off a small holder; the press point lies outside the holder, inside the
    // front widget.
    GameObject& holder = w.box("holder", {540, 1200}, {100, 100});
    GameObject& front = w.imageBox(holder.transform(), "front", {540, 900}, {200, 200});
    j.watch(front, false);
    w.tap({540, 900});
    // Proves that the front widget does take the tap before it is hidden; otherwise the check
    // after hiding would show nothing.
    ASSERT_EQ(j.take(), (Lines{"front:press", "front:release", "front:click"}));
    k.hide(front, holder);
    w.tap({540, 900});
    EXPECT_EQ(j.take(), (Lines{"back:press", "back:release", "back:click"}));
  }
}

TEST(UiEvents, DisabledButtonsPassTheirEventsUpButStillCoverTheWorld) {
  UiWorld w;
  Journal j;
  GameObject& panel = w.imageBox("panel", {540, 900}, {600, 600});
  j.watch(panel, false);
  GameObject& go = w.imageBox(panel.transform(), "button", {540, 900}, {200, 100});
  auto& button = go.addComponent<Button>();
  int clicks = 0;
  button.onClick.addListener([&] { ++clicks; });
  w.tap({540, 900});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(j.take().empty()) << "the button took the whole tap";
  // A button that is not interactable lets the tap climb to its parent, the panel, whose journal
  // then gets the whole press, release and click.
  button.interactable = false;
  w.tap({540, 900});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(j.take(), (Lines{"panel:press", "panel:release", "panel:click"}));
  button.interactable = true;
  panel.addComponent<CanvasGroup>().interactable = false;  // a group above switches it off too
  w.tap({540, 900});
  EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, PressesNoWidgetTakesGoOnToTheWorld) {
  UiWorld w;
  GameObject& cam = w.world.createObject("cam");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>();
  cam.transform().setPosition({0, 0, -10});
  GameObject& pad = w.world.createObject("pad");
  pad.addComponent<BoxCollider>().setSize({40, 40, 1});  // covers the whole view
  Journal j;
  // Spans y 1680..1920 over the full width, so the press at y 900 misses it and the one at y 1800
  // hits it.
  j.watch(w.imageBox("hud", {540, 1800}, {1080, 240}), false);
  w.press({540, 900});
  EXPECT_EQ(w.world.input().pressedObject(), &pad);
  // A press handed on to the world must not leave a gesture open in the interface.
  EXPECT_FALSE(UiSystem::of(w.world).events().hasGesture());
  w.release({540, 900});
  EXPECT_TRUE(j.take().empty());
  w.press({540, 1800});
  // The pad lies behind this point too, so a null here means the interface kept the press from
  // reaching it.
  EXPECT_EQ(w.world.input().pressedObject(), nullptr) << "the HUD took this press";
  w.release({540, 1800});
  EXPECT_EQ(j.take(), (Lines{"hud:press", "hud:release", "hud:click"}));
}

TEST(UiEvents, ClickNeedsLittleMovementAndAReleaseOverTheWidget) {
  UiWorld w;
  Journal j;
  j.watch(w.imageBox("b", {540, 900}, {400, 400}), false);
  // Read from the system rather than written as a number, so the distances below follow the
  // threshold if it changes.
  float slop = UiSystem::of(w.world).dragThresholdPixels();
  w.dragFrames({540, 900}, {540 + slop * 0.8f, 900}, 3);
  EXPECT_EQ(j.take(), (Lines{"b:press", "b:release", "b:click"})) << "within the tolerance";
  w.dragFrames({540, 900}, {540 + slop * 2, 900}, 3);
  EXPECT_EQ(j.take(), (Lines{"b:press", "b:release"})) << "moved too far";
  w.press({540, 900});
  // Going past the threshold once rules out the click for the rest of the gesture, even though the
  // release comes back to the starting point.
  w.moveTo({540 + slop * 2, 900});
  w.moveTo({540, 900});
  w.release({540, 900});
  EXPECT_EQ(j.take(), (Lines{"b:press", "b:release"})) << "moving away and back still is not a tap";
  // The box ends at x 740: the press at 700 is inside and the release at 900 outside. The release
  // event still goes to the box that took the press.
  w.press({700, 900});
  w.release({900, 900});  // released outside, with a jump: no click
  EXPECT_EQ(j.take(), (Lines{"b:press", "b:release"}));
}

TEST(UiEvents, DragsGoToTheNearestDragTakerAndTheirStepsAddUp) {
  UiWorld w;
  Journal j;
  GameObject& area = w.imageBox("area", {540, 900}, {800, 800});
  j.watch(area);
  GameObject& tile = w.imageBox(area.transform(), "tile", {540, 900}, {200, 200});
  j.watch(tile, false);  // takes presses, not drags
  // Four steps of (25, 15), about 29 px each. The tile has no drag callbacks, so the drag climbs
  // to the area while the press stays with the tile.
  w.dragFrames({540, 900}, {640, 960}, 4);
  Lines expected{"tile:press", "area:begin"};
  // The first step after the threshold is passed begins the drag; each later step is one drag.
  int drags = static_cast<int>(std::count(j.lines.begin(), j.lines.end(), "area:drag"));
  EXPECT_GE(drags, 2);
  Vec2 sum{};
  for (Vec2 d : j.dragDeltas) sum += d;
  // The begin callback records no delta, yet the sum must be the whole (100, 60). Movement made
  // before the threshold therefore has to arrive through onDrag as well.
  expectNear(sum, {100, 60});
  Lines got = j.take();
  // Press, begin, at least one drag, release and end make five lines. This also guards the
  // indexing below.
  ASSERT_GE(got.size(), 5u);
  EXPECT_EQ(got[0], "tile:press");
  EXPECT_EQ(got[1], "area:begin");
  // The tile gets its release before the area gets the end of the drag, and no click comes between
  // them.
  EXPECT_EQ(got[got.size() - 2], "tile:release");
  EXPECT_EQ(got.back(), "area:end");
}

TEST(UiEvents, TwoPressesInOneFrameAreTwoTaps) {
  UiWorld w;
  Journal j;
  j.watch(w.imageBox("b", {540, 900}, {400, 400}), false);
  // All four events are queued before a single frame runs, so they have to be handled one by one
  // and in order. Looking just at the pointer's state at the end of the frame would lose both
  // taps.
  Input& in = w.world.input();
  in.injectPointerDown({540, 900});
  in.injectPointerUp({540, 900});
  in.injectPointerDown({560, 900});
  in.injectPointerUp({560, 900});
  w.world.stepFrames(1);
  EXPECT_EQ(j.take(), (Lines{"b:press", "b:release", "b:click", "b:press", "b:release", "b:click"}));
}

TEST(UiEvents, ADestroyedPressTargetEndsQuietly) {
  UiWorld w;
  Journal j;
  GameObject& b = w.imageBox("b", {540, 900}, {400, 400});
  // Drag callbacks are wired too, so the 160 px move after the destruction would show up as a drag
  // if the gesture still reached the box.
  j.watch(b);
  w.press({540, 900});
  destroy(b);
  w.world.stepFrames(1);  // the destruction takes effect at the end of this frame
  w.moveTo({700, 900});
  w.release({700, 900});
  EXPECT_EQ(j.take(), (Lines{"b:press"}));
  EXPECT_FALSE(UiSystem::of(w.world).events().hasGesture());
}

}  // namespace
