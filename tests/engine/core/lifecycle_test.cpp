/*
 * Pins down the order and timing of component lifecycle calls. Recorder appends one entry per step
 * to the shared gLog, and the tests create, toggle, clone or destroy objects, step frames and
 * compare the log with an exact sequence. The fixture gives each of its tests a new World and an
 * empty log, and some tests clear the log again so that only later steps count. Handles are used
 * where an object may be gone by the time it is checked. The last two tests cover component
 * searches and tags and do not read the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Global, so that it outlives the worlds whose teardown still appends to it.
std::vector<std::string> gLog;

// Records every lifecycle step as "<object>.<step>".
class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  bool tick = true;
  // Runs after the update entry is recorded and lets a test create or destroy objects in the
  // middle of the update pass.
  std::function<void(Recorder&)> onUpdate;

 protected:
  void awake() override { gLog.push_back(gameObject().name() + ".awake"); }
  void onEnable() override { gLog.push_back(gameObject().name() + ".enable"); }
  void onDisable() override { gLog.push_back(gameObject().name() + ".disable"); }
  void start() override { gLog.push_back(gameObject().name() + ".start"); }
  void update() override {
    gLog.push_back(gameObject().name() + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void onDestroy() override { gLog.push_back(gameObject().name() + ".destroy"); }
};

// A component that never overrides update().
class Passive : public Component {
  ENGINE_COMPONENT(Passive)
 public:
  int starts = 0;

 protected:
  void start() override { ++starts; }
};

// Holds references into its own tree and out of it, to check remapping on instantiate.
class Linker : public Component {
  ENGINE_COMPONENT(Linker)
 public:
  Handle<GameObject> inside;
  Handle<Recorder> insideComponent;
  Handle<GameObject> outside;
  Recorder* seenInAwake = nullptr;

 protected:
  // Keeps what the handle resolved to at this moment, so a test can tell whether remapping came
  // before awake.
  void awake() override { seenInAwake = insideComponent.get(); }
  // Passes the outside handle to the map as well: a target within the copied tree is swapped for
  // its copy, and one beyond it stays as it was.
  void remapReferences(const ReferenceMap& map) override {
    map.remap(inside);
    map.remap(insideComponent);
    map.remap(outside);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The fixture's world is torn down after the test body and logs its destroy steps then, so
  // entries from the previous test may still be here.
  void SetUp() override { gLog.clear(); }
  World world;
};

TEST_F(LifecycleTest, AddComponentOnActiveObjectRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate) {
  GameObject& a = world.createObject("a");
  a.addComponent<Recorder>();
  // No frame has run yet, so both steps happened inside addComponent itself.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable"}));
  world.stepFrames(2);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivatedThroughParent) {
  GameObject& parent = world.createObject("p");
  // With the parent off first, the child is active by its own flag but not in the hierarchy, and
  // that is enough to hold back its awake.
  parent.setActive(false);
  GameObject& child = world.createObject("c", &parent.transform());
  child.addComponent<Recorder>();
  world.stepFrames(1);
  EXPECT_TRUE(gLog.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.setActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.awake", "c.enable"}));
  // A second round of switching adds disable and enable but no second awake.
  parent.setActive(false);
  parent.setActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.awake", "c.enable", "c.disable", "c.enable"}));
}

TEST_F(LifecycleTest, StartRunsOnlyOnceAndOnlyWhileEnabled) {
  GameObject& a = world.createObject("a");
  auto& r = a.addComponent<Recorder>();
  // Switched off before the first frame, the component still owes its start, and two frames pass
  // without it.
  r.setEnabled(false);
  world.stepFrames(2);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable", "a.disable"}));
  r.setEnabled(true);
  world.stepFrames(1);
  // Going off and on between frames logs both steps, yet start is not repeated and the next frame
  // goes straight to update.
  r.setEnabled(false);
  r.setEnabled(true);
  world.stepFrames(1);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable", "a.disable", "a.enable", "a.start",
                                            "a.update", "a.disable", "a.enable", "a.update"}));
}

TEST_F(LifecycleTest, ComponentWithoutUpdateStillStarts) {
  GameObject& a = world.createObject("a");
  auto& p = a.addComponent<Passive>();
  world.stepFrames(3);
  EXPECT_EQ(p.starts, 1);
}

TEST_F(LifecycleTest, DetachedTreesRunNoLifecycle) {
  auto tmpl = GameObject::createDetached("root");
  tmpl->addComponent<Recorder>();
  tmpl->createChild("child").addComponent<Recorder>();
  // Copying a detached tree gives another detached tree, so neither the originals nor the copies
  // log a step.
  auto copy = tmpl->cloneTree();
  EXPECT_TRUE(gLog.empty());
  EXPECT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->world(), nullptr);
}

TEST_F(LifecycleTest, InstantiatedTemplateRunsLifecycleParentFirstAndRemapsReferences) {
  GameObject& outsider = world.createObject("outsider");
  auto tmpl = GameObject::createDetached("root");
  auto& link = tmpl->addComponent<Linker>();
  tmpl->addComponent<Recorder>();
  GameObject& kid = tmpl->createChild("kid");
  auto& kidRec = kid.addComponent<Recorder>();
  // The first two handles point into the template and must lead to the copies afterwards. The
  // third points at an object already in the world, which is not copied.
  link.inside.reset(&kid);
  link.insideComponent.reset(&kidRec);
  link.outside.reset(&outsider);
  gLog.clear();

  GameObject& copy = world.instantiate(*tmpl);
  // Each object finishes awake and enable before its child begins, so a parent's awake cannot
  // count on the child having woken.
  EXPECT_EQ(gLog, (std::vector<std::string>{"root.awake", "root.enable", "kid.awake", "kid.enable"}));
  auto* copyLink = copy.getComponent<Linker>();
  ASSERT_NE(copyLink, nullptr);
  ASSERT_EQ(copy.transform().childCount(), 1);
  GameObject& copyKid = copy.transform().child(0)->gameObject();
  EXPECT_EQ(copyLink->inside.get(), &copyKid);
  EXPECT_EQ(copyLink->insideComponent.get(), copyKid.getComponent<Recorder>());
  EXPECT_NE(copyLink->insideComponent.get(), &kidRec);
  EXPECT_EQ(copyLink->seenInAwake, copyKid.getComponent<Recorder>())
      << "references are remapped before awake";
  EXPECT_EQ(copyLink->outside.get(), &outsider) << "references leaving the template stay";
  EXPECT_EQ(copy.world(), &world);
  EXPECT_EQ(link.inside.get(), &kid) << "the template itself is untouched";
}

TEST_F(LifecycleTest, InstantiatingAnInactiveTemplateDefersCreation) {
  auto tmpl = GameObject::createDetached("root");
  tmpl->addComponent<Recorder>();
  // The inactive flag is copied with the template, so the new object stays silent until it is
  // activated.
  tmpl->setActive(false);
  GameObject& copy = world.instantiate(*tmpl);
  EXPECT_TRUE(gLog.empty());
  copy.setActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"root.awake", "root.enable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndTakesChildren) {
  GameObject& parent = world.createObject("p");
  parent.addComponent<Recorder>();
  GameObject& child = world.createObject("c", &parent.transform());
  child.addComponent<Recorder>();
  // After the frame the plain references to both objects dangle, while handles can still be asked
  // and turn empty.
  Handle<GameObject> hp(&parent), hc(&child);
  world.stepFrames(1);
  gLog.clear();
  // This only marks the tree: the object and its child stay in place until the end of the next
  // stepped frame.
  world.destroy(parent);
  EXPECT_TRUE(hp) << "still answers queries until the frame ends";
  EXPECT_EQ(parent.transform().childCount(), 1);
  // The whole tree is disabled before any of it is destroyed, with the parent ahead of the child
  // in both rounds.
  world.stepFrames(1);
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  // Objects waiting for destruction no longer update.
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(LifecycleTest, DestroyWhileIteratingUpdatesIsSafeAndOthersStillRun) {
  // The callback captures this list by reference. It is set when the list holds one object, but by
  // the first update all five are in it.
  std::vector<GameObject*> objs;
  for (int i = 0; i < 5; ++i) {
    GameObject& go = world.createObject("o" + std::to_string(i));
    auto& r = go.addComponent<Recorder>();
    objs.push_back(&go);
    // The first one destroys every object, itself included, in its first update.
    if (i == 0)
      r.onUpdate = [&objs, this](Recorder&) {
        for (GameObject* g : objs) world.destroy(*g);
      };
  }
  gLog.clear();
  world.stepFrames(1);
  int updates = 0;
  for (auto& s : gLog) updates += s.ends_with(".update");
  // The one entry is o0's own, recorded just before its callback marked all five objects.
  EXPECT_EQ(updates, 1) << "objects destroyed this frame do not update again";
  EXPECT_TRUE(world.roots().empty());
  // A further frame must run without touching the objects that are gone.
  world.stepFrames(1);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  GameObject& a = world.createObject("a");
  auto& r = a.addComponent<Recorder>();
  Handle<Recorder> h(&r);
  world.stepFrames(1);
  gLog.clear();
  // Destroying a component waits for the end of the frame too. The object survives, so using a
  // afterwards is valid.
  world.destroy(r);
  world.stepFrames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(a.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, ObjectsCreatedInUpdateStartNextFrame) {
  GameObject& a = world.createObject("a");
  auto& r = a.addComponent<Recorder>();
  bool made = false;
  r.onUpdate = [&](Recorder&) {
    // Without this guard every update of a would create another b.
    if (made) return;
    made = true;
    world.createObject("b").addComponent<Recorder>();
  };
  world.stepFrames(2);
  // b wakes at once, inside a's first update, but its start and update wait for the second frame.
  // There b.start comes before a.update, so pending starts run ahead of the updates.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "b.awake",
                                            "b.enable", "b.start", "a.update", "b.update"}));
}

TEST_F(LifecycleTest, WorldTeardownRunsDestroyStepsOfEverything) {
  {
    World w;
    w.createObject("x").addComponent<Recorder>();
    GameObject& y = w.createObject("y");
    y.addComponent<Recorder>();
    // Being kept across scenes does not spare y when the world itself goes.
    w.keepAcrossScenes(y);
    gLog.clear();
  }
  // Two objects with a disable and a destroy each make four entries. Their order is left open.
  EXPECT_EQ(gLog.size(), 4u);
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "y.destroy"), gLog.end());
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "x.destroy"), gLog.end());
}

TEST(ComponentQueries, FindByTypeInChildrenAndParentsWithAndWithoutInactive) {
  World world;
  GameObject& root = world.createObject("root");
  GameObject& mid = world.createObject("mid", &root.transform());
  GameObject& leaf = world.createObject("leaf", &mid.transform());
  auto& p = leaf.addComponent<Passive>();
  auto& rootRec = root.addComponent<Recorder>();
  EXPECT_EQ(root.getComponentInChildren<Passive>(), &p);
  EXPECT_EQ(leaf.getComponentInParent<Recorder>(), &rootRec);
  // leaf keeps its own active flag, but with an inactive parent it counts as inactive, so the
  // search from root no longer finds its component.
  mid.setActive(false);
  EXPECT_EQ(root.getComponentInChildren<Passive>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Passive>(true), &p);
  EXPECT_EQ(root.getComponentsInChildren<Passive>().size(), 0u);
  EXPECT_EQ(root.getComponentsInChildren<Passive>(true).size(), 1u);
  EXPECT_EQ(leaf.getComponentInParent<Recorder>(), &rootRec) << "the active root still answers";
  auto& midRec = mid.addComponent<Recorder>();
  EXPECT_EQ(leaf.getComponentInParent<Recorder>(), &rootRec) << "inactive mid is skipped";
  // With inactive objects included, the nearest match going up wins, so mid comes before root.
  EXPECT_EQ(leaf.getComponentInParent<Recorder>(true), &midRec);
  // getComponent looks at the object alone: the Passive sits on leaf, two levels down.
  EXPECT_EQ(root.getComponent<Passive>(), nullptr);
}

TEST(Tags, ExactCaseSensitiveAndOneTagPerObject) {
  World world;
  GameObject& a = world.createObject("a");
  // A new object already carries this tag, and setTag replaces it, so the same comparison fails
  // further down.
  EXPECT_TRUE(a.compareTag("Untagged"));
  a.setTag("Enemy");
  EXPECT_TRUE(a.compareTag("Enemy"));
  EXPECT_FALSE(a.compareTag("enemy"));
  EXPECT_FALSE(a.compareTag("Untagged"));
  EXPECT_EQ(world.findWithTag("Enemy"), &a);
  EXPECT_EQ(world.findWithTag("Wall"), nullptr);
}

}  // namespace
