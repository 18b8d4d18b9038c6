/*
 * Steps small worlds a known number of frames and compares, as text, which contacts each object
 * heard and in which frame. A helper builds an object with a box and a log; a test then places it
 * by hand or lets a component fly it, so that its path in one frame may cross other boxes. The
 * physics calls the logs back during the step, and a log can run a test's own callback from there.
 * The frame count reads 1 during the first step, so a position must be set before the step it is
 * meant for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Writes down every contact its object hears, as "<frame>:<other object's name>".
class ContactLog : public Component {
  ENGINE_COMPONENT(ContactLog)
 public:
  std::vector<std::string> heard;
  std::function<void(Collider& other)> onContact;

 protected:
  void onTriggerEnter(Collider& other) override {
    // The frame count is read at the moment of the call, so an entry such as "3:wall" pins the
    // frame as well as the partner.
    heard.push_back(std::to_string(World::current().clock().frameCount) + ":" + other.gameObject().name());
    // Runs after the entry is stored, so a callback that destroys or disables something cannot
    // lose the contact that triggered it.
    if (onContact) onContact(other);
  }
};

// Flies along a fixed velocity in world space, one frame step at a time.
class Fly : public Component {
  ENGINE_COMPONENT(Fly)
 public:
  Vec3 velocity{};

 protected:
  // World space keeps the flight straight whatever the object's rotation. At 100 units per second
  // and a step of 0.1 s it covers 10 units a frame.
  void update() override { transform().translate(velocity * Time::deltaTime(), Space::World); }
};

// Plain pointers to things that live in the world: they must not be used once the object has been
// destroyed and its frame has ended.
struct Body {
  GameObject* object;
  BoxCollider* collider;
  ContactLog* log;
};

// The log goes on the same object as the box, because that is where the contact calls arrive, for
// solid bodies as well as triggers.
Body addBody(World& world, const std::string& name, Vec3 position, Vec3 size, bool trigger) {
  GameObject& go = world.createObject(name);
  go.transform().setPosition(position);
  BoxCollider& box = go.addComponent<BoxCollider>();
  box.setSize(size);
  box.setTrigger(trigger);
  return {&go, &box, &go.addComponent<ContactLog>()};
}

Body addArrow(World& world, Vec3 position) {
  return addBody(world, "arrow", position, {0.2f, 0.2f, 0.2f}, true);
}

// Thin along x, the direction of flight, and wide along y and z, so only the speed of a body could
// carry it past.
Body addWall(World& world, const std::string& name, float x) {
  return addBody(world, name, {x, 1, 0}, {0.2f, 2, 5}, false);
}

using Heard = std::vector<std::string>;

// Frame 3 (x = 0) is the first overlap and frame 4 (x = 0.05) continues it, so one entry is
// expected. Leaving in frame 5 adds none.
TEST(PhysicsTrigger, ContactBeginsOnceWhileTheOverlapLasts) {
  World world;
  Body arrow = addArrow(world, {-2, 1, 0});
  Body wall = addWall(world, "wall", 0);
  ContactLog& second = arrow.object->addComponent<ContactLog>();
  // Frame by frame: approach, overlap for two frames, leave.
  for (float x : {-1.0f, -0.5f, 0.0f, 0.05f, 0.5f, 2.0f}) {
    arrow.object->transform().setPosition({x, 1, 0});
    world.stepFrames(1);
  }
  EXPECT_EQ(arrow.log->heard, (Heard{"3:wall"}));
  EXPECT_EQ(second.heard, (Heard{"3:wall"}));  // every component of the trigger's object hears it
  EXPECT_EQ(wall.log->heard, (Heard{"3:arrow"}));
}

// Frames 1 and 2 overlap, 3 and 4 stand at x = -2, 5 and 6 overlap again. The move in frame 3
// still starts inside the wall, so frame 4 is the first that is wholly clear of it; the return
// then counts as a new contact in frame 5.
TEST(PhysicsTrigger, TouchingAgainAfterSeparatingReportsAgain) {
  World world;
  Body arrow = addArrow(world, {-2, 1, 0});
  Body wall = addWall(world, "wall", 0);
  for (float x : {0.0f, 0.0f, -2.0f, -2.0f, 0.0f, 0.0f}) {
    arrow.object->transform().setPosition({x, 1, 0});
    world.stepFrames(1);
  }
  EXPECT_EQ(arrow.log->heard, (Heard{"1:wall", "5:wall"}));
  EXPECT_EQ(wall.log->heard, (Heard{"1:arrow", "5:arrow"}));
}

// At the end of each frame the arrow stands clear of everything, so checking end positions alone
// would find nothing. The whole path has to be tested, and contacts of one frame must come in the
// order they lie along it.
TEST(PhysicsTrigger, FastArrowAtTenFramesPerSecondCannotPassThroughAThinWall) {
  World world;
  world.clock().fixedStep = 0.1f;  // 10 units per frame at 100 units per second
  Body arrow = addArrow(world, {0, 1, 0});
  arrow.object->addComponent<Fly>().velocity = {100, 0, 0};
  Body wall = addWall(world, "wall", 25);
  Body enemy = addBody(world, "enemy", {28, 1, 0}, {1, 2, 1}, false);
  Body high = addBody(world, "high", {25, 4, 0}, {0.2f, 2, 5}, false);  // above the flight line
  world.stepFrames(5);
  // Between frames 2 and 3 the arrow jumps from x = 20 to 30, across both; the wall comes first.
  EXPECT_EQ(arrow.log->heard, (Heard{"3:wall", "3:enemy"}));
  EXPECT_EQ(wall.log->heard, (Heard{"3:arrow"}));
  EXPECT_EQ(enemy.log->heard, (Heard{"3:arrow"}));
  EXPECT_TRUE(high.log->heard.empty());
}

// Here the trigger rests and the solid body moves, so the sweep has to take in the motion of
// either partner, not just the trigger's own.
TEST(PhysicsTrigger, StillTriggerCatchesAFastSolidBody) {
  World world;
  world.clock().fixedStep = 0.1f;
  // The runner crosses the gate between x = 40 and 50, and ends the frame well clear of it.
  Body gate = addBody(world, "gate", {42.5f, 1, 0}, {0.2f, 2, 5}, true);
  Body runner = addBody(world, "runner", {0, 1, 0}, {1, 1, 1}, false);
  runner.object->addComponent<Fly>().velocity = {100, 0, 0};
  // Two frames more than the crossing needs, which shows that the runner's flight on to x = 70
  // adds no second report.
  world.stepFrames(7);
  EXPECT_EQ(gate.log->heard, (Heard{"5:runner"}));
  EXPECT_EQ(runner.log->heard, (Heard{"5:gate"}));
}

// The boxes overlap at x = 1 and coincide at x = 0, yet a contact needs at least one trigger in
// the pair.
TEST(PhysicsTrigger, SolidBodiesReportNothing) {
  World world;
  Body a = addBody(world, "a", {0, 0, 0}, {2, 2, 2}, false);
  Body b = addBody(world, "b", {5, 0, 0}, {2, 2, 2}, false);
  for (float x : {3.0f, 1.0f, 0.0f, -3.0f}) {
    b.object->transform().setPosition({x, 0, 0});
    world.stepFrames(1);
  }
  EXPECT_TRUE(a.log->heard.empty());
  EXPECT_TRUE(b.log->heard.empty());
}

// Both sides are triggers, which must not double the report: one entry per log, and none for the
// two further frames at rest.
TEST(PhysicsTrigger, TwoTriggersHearEachOtherOnce) {
  World world;
  Body a = addBody(world, "a", {0, 0, 0}, {2, 2, 2}, true);
  Body b = addBody(world, "b", {1, 0, 0}, {2, 2, 2}, true);
  world.stepFrames(3);
  EXPECT_EQ(a.log->heard, (Heard{"1:b"}));
  EXPECT_EQ(b.log->heard, (Heard{"1:a"}));
}

TEST(PhysicsTrigger, DisabledOrDeactivatedColliderDropsItsContacts) {
  struct Case {
    const char* name;
    // The first runs after frame 2, the second after frame 4, so a contact that begins anew is
    // first heard in frame 5.
    std::function<void(Body&arrow, Body&wall)> off, on;
    Heard expected;
  };
  auto nothing = [](Body&, Body&) {};
  const Case cases[] = {
      {"wall collider disabled", [](Body&, Body& w) { w.collider->setEnabled(false); },
       [](Body&, Body& w) { w.collider->setEnabled(true); }, Heard{"1:wall", "5:wall"}},
      {"arrow collider disabled", [](Body& a, Body&) { a.collider->setEnabled(false); },
       [](Body& a, Body&) { a.collider->setEnabled(true); }, Heard{"1:wall", "5:wall"}},
      {"wall object deactivated", [](Body&, Body& w) { w.object->setActive(false); },
       [](Body&, Body& w) { w.object->setActive(true); }, Heard{"1:wall", "5:wall"}},
      {"arrow object deactivated", [](Body& a, Body&) { a.object->setActive(false); },
       [](Body& a, Body&) { a.object->setActive(true); }, Heard{"1:wall", "5:wall"}},
      {"wall collider switched off and on between two frames",
       [](Body&, Body& w) {
         // No frame runs between the two calls, but switching off alone forgets the contact, so
         // the next step, frame 3, reports it again.
         w.collider->setEnabled(false);
         w.collider->setEnabled(true);
       },
       nothing, Heard{"1:wall", "3:wall"}},
  };
  // A fresh world for each case starts the frame count over, which lets the cases share their
  // expected numbers.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    World world;
    Body arrow = addArrow(world, {0, 1, 0});
    Body wall = addWall(world, "wall", 0);
    world.stepFrames(2);
    k.off(arrow, wall);
    world.stepFrames(2);
    k.on(arrow, wall);  // still overlapping, never moved
    world.stepFrames(2);
    EXPECT_EQ(arrow.log->heard, k.expected);
  }
}

TEST(PhysicsTrigger, DestroyedColliderDropsItsContacts) {
  World world;
  Body arrow = addArrow(world, {0, 1, 0});
  Body wall = addWall(world, "wall", 0);
  world.stepFrames(1);
  // The arrow stays where it is, so the wall's contact must go with the wall. The wall's pointers
  // are not touched after this.
  world.destroy(*wall.object);
  world.stepFrames(2);
  // Same place, but a new collider: frames 2 and 3 passed with nothing there, and frame 4 reports
  // it to both sides.
  Body again = addWall(world, "wall2", 0);
  world.stepFrames(2);
  EXPECT_EQ(arrow.log->heard, (Heard{"1:wall", "4:wall2"}));
  EXPECT_EQ(again.log->heard, (Heard{"4:arrow"}));
}

TEST(PhysicsTrigger, CallbackMayDestroyTheOtherObject) {
  World world;
  world.clock().fixedStep = 0.1f;
  Body arrow = addArrow(world, {0, 1, 0});
  arrow.object->addComponent<Fly>().velocity = {100, 0, 0};
  Body first = addBody(world, "first", {24, 1, 0}, {1, 2, 1}, false);
  Body second = addBody(world, "second", {27, 1, 0}, {1, 2, 1}, false);
  // Taken while the objects still exist; they turn false once the objects are gone, whereas the
  // plain pointers could not tell.
  Handle<GameObject> firstHandle(first.object), secondHandle(second.object);
  arrow.log->onContact = [&](Collider& other) { world.destroy(other.gameObject()); };
  world.stepFrames(3);
  // Both were crossed in frame 3 and both heard it before going at the end of that frame.
  EXPECT_EQ(arrow.log->heard, (Heard{"3:first", "3:second"}));
  EXPECT_FALSE(firstHandle);
  EXPECT_FALSE(secondHandle);
  // Only the arrow's box is left, so the destroyed objects have also left the physics.
  EXPECT_EQ(world.physics().colliderCount(), 1u);
  // The arrow flies on over the place where they stood without hearing anything more.
  arrow.object->transform().setPosition({0, 1, 0});
  // Without this the jump from x = 30 back to 0 would count as flown path in the next frame.
  arrow.collider->skipSweep();
  world.stepFrames(5);
  EXPECT_EQ(arrow.log->heard.size(), 2u);
}

TEST(PhysicsTrigger, CallbackDisablingTheTriggerStopsItsFurtherReports) {
  World world;
  world.clock().fixedStep = 0.1f;
  Body arrow = addArrow(world, {0, 1, 0});
  arrow.object->addComponent<Fly>().velocity = {100, 0, 0};
  Body first = addWall(world, "first", 24);
  Body second = addWall(world, "second", 27);
  // Added after the arrow's first log, so it is told second, when the callback has already
  // switched the collider off.
  ContactLog& laterLog = arrow.object->addComponent<ContactLog>();
  arrow.log->onContact = [&](Collider&) { arrow.collider->setEnabled(false); };
  world.stepFrames(4);
  EXPECT_EQ(arrow.log->heard, (Heard{"3:first"}));
  // The arrow left the physics while its own side was being told, so nobody hears it after that.
  EXPECT_TRUE(laterLog.heard.empty());
  EXPECT_TRUE(first.log->heard.empty());
  EXPECT_TRUE(second.log->heard.empty());
}

// The jump from x = -50 to 50 passes the wall at 0. It is reported as a path in frame 2 unless the
// sweep is skipped for it.
TEST(PhysicsTrigger, SkippedSweepDoesNotReportThePathOfATeleport) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    World world;
    Body arrow = addArrow(world, {-50, 1, 0});
    Body wall = addWall(world, "wall", 0);
    // Gives the arrow a frame at x = -50, so the next one has a start for its path.
    world.stepFrames(1);
    arrow.object->transform().setPosition({50, 1, 0});
    if (skip) arrow.collider->skipSweep();
    world.stepFrames(1);
    EXPECT_EQ(wall.log->heard, skip ? Heard{} : Heard{"2:arrow"});
  }
}

// The arrow moves from x = -50 to 50 while switched off. A sweep that still began at the old place
// would hit the wall in frame 3.
TEST(PhysicsTrigger, ReenabledColliderStartsItsSweepWhereItStands) {
  World world;
  Body arrow = addArrow(world, {-50, 1, 0});
  Body wall = addWall(world, "wall", 0);
  world.stepFrames(1);
  arrow.collider->setEnabled(false);
  arrow.object->transform().setPosition({50, 1, 0});
  world.stepFrames(1);
  arrow.collider->setEnabled(true);
  world.stepFrames(2);
  EXPECT_TRUE(wall.log->heard.empty());
}

// The first box is a trigger and the second lies on the same object, so only their shared owner
// keeps them from reporting.
TEST(PhysicsTrigger, CollidersOfOneObjectDoNotTouchEachOther) {
  World world;
  Body a = addBody(world, "a", {0, 0, 0}, {2, 2, 2}, true);
  a.object->addComponent<BoxCollider>().setSize({1, 1, 1});
  world.stepFrames(2);
  EXPECT_TRUE(a.log->heard.empty());
}

}  // namespace
