/*
 * Checks how asset paths are built, how templates are loaded from them, and how the shared prefab
 * holder keeps a single instance. Loading goes through the resources of the current world, so
 * those tests create a world first and register builders under the literal paths the loader is
 * expected to ask for. A missing asset or component gives a null pointer. The holder's instance is
 * static, so it must cope with a second holder and with the end of its world.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/World.h"
#include "shell/assets/PrefabHolder.h"
#include "shell/assets/ResourceLoader.h"
#include "stage/StageMap.h"

namespace {

// The popup path is built from CLASS_NAME alone, so a type needs nothing more to be used with
// getPathPopup.
struct PopupVictory {
  static constexpr std::string_view CLASS_NAME = "PopupVictory";
};

TEST(ResourceLoader, BuildsEveryAssetPath) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  // Numbers go into the path without padding, whatever their length. For popups the class name is
  // the default, and a name passed in replaces it while the type stays the same.
  const Case cases[] = {
      {ResourceLoader::pathLevelMap(12), "Levels/12"},
      {ResourceLoader::pathLevelMap(101), "Levels/101"},
      {ResourceLoader::pathLevelMap(710), "Levels/710"},
      {ResourceLoader::pathLevelMap(12345), "Levels/12345"},
      {ResourceLoader::pathHeroModel("X"), "Heroes/X"},
      {ResourceLoader::pathHeroCardPreview("X"), "HeroCards/X"},
      {ResourceLoader::pathChapterPreviewFull(7), "ChapterPreviews/Chapter7"},
      {ResourceLoader::pathChapterIcon(3), "ChapterPreviews/Icons/Icon3"},
      {std::string(ResourceLoader::PATH_OBJECT_STAR_COUNTER), "Prefabs/ObjectStarCounter"},
      {std::string(ResourceLoader::PATH_OBJECT_STAR), "Prefabs/ObjectStar"},
      {std::string(ResourceLoader::PATH_OPEN_GOLDEN_CHEST), "Prefabs/OpenGoldenChest"},
      {std::string(ResourceLoader::PATH_OPEN_LEGENDARY_CHEST), "Prefabs/OpenLegendaryChest"},
      {std::string(ResourceLoader::PATH_CHAPTER_INTRO), "Prefabs/ChapterIntro"},
      {std::string(ResourceLoader::PATH_SWIPE_TUTORIAL), "Prefabs/SwipeTutorial"},
      {ResourceLoader::getPathPopup<PopupVictory>(), "Popups/PopupVictory"},
      {ResourceLoader::getPathPopup<PopupVictory>("PopupVictoryNight"), "Popups/PopupVictoryNight"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(ResourceLoader, LoadsTemplatesRegisteredUnderTheirPaths) {
  engine::World world;
  world.resources().registerBuilder("Levels/12", [] {
    auto root = engine::GameObject::createDetached("12");
    // The duration serves as a mark: reading 33 back shows that the component came from this
    // builder.
    root->addComponent<StageMap>().duration = 33;
    return root;
  });
  world.resources().registerBuilder("Prefabs/SwipeTutorial",
                                    [] { return engine::GameObject::createDetached("tutorial"); });
  // The level loader returns the StageMap component, not the object that carries it.
  const StageMap* map = ResourceLoader::getPathLevelMap(12);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->duration, 33);
  ASSERT_NE(ResourceLoader::getPrefabSwipeTutorial(), nullptr);
  EXPECT_EQ(ResourceLoader::getPrefabSwipeTutorial()->name(), "tutorial");
  // The tutorial has no StageMap: loading it as one gives nothing.
  EXPECT_EQ(ResourceLoader::load<StageMap>("Prefabs/SwipeTutorial"), nullptr);
}

TEST(ResourceLoader, MissingAssetLoadsAsNothing) {
  engine::World world;
  // No builder is registered in this world, so both a component and a plain object must load as
  // null without failing.
  EXPECT_EQ(ResourceLoader::getPathLevelMap(999), nullptr);
  EXPECT_EQ(ResourceLoader::getPrefabHeroModel("h1"), nullptr);
}

TEST(PrefabHolder, FirstInstanceStaysAndALaterOneDestroysItself) {
  engine::World world;
  auto fx = engine::GameObject::createDetached("fall");
  engine::GameObject& first = world.createObject("holder");
  auto& holder = first.addComponent<PrefabHolder>();
  // The holder is given only the raw pointer; fx keeps the object alive until the test ends.
  holder.prefabFxFalldown.reset(fx.get());
  EXPECT_EQ(PrefabHolder::instance.get(), &holder);
  EXPECT_TRUE(first.isPersistent());
  engine::GameObject& second = world.createObject("holder again");
  second.addComponent<PrefabHolder>();
  // The second object is only marked for destruction here. The frame stepped next lets the world
  // act on it, and the first holder must still be the instance afterwards.
  EXPECT_TRUE(second.isDestroyRequested());
  world.stepFrames(1);
  EXPECT_EQ(PrefabHolder::instance.get(), &holder);
  EXPECT_EQ(PrefabHolder::instance->prefabFxFalldown.get(), fx.get());
}

TEST(PrefabHolder, InstanceReadsAsNoneOnceItsWorldIsGone) {
  {
    // The inner scope ends the world, and the holder with it, while the static instance lives on.
    // It must then test as false.
    engine::World world;
    world.createObject("holder").addComponent<PrefabHolder>();
    EXPECT_TRUE(PrefabHolder::instance);
  }
  EXPECT_FALSE(PrefabHolder::instance);
}

}  // namespace
