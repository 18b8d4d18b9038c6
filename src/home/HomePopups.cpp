/*
 * Ties resource paths to the functions that build their templates, and hands that list either to
 * one world's resources or to the defaults of worlds made later. The show functions ask the global
 * canvas to open a popup by type, so the templates have to be registered before the first call.
 */
#include "home/HomePopups.h"

#include "engine/core/Resources.h"
#include "home/ChapterArt.h"
#include "home/ChestArt.h"
#include "home/HeroCardPreview.h"
#include "home/PopupListChapter.h"
#include "home/PopupProgressionReward.h"
#include "progress/GameProgress.h"
#include "progress/HeroHelper.h"
#include "shell/assets/ResourceLoader.h"
#include "shell/popups/CanvasGlobal.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The list is made afresh at each registration, from the chapters and heroes known at that time.
// Three chapters and four heroes would give 5 + 2 * 3 + 4 = 15 entries.
std::vector<std::pair<std::string, engine::Resources::Builder>> templates() {
  std::vector<std::pair<std::string, engine::Resources::Builder>> list = {
      {ResourceLoader::getPathPopup<PopupListChapter>(), &PopupListChapter::buildTemplate},
      {ResourceLoader::getPathPopup<PopupProgressionReward>(), &PopupProgressionReward::buildTemplate},
      {ResourceLoader::getPathPopup<PopupOpenChest>(), &PopupOpenChest::buildTemplate},
      {std::string(ResourceLoader::PATH_OPEN_GOLDEN_CHEST),
       [] { return ChestArt::buildChest(ChestKind::Golden); }},
      {std::string(ResourceLoader::PATH_OPEN_LEGENDARY_CHEST),
       [] { return ChestArt::buildChest(ChestKind::Legendary); }},
  };
  for (std::int32_t c = 1; c <= GameProgress::getMaxChapter(); ++c) {
    // The chapter number is captured by value, since the builder can run long after the loop has
    // ended.
    list.emplace_back(ResourceLoader::pathChapterPreviewFull(c), [c] { return ChapterArt::buildPreview(c); });
    list.emplace_back(ResourceLoader::pathChapterIcon(c), [c] { return ChapterArt::buildIcon(c); });
  }
  for (const HeroInfo& hero : HeroHelper::listHero()) {
    // Copied so that the builder owns its id and does not refer to the loop's hero.
    const std::string id = hero.id;
    list.emplace_back(ResourceLoader::pathHeroCardPreview(id),
                      [id] { return HeroCardPreview::buildTemplate(id); });
  }
  return list;
}

}  // namespace

PopupListChapter* HomePopups::showPopupListChapter() {
  CanvasGlobal* canvas = CanvasGlobal::instance;
  return canvas ? canvas->openPopupInternal<PopupListChapter>() : nullptr;
}

PopupProgressionReward* HomePopups::showPopupProgressionReward() {
  CanvasGlobal* canvas = CanvasGlobal::instance;
  return canvas ? canvas->openPopupInternal<PopupProgressionReward>() : nullptr;
}

PopupOpenChest* HomePopups::showPopupOpenChest(ChestKind kind, std::vector<HeroCardReward> rewards) {
  CanvasGlobal* canvas = CanvasGlobal::instance;
  PopupOpenChest* popup = canvas ? canvas->openPopupInternal<PopupOpenChest>() : nullptr;
  if (!popup) return nullptr;
  // Any kind other than Golden gets the legendary setup, so a new kind needs its own branch here.
  if (kind == ChestKind::Golden)
    popup->setupGoldenChest(std::move(rewards));
  else
    popup->setupLegendaryChest(std::move(rewards));
  return popup;
}

void HomePopups::registerWith(engine::Resources& resources) {
  for (auto& [path, builder] : templates()) resources.registerBuilder(path, builder);
}

void HomePopups::registerDefaults() {
  for (auto& [path, builder] : templates()) engine::Resources::registerDefaultBuilder(path, builder);
}
