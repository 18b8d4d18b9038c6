// The small parts the popups and pages are built from: ItemNode's two forms and CanvasLocal, the
// reference to the running scene's own canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "shell/popups/CanvasLocal.h"
#include "shell/popups/ItemNode.h"
#include "support/LogCapture.h"

namespace {

// Gives each test its own world and builds items whose two forms are child objects.
class ItemNodeTest : public ::testing::Test {
 protected:
  // An item with both forms as children, both showing as an asset leaves them.
  ItemNode& makeItem(engine::GameObject& parent) {
    engine::GameObject& positive = parent.createChild("itemPositive");
    engine::GameObject& negative = parent.createChild("itemNegative");
    // The node sits on the parent and reaches the forms only through its two handles, which must
    // be bound before it is of use.
    ItemNode& node = parent.addComponent<ItemNode>();
    node.itemPositive.reset(&positive);
    node.itemNegative.reset(&negative);
    return node;
  }
  // An empty handle counts as not showing, so a missing form can be asked about without a crash.
  static bool shows(const engine::Handle<engine::GameObject>& form) { return form && form->activeSelf(); }

  // Declared before the world and therefore destroyed after it, so the capture still exists while
  // the world is torn down.
  testsupport::LogCapture quiet;
  engine::World world;
};

TEST_F(ItemNodeTest, EachCallLeavesExactlyTheFormsItNames) {
  ItemNode& node = makeItem(world.createObject("item"));
  struct Step {
    const char* call;
    bool positive;
    bool negative;
  };
  // In an order that also shows each call undoing the one before it.
  const std::vector<Step> steps = {{"positive", true, false},  {"negative", false, true},
                                   {"inactive", false, false}, {"positive", true, false},
                                   {"inactive", false, false}, {"negative", false, true},
                                   {"negative", false, true}};
  // Each step checks both forms, so a call that only switches one on and forgets the other fails.
  // The final repeated "negative" shows that calling twice changes nothing.
  for (const Step& step : steps) {
    const std::string call = step.call;
    if (call == "positive") node.setPositive(true);
    if (call == "negative") node.setPositive(false);
    if (call == "inactive") node.setInactive();
    EXPECT_EQ(shows(node.itemPositive), step.positive) << "after " << call;
    EXPECT_EQ(shows(node.itemNegative), step.negative) << "after " << call;
  }
}

TEST_F(ItemNodeTest, AnItemWithOneFormSwitchesThatOne) {
  engine::GameObject& go = world.createObject("item");
  engine::GameObject& positive = go.createChild("itemPositive");
  ItemNode& node = go.addComponent<ItemNode>();
  node.itemPositive.reset(&positive);
  // The negative handle was never bound, so this must hide the positive form and get by without
  // the other one.
  node.setPositive(false);
  EXPECT_FALSE(positive.activeSelf());
  node.setPositive(true);
  EXPECT_TRUE(positive.activeSelf());
  node.setInactive();
  EXPECT_FALSE(positive.activeSelf());
}

TEST_F(ItemNodeTest, ACopyOfATemplateSwitchesItsOwnForms) {
  // List items are copies of one template; each must switch its own forms, not the template's.
  engine::GameObject& original = world.createObject("template");
  makeItem(original);
  engine::GameObject& copy = world.instantiate(original);
  ItemNode* node = copy.getComponent<ItemNode>();
  // The following lines dereference the node, so the test stops here if the copy has none.
  ASSERT_NE(node, nullptr);
  // The copy's handle must lead to the copy's own child. If it still led to the template's, the
  // checks on the copy below would pass while the template was being switched.
  ASSERT_NE(node->itemPositive.get(), original.getComponent<ItemNode>()->itemPositive.get());
  node->setPositive(false);
  EXPECT_FALSE(node->itemPositive->activeSelf());
  EXPECT_TRUE(node->itemNegative->activeSelf());
  const ItemNode& first = *original.getComponent<ItemNode>();
  // Both template forms still show, as makeItem left them, although the copy now shows one.
  EXPECT_TRUE(first.itemPositive->activeSelf()) << "the template keeps its forms";
  EXPECT_TRUE(first.itemNegative->activeSelf());
}

// Gives each test its own world and clears the static references of CanvasLocal afterwards.
class CanvasLocalTest : public ::testing::Test {
 protected:
  // This body runs before the members are destroyed, so both references are already null while the
  // world and its canvases go.
  ~CanvasLocalTest() override {
    // The references are static: leave them as a fresh process has them.
    CanvasLocal::instance = nullptr;
    CanvasLocal::instanceTransform = nullptr;
  }
  // A scene canvas carrying its CanvasLocal, as every scene's own canvas does.
  CanvasLocal& sceneCanvas(engine::World& w, const std::string& name) {
    engine::Canvas& canvas = engine::UiFactory::createCanvas(w, name);
    // The component's canvas handle is left unset here; the component fills it in when it starts.
    return canvas.gameObject().addComponent<CanvasLocal>();
  }

