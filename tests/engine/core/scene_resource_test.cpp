/*
 * Covers scene changes, components that persist across them, resource loading, random numbers and
 * the clock. A scene is a registered function that fills the world. Loading one removes what is
 * not marked as kept and then runs that function, at once between frames or at the end of a
 * running frame. Resources turn a path into a cached template through a builder or a file loader,
 * and instantiate copies it into the world. LogCapture collects the log lines so that tests can
 * count the reported failures.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Persistent.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

using testsupport::LogCapture;

class Service : public Component {
  ENGINE_COMPONENT(Service)
 public:
  // Shared by all Services. As a handle it turns empty when its component is destroyed, so it
  // holds no stale address once a world is gone.
  static inline Handle<Service> instance;
  bool kept = false;

 protected:
  // The first Service to wake claims instance and gets true. A later one leaves instance alone,
  // and its object is removed at the end of a frame.
  void awake() override { kept = keepFirstInstance(*this, instance); }
};

TEST(Scenes, LoadReplacesEverythingButPersistentObjectsAndNotifies) {
  World world;
  std::vector<std::string> events;
  world.scenes().registerScene("A", [](World& w) { w.createObject("a-thing"); });
  world.scenes().registerScene("B", [](World& w) { w.createObject("b-thing"); });
  world.scenes().addUnloadedListener([&](const std::string& n) { events.push_back("unloaded " + n); });
  world.scenes().addLoadedListener([&](const std::string& n) { events.push_back("loaded " + n); });
  world.scenes().loadScene("A");
  GameObject& keeper = world.createObject("keeper");
  world.keepAcrossScenes(keeper);
  EXPECT_NE(world.find("a-thing"), nullptr);
  world.stepFrames(1);
  world.scenes().loadScene("B");  // outside a frame: at once
  EXPECT_EQ(world.find("a-thing"), nullptr);
  EXPECT_NE(world.find("b-thing"), nullptr);
  EXPECT_NE(world.find("keeper"), nullptr);
  EXPECT_EQ(world.scenes().activeScene(), "B");
  // The first load has no scene to replace, so no unloaded event comes before "loaded A".
  EXPECT_EQ(events, (std::vector<std::string>{"loaded A", "unloaded A", "loaded B"}));
}

TEST(Scenes, LoadDuringAFrameHappensAtItsEndAndAsyncOneFrameLater) {
  World world;
  world.scenes().registerScene("A", [](World& w) { w.createObject("a-thing"); });
  world.scenes().registerScene("B", [](World& w) { w.createObject("b-thing"); });
  world.scenes().loadScene("A");
  // The request comes in the middle of the frame, where swapping scenes at once would remove
  // objects still being updated.
  int hook = world.addHook(FramePhase::Update, [&] { world.scenes().loadScene("B"); });
  world.stepFrames(1);
  // Left in place, the hook would ask for B again in the next frame and spoil the checks on A.
  world.removeHook(hook);
  EXPECT_NE(world.find("b-thing"), nullptr);
  // Unlike loadScene, this waits even between frames: the old scene gets one more full frame
  // before isDone turns true.
  auto load = world.scenes().loadSceneAsync("A");
  ASSERT_TRUE(load);
  EXPECT_FALSE(load->isDone);
  bool oldSceneRan = false;
  // The check has to happen during the frame, because b-thing is already gone when stepFrames
  // returns.
  world.addHook(FramePhase::Update, [&] { oldSceneRan = oldSceneRan || world.find("b-thing") != nullptr; });
  world.stepFrames(1);
  EXPECT_TRUE(oldSceneRan) << "the old scene runs through the frame of the request";
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(world.find("b-thing"), nullptr);
  EXPECT_NE(world.find("a-thing"), nullptr);
}

TEST(Scenes, UnknownSceneIsLoggedAndIgnored) {
  LogCapture log;
  World world;
  world.scenes().loadScene("Nope");
  EXPECT_EQ(world.scenes().activeScene(), "");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("Nope"), std::string::npos);
}

TEST(Persistent, FirstInstanceStaysLaterCopiesDestroyThemselves) {
  World world;
  world.scenes().registerScene("S", [](World& w) { w.createObject("svc").addComponent<Service>(); });
  world.scenes().loadScene("S");
  Service* first = Service::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->kept);
  // The first svc object survives the reload while the scene function makes a second one, so for a
  // moment there are two.
  world.scenes().loadScene("S");
  // Destruction takes effect at the end of a frame, so the count is right only after this step.
  world.stepFrames(1);
  EXPECT_EQ(Service::instance.get(), first);
  int count = 0;
  for (GameObject* g : world.allObjects()) count += g->name() == "svc";
  EXPECT_EQ(count, 1);
}

TEST(ResourcePaths, SafePathsStayInsideTheRoot) {
  struct Case {
    const char* path;
    bool ok;
  };
  // Absolute paths, parent steps, empty or "." segments, drive letters and backslashes are all
  // refused. "Levels/../../x" goes down one level and up two, which would end above the root.
  const Case cases[] = {
      {"Levels/101", true},      {"Popups/PopupVictory", true}, {"/etc/passwd", false},  {"../secret", false},
      {"Levels/../../x", false}, {"Levels//101", false},        {"./Levels/101", false}, {"", false},
      {"C:/x", false},           {"Levels\\101", false},        {"Levels/", false}};
  for (const Case& c : cases) EXPECT_EQ(Resources::isSafePath(c.path), c.ok) << c.path;
}

TEST(ResourceLoading, BuilderFileLoaderMissingAndRefusedPaths) {
  LogCapture log;
  const testsupport::TempDir scratch("resources");
  const std::filesystem::path dir = scratch.dir();
  std::filesystem::create_directories(dir / "Things");
  // A file is found by adding the registered ending to the requested path, so "Things/cube" leads
  // to Things/cube.obj.txt.
  std::ofstream(dir / "Things" / "cube.obj.txt") << "name=Cube\n";
  std::ofstream(dir / "Things" / "broken.obj.txt") << "bad\n";
  World world(WorldConfig{dir.string(), "", 0});
  int builds = 0;
  world.resources().registerBuilder("Prefabs/Star", [&] {
    ++builds;
    return GameObject::createDetached("Star");
  });
  world.resources().registerFileLoader(
      ".obj.txt",
      [](std::string_view text, const std::string& file, std::string& error) -> std::unique_ptr<GameObject> {
        // A loader reports failure by returning null and filling error, and lastError gives that
        // text back for the path.
        if (!text.starts_with("name=")) {
          error = file + ": line 1: expected name=";
          return nullptr;
        }
        // Skips the five characters of "name=", and the loop then drops the line break, so
        // "name=Cube\n" becomes "Cube".
        std::string name(text.substr(5));
        while (!name.empty() && name.back() == '\n') name.pop_back();
        return GameObject::createDetached(name);
      });
  const GameObject* star = world.resources().load("Prefabs/Star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(world.resources().load("Prefabs/Star"), star) << "templates are cached";
  EXPECT_EQ(builds, 1);
  const GameObject* cube = world.resources().load("Things/cube");
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->name(), "Cube");
  EXPECT_EQ(world.resources().load("Things/broken"), nullptr);
  EXPECT_NE(world.resources().lastError("Things/broken").find("line 1"), std::string::npos);
  EXPECT_EQ(world.resources().load("Things/none"), nullptr);
  // Asking again for the missing path logs nothing new. With the broken file and the two refused
  // paths that makes the four lines counted below.
  EXPECT_EQ(world.resources().load("Things/none"), nullptr);
  EXPECT_EQ(world.resources().load("../Things/cube"), nullptr);
  EXPECT_EQ(world.resources().load(dir.string() + "/Things/cube"), nullptr);
  // One line per failing path, however often it is asked for.
  EXPECT_EQ(log.lines().size(), 4u);
  // load returns a const template that callers share, so a usable object comes from copying it.
  GameObject& copy = world.instantiate(*cube);
  EXPECT_EQ(copy.name(), "Cube");
}

TEST(RandomNumbers, IntRangeExcludesUpperFloatRangeIncludesBothEnds) {
  Random r(42);
  bool seen[3] = {};
  for (int i = 0; i < 1000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen[v] = true;
  }
  // In 1000 draws from three values a missing one is practically ruled out, and the fixed seed
  // makes the outcome repeatable.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  // An empty range gives its lower bound, although the upper end is normally excluded.
  EXPECT_EQ(r.range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = r.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  Random a(7), b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000)) << "seeded runs repeat";
}

TEST(Clock, FixedStepsTimeScaleAndClampedRealStep) {
  World world;
  world.stepFrames(60);
  EXPECT_NEAR(world.clock().time, 1.0, 1e-6);
  EXPECT_EQ(world.clock().frameCount, 60);
  world.clock().timeScale = 0.5f;
  // At half speed one second adds 0.5 to time, 1.0 to 1.5, while real time goes from 1.0 to 2.0.
  world.stepSeconds(1.0f);
  EXPECT_NEAR(world.clock().time, 1.5, 1e-5);
  EXPECT_NEAR(world.clock().realtimeSinceStartup, 2.0, 1e-5);
  world.runFrame(5.0f);  // a long stall
  // Even the unscaled step is cut to the maximum, so a five-second stall does not reach the game
  // as one huge step.
  EXPECT_NEAR(world.clock().unscaledDeltaTime, world.clock().maximumDeltaTime, 1e-6);
}

}  // namespace
