// The keyboard's virtual finger: swipe keys press at the play area's centre, drag past the swipe
// threshold in their direction one frame later, and release when the key comes up.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/KeySwipe.h"

namespace engine {
namespace {

// Drives KeySwipe against a real World and checks the pointer state that game code would see. Each
// test feeds key events to the swipe, then calls frame(), which lets the swipe act on the world's
// input, steps the world once and returns a Snapshot of the pointer. Key events alone show
// nothing, since the press, drag and release each appear in a later frame. The swipe keeps its
// state between frames, so the order of key events and frame() calls is part of what is tested.
struct Snapshot {
  bool held, pressed, released;
  Vec2 position;
};

// beginFrame has to come before the step, so that the pointer input it injects is the input this
// step shows. The snapshot is taken afterwards, while the step's pressed and released flags can
// still be read.
Snapshot frame(World& world, KeySwipe& swipe, float scale = 1.0f) {
  swipe.beginFrame(world.input(), scale);
  world.stepFrames(1);
  const Input& in = world.input();
  return {in.pointerHeld(), in.pointerPressed(), in.pointerReleased(), in.pointerPosition()};
}

struct KeyCase {
  Key key;
  Vec2 direction;
};

class KeySwipeDirection : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySwipeDirection, PressesAtCentreDragsPastThresholdAndReleasesOnKeyUp) {
  World world;
  KeySwipe::Config config;
  config.centre = {540, 960};
  config.threshold = 80;
  config.overshoot = 10;
  KeySwipe swipe(config);
  const KeyCase c = GetParam();

  EXPECT_TRUE(swipe.onKey(c.key, true, world.input()));
  Snapshot press = frame(world, swipe);
  EXPECT_TRUE(press.pressed);
  EXPECT_TRUE(press.held);
  EXPECT_EQ(press.position, (Vec2{540, 960}));

  Snapshot drag = frame(world, swipe);
  EXPECT_TRUE(drag.held);
  EXPECT_FALSE(drag.pressed);
  // The distance is measured from the press point, so the checks below do not depend on where the
  // centre lies.
  Vec2 moved = drag.position - Vec2{540, 960};
  // Past the threshold, along the key's direction only.
  EXPECT_GT(moved.x * c.direction.x + moved.y * c.direction.y, config.threshold);
  // The cross product is zero only when the move is parallel to the direction. For Left, a move of
  // {-90, 0} gives a dot product of 90 and a cross product of 0, while any vertical drift would
  // make the latter non-zero.
  EXPECT_FLOAT_EQ(moved.x * c.direction.y - moved.y * c.direction.x, 0.0f);

  // A key that stays down does not drag further: the finger rests where the first drag put it.
  Snapshot holding = frame(world, swipe);
  EXPECT_TRUE(holding.held);
  EXPECT_EQ(holding.position, drag.position);

  swipe.onKey(c.key, false, world.input());
  Snapshot release = frame(world, swipe);
  EXPECT_TRUE(release.released);
  EXPECT_FALSE(release.held);
  // The finger lifts at the dragged position and does not jump back to the centre, which would
  // undo the swipe.
  EXPECT_EQ(release.position, drag.position);
  EXPECT_FALSE(swipe.active());
}

// Up is positive y, as the canvas has its origin at the bottom.
INSTANTIATE_TEST_SUITE_P(EveryKey, KeySwipeDirection,
                         ::testing::Values(KeyCase{Key::Up, {0, 1}}, KeyCase{Key::W, {0, 1}},
                                           KeyCase{Key::Down, {0, -1}}, KeyCase{Key::S, {0, -1}},
                                           KeyCase{Key::Left, {-1, 0}}, KeyCase{Key::A, {-1, 0}},
                                           KeyCase{Key::Right, {1, 0}}, KeyCase{Key::D, {1, 0}}));

TEST(KeySwipe, QuickTapStillSendsPressDragAndReleaseInSeparateFrames) {
  World world;
  KeySwipe swipe;
  // Both key events arrive before any frame runs, so the swipe has to remember the release and
  // still play press and drag first, one frame each.
  swipe.onKey(Key::Left, true, world.input());
  swipe.onKey(Key::Left, false, world.input());
  Snapshot a = frame(world, swipe);
  Snapshot b = frame(world, swipe);
  Snapshot c = frame(world, swipe);
  EXPECT_TRUE(a.pressed);
  EXPECT_TRUE(b.held);
  EXPECT_LT(b.position.x, a.position.x);
  EXPECT_TRUE(c.released);
}

TEST(KeySwipe, SecondKeyWhileHeldIsIgnored) {
  World world;
  KeySwipe swipe;
  swipe.onKey(Key::Up, true, world.input());
  frame(world, swipe);
  Snapshot drag = frame(world, swipe);
  // The second key still returns true, because it is a swipe key even though it starts nothing.
  // Its release must not end the swipe that belongs to Up.
  EXPECT_TRUE(swipe.onKey(Key::Right, true, world.input()));
  swipe.onKey(Key::Right, false, world.input());
  Snapshot after = frame(world, swipe);
  EXPECT_TRUE(after.held);
  EXPECT_EQ(after.position, drag.position);
  swipe.onKey(Key::Up, false, world.input());
  EXPECT_TRUE(frame(world, swipe).released);
  EXPECT_FALSE(swipe.active());
}

TEST(KeySwipe, KeyWhileMouseHoldsThePointerIsIgnored) {
  World world;
  KeySwipe swipe;
  world.input().injectPointerDown({100, 100});
  // The step makes the mouse press take effect before the key arrives, so the swipe finds the
  // pointer already held.
  world.stepFrames(1);
  swipe.onKey(Key::D, true, world.input());
  EXPECT_FALSE(swipe.active());
  // The swipe's beginFrame runs here too, and must leave the mouse's pointer where it is.
  Snapshot s = frame(world, swipe);
  EXPECT_EQ(s.position, (Vec2{100, 100}));
}

TEST(KeySwipe, OtherKeysAreNotSwipeKeys) {
  World world;
  KeySwipe swipe;
  for (Key k : {Key::Space, Key::Escape, Key::Enter, Key::P, Key::F12}) {
    EXPECT_FALSE(swipe.onKey(k, true, world.input()));
    EXPECT_EQ(KeySwipe::directionOf(k), (Vec2{0, 0}));
  }
  EXPECT_FALSE(swipe.active());
}

TEST(KeySwipe, DesignUnitsAreScaledToTheCanvas) {
  World world;
  KeySwipe::Config config;
  config.centre = {540, 960};
  config.threshold = 100;
  config.overshoot = 0;
  KeySwipe swipe(config);
  // With scale 0.5 the centre {540, 960} becomes {270, 480}, and the drag of 100 design units
  // becomes 50 canvas pixels, which ends at x = 320.
  swipe.onKey(Key::Right, true, world.input());
  Snapshot press = frame(world, swipe, 0.5f);
  Snapshot drag = frame(world, swipe, 0.5f);
  EXPECT_EQ(press.position, (Vec2{270, 480}));
  EXPECT_EQ(drag.position, (Vec2{320, 480}));
}

}  // namespace
}  // namespace engine
