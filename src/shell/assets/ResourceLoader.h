#pragma once
// Every asset path by which the game loads a template, and the loads themselves. Paths join their
// parts with '/'; numbers are written in decimal without grouping. Each load returns the template
// (kept by the engine's resources); the caller creates instances of it. A missing asset loads as
// nullptr.

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

class StageMap;

/// Static asset paths and loads.
class ResourceLoader {
 public:
  ResourceLoader() = delete;

  /// "Levels/<index>": the stage board of a stage index.
  static std::string pathLevelMap(int index);
  /// "Heroes/<heroId>": a hero's model.
  static std::string pathHeroModel(std::string_view heroId);
  /// "HeroCards/<heroId>": a hero's card preview.
  static std::string pathHeroCardPreview(std::string_view heroId);
  /// "ChapterPreviews/Chapter<n>": a chapter's full-screen preview.
  static std::string pathChapterPreviewFull(int chapter);
  /// "ChapterPreviews/Icons/Icon<n>": a chapter's icon.
  static std::string pathChapterIcon(int chapter);
  /// The star row template.
  static constexpr std::string_view PATH_OBJECT_STAR_COUNTER = "Prefabs/ObjectStarCounter";
  /// The star icon template.
  static constexpr std::string_view PATH_OBJECT_STAR = "Prefabs/ObjectStar";
  /// The golden chest animation.
  static constexpr std::string_view PATH_OPEN_GOLDEN_CHEST = "Prefabs/OpenGoldenChest";
  /// The legendary chest animation.
  static constexpr std::string_view PATH_OPEN_LEGENDARY_CHEST = "Prefabs/OpenLegendaryChest";
  /// The chapter intro banner.
  static constexpr std::string_view PATH_CHAPTER_INTRO = "Prefabs/ChapterIntro";
  /// The swipe tutorial overlay.
  static constexpr std::string_view PATH_SWIPE_TUTORIAL = "Prefabs/SwipeTutorial";

  /// "Popups/<name>": the path of a popup named by a custom id or by its class name.
  static std::string getPathPopup(std::string_view customIdOrClassName);
  /// The path of popup class T (which declares `static constexpr std::string_view CLASS_NAME`), or
  /// of `customId` when one is given.
  template <class T>
  static std::string getPathPopup(std::string_view customId = {}) {
    return getPathPopup(customId.empty() ? std::string_view(T::CLASS_NAME) : customId);
  }

  /// The stage board of a stage index: a template whose root carries a StageMap. (A template, so
  /// that the shell needs no more of the stage than the name; the caller sees the whole StageMap.)
  template <class Map = StageMap>
  static const Map* getPathLevelMap(int index) {
    return load<Map>(pathLevelMap(index));
  }
  /// A hero's model template.
  static const engine::GameObject* getPrefabHeroModel(std::string_view heroId);
  /// A hero's card preview template.
  static const engine::GameObject* getPrefabHeroCardPreview(std::string_view heroId);
  /// A chapter's full-screen preview template.
  static const engine::GameObject* getPrefabChapterPreviewFull(int chapter);
  /// A chapter's icon template.
  static const engine::GameObject* getPrefabChapterIcon(int chapter);
  /// The star row template.
  static const engine::GameObject* getPrefabObjectStarCounter();
  /// The star icon template.
  static const engine::GameObject* getPrefabObjectStar();
  /// The golden chest animation template.
  static const engine::GameObject* getPrefabOpenGoldenChest();
  /// The legendary chest animation template.
  static const engine::GameObject* getPrefabOpenLegendaryChest();
  /// The chapter intro banner template.
  static const engine::GameObject* getPrefabChapterIntro();
  /// The swipe tutorial overlay template.
  static const engine::GameObject* getPrefabSwipeTutorial();

  /// The template at `path` as T: the root object itself for engine::GameObject, else the root's
  /// first component of type T; nullptr when the asset or the component is missing.
  template <class T>
  static const T* load(std::string_view path) {
    const engine::GameObject* root = engine::loadResource(path);
    if (!root) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return root;
    } else {
      return root->getComponent<T>();
    }
  }
};
