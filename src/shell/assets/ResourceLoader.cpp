/*
 * Turns ids and numbers into asset paths and loads the templates behind them. The path functions
 * only build text, so they work whether or not the asset exists. The getters pass a built path or
 * a fixed one to the header's load, which returns the shared template or nullptr. The class keeps
 * no state, so calls may come in any order, and callers must check for nullptr before creating
 * instances.
 */
#include "shell/assets/ResourceLoader.h"

namespace {
// Decimal without grouping, whatever the process locale is.
std::string decimal(int n) { return std::to_string(n); }

// Adds exactly one slash and checks nothing: an empty name gives a path ending in the slash.
std::string join(std::string_view folder, std::string_view name) {
  std::string out(folder);
  out += '/';
  out += name;
  return out;
}
}  // namespace

// Index 12 gives "Levels/12". The number is used as it comes, with no padding or range check.
std::string ResourceLoader::pathLevelMap(int index) { return join("Levels", decimal(index)); }

std::string ResourceLoader::pathHeroModel(std::string_view heroId) { return join("Heroes", heroId); }

std::string ResourceLoader::pathHeroCardPreview(std::string_view heroId) { return join("HeroCards", heroId); }

std::string ResourceLoader::pathChapterPreviewFull(int chapter) {
  // Chapter 3 gives "ChapterPreviews/Chapter3"; the prefix belongs to the asset's name.
  return join("ChapterPreviews", "Chapter" + decimal(chapter));
}

std::string ResourceLoader::pathChapterIcon(int chapter) {
  return join("ChapterPreviews/Icons", "Icon" + decimal(chapter));
}

std::string ResourceLoader::getPathPopup(std::string_view customIdOrClassName) {
  // The header's template overload ends here too, after choosing between the custom id and the
  // class name.
  return join("Popups", customIdOrClassName);
}

const engine::GameObject* ResourceLoader::getPrefabHeroModel(std::string_view heroId) {
  return load<engine::GameObject>(pathHeroModel(heroId));
}

const engine::GameObject* ResourceLoader::getPrefabHeroCardPreview(std::string_view heroId) {
  return load<engine::GameObject>(pathHeroCardPreview(heroId));
}

const engine::GameObject* ResourceLoader::getPrefabChapterPreviewFull(int chapter) {
  return load<engine::GameObject>(pathChapterPreviewFull(chapter));
}

const engine::GameObject* ResourceLoader::getPrefabChapterIcon(int chapter) {
  return load<engine::GameObject>(pathChapterIcon(chapter));
}

const engine::GameObject* ResourceLoader::getPrefabObjectStarCounter() {
  return load<engine::GameObject>(PATH_OBJECT_STAR_COUNTER);
}

const engine::GameObject* ResourceLoader::getPrefabObjectStar() {
  return load<engine::GameObject>(PATH_OBJECT_STAR);
}

const engine::GameObject* ResourceLoader::getPrefabOpenGoldenChest() {
  return load<engine::GameObject>(PATH_OPEN_GOLDEN_CHEST);
}

const engine::GameObject* ResourceLoader::getPrefabOpenLegendaryChest() {
  return load<engine::GameObject>(PATH_OPEN_LEGENDARY_CHEST);
}

const engine::GameObject* ResourceLoader::getPrefabChapterIntro() {
  return load<engine::GameObject>(PATH_CHAPTER_INTRO);
}

const engine::GameObject* ResourceLoader::getPrefabSwipeTutorial() {
  return load<engine::GameObject>(PATH_SWIPE_TUTORIAL);
}