  testsupport::LogCapture quiet;
  engine::World world;
};

TEST_F(CanvasLocalTest, TheCanvasBecomesCurrentWhenItStartsWithItsOwnTransform) {
  CanvasLocal::instance = nullptr;
  CanvasLocal& local = sceneCanvas(world, "CanvasHome");
  // Starting happens within this frame step, not when the component is added, so a step is needed
  // before instance can be read.
  world.stepFrames(1);
  EXPECT_EQ(CanvasLocal::instance, &local);
  ASSERT_NE(local.canvas.get(), nullptr) << "the canvas on the same object is taken";
  EXPECT_EQ(local.canvas.get(), local.gameObject().getComponent<engine::Canvas>());
  EXPECT_EQ(CanvasLocal::instanceTransform, &local.gameObject().transform());
}

TEST_F(CanvasLocalTest, AGivenCanvasIsTheOneWhoseTransformIsShared) {
  engine::Canvas& other = engine::UiFactory::createCanvas(world, "CanvasElsewhere");
  engine::GameObject& holder = world.createObject("holder");
  CanvasLocal& local = holder.addComponent<CanvasLocal>();
  // Set before the first step, so the start finds a canvas already given and keeps it. The holder
  // has no canvas of its own: instance is the holder's component while the shared transform
  // belongs to the other object.
  local.canvas.reset(&other);
  world.stepFrames(1);
  EXPECT_EQ(CanvasLocal::instance, &local);
  EXPECT_EQ(CanvasLocal::instanceTransform, &other.transform());
}

TEST_F(CanvasLocalTest, EachSceneReplacesTheCanvasOfTheOneBefore) {
  // The callback only describes the scene; its canvas is created when the scene is loaded, and the
  // same callback serves the second load of Home.
  world.scenes().registerScene("Home", [&](engine::World& w) { sceneCanvas(w, "CanvasHome"); });
  world.scenes().registerScene("Game", [&](engine::World& w) { sceneCanvas(w, "CanvasGame"); });
  world.scenes().loadScene("Home");
  world.stepFrames(1);
  ASSERT_NE(CanvasLocal::instance, nullptr);
  EXPECT_EQ(CanvasLocal::instance->gameObject().name(), "CanvasHome");

  world.scenes().loadScene("Game");
  // Within these frames the Home canvas goes and the Game canvas starts. Whatever their order, the
  // departing canvas must not clear a reference that the new one has taken.
  world.stepFrames(2);
  ASSERT_NE(CanvasLocal::instance, nullptr) << "the new scene's canvas took over";
  EXPECT_EQ(CanvasLocal::instance->gameObject().name(), "CanvasGame");
  // Both static references must change together, or popups could be placed under a canvas that is
  // gone.
  EXPECT_EQ(CanvasLocal::instanceTransform, &CanvasLocal::instance->canvas->transform());

  world.scenes().loadScene("Home");
  world.stepFrames(2);
  ASSERT_NE(CanvasLocal::instance, nullptr);
  EXPECT_EQ(CanvasLocal::instance->gameObject().name(), "CanvasHome");
}

TEST_F(CanvasLocalTest, OnlyTheCurrentCanvasLetsGoWhenDestroyed) {
  CanvasLocal& older = sceneCanvas(world, "CanvasOlder");
  world.stepFrames(1);
  CanvasLocal& current = sceneCanvas(world, "CanvasCurrent");
  world.stepFrames(1);
  // The older canvas still exists, but the one that started last is current.
  ASSERT_EQ(CanvasLocal::instance, &current);

  engine::destroy(older.gameObject());
  // The destruction has taken effect after this step. The older component must compare itself with
  // instance before clearing anything.
  world.stepFrames(1);
  EXPECT_EQ(CanvasLocal::instance, &current) << "a canvas that is not current changes nothing";
  EXPECT_EQ(CanvasLocal::instanceTransform, &current.gameObject().transform());

  engine::destroy(current.gameObject());
  world.stepFrames(1);
  EXPECT_EQ(CanvasLocal::instance, nullptr);
  // Cleared along with instance, since it would otherwise point into a destroyed object.
  EXPECT_EQ(CanvasLocal::instanceTransform, nullptr);
}

}  // namespace
