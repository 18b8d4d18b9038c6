/*
 * Pairs the asset path of each popup, overlay and flying icon with a function that builds its
 * template, then hands the pairs to the resources one at a time. The popups, the chapter intro and
 * the tutorial bring their own builders, while the three currency icons share one through a small
 * adapter. The popup ids are compared at compile time, so a renamed class stops the build instead
 * of failing when the popup is opened.
 */
#include "stage_ui/StageUiTemplates.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/assets/ResourceLoader.h"
#include "shell/popups/CanvasGlobal.h"
#include "stage_ui/CFxIcon.h"
#include "stage_ui/ChapterIntro.h"
#include "stage_ui/PopupBuyHint.h"
#include "stage_ui/PopupFailure.h"
#include "stage_ui/PopupPause.h"
#include "stage_ui/PopupVictory.h"
#include "stage_ui/SwipeTutorial.h"
#include "stage_ui/UIDiamondDirector.h"
#include "stage_ui/UIGoldDirector.h"
#include "stage_ui/UIHintDirector.h"

namespace {

// The global canvas opens these popups by id; the ids must stay their class names.
static_assert(PopupVictory::CLASS_NAME == CanvasGlobal::POPUP_VICTORY);
static_assert(PopupFailure::CLASS_NAME == CanvasGlobal::POPUP_FAILURE);
static_assert(PopupPause::CLASS_NAME == CanvasGlobal::POPUP_PAUSE);

// Shared by coin, diamond and bulb, so the three icons fly at one size.
constexpr float kFlyingIconSide = 86;

std::vector<std::pair<std::string, engine::Resources::Builder>> templates() {
  // Wraps CFxIcon's three-argument builder as one without arguments. The name is captured as a
  // bare pointer, so pass a string literal or other text that outlives the builder.
  auto icon = [](const char* name, Icon picture) -> engine::Resources::Builder {
    return [name, picture] { return CFxIcon::buildTemplate(name, picture, kFlyingIconSide); };
  };
  return {
      {ResourceLoader::getPathPopup<PopupVictory>(), &PopupVictory::buildTemplate},
      {ResourceLoader::getPathPopup<PopupFailure>(), &PopupFailure::buildTemplate},
      {ResourceLoader::getPathPopup<PopupPause>(), &PopupPause::buildTemplate},
      {ResourceLoader::getPathPopup<PopupBuyHint>(), &PopupBuyHint::buildTemplate},
      {std::string(ResourceLoader::PATH_CHAPTER_INTRO), &ChapterIntro::buildTemplate},
      {std::string(ResourceLoader::PATH_SWIPE_TUTORIAL), &SwipeTutorial::buildTemplate},
      {std::string(UIGoldDirector::PATH_FX_ICON), icon("FxIconGold", Icon::Coin)},
      {std::string(UIDiamondDirector::PATH_FX_ICON), icon("FxIconDiamond", Icon::Diamond)},
      {std::string(UIHintDirector::PATH_FX_ICON), icon("FxIconHint", Icon::HintBulb)},
  };
}

}  // namespace

void StageUiTemplates::registerWith(engine::Resources& resources) {
  for (auto& [path, builder] : templates()) resources.registerBuilder(path, builder);
}
