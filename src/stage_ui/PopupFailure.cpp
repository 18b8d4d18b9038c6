/*
 * Runs the stage-lost popup from template to exit. buildTemplate assembles the widgets and stores
 * handles to them in the component; a copy starts with the same handles, and remapReferences
 * redirects them to its own widgets. That has to happen before awake, which attaches the click
 * handlers to whatever the handles point at. Each click handler does nothing while the popup is
 * closing, and otherwise passes the choice to GameManager or StageExits.
 */
#include "stage_ui/PopupFailure.h"

#include "ads/AdManager.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "shell/art/IconAtlas.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/PopupKit.h"
#include "shell/util/RUtils.h"
#include "stage/GameManager.h"
#include "stage_ui/StageExits.h"
#include "stage_ui/StageUiKit.h"

PopupFailure::PopupFailure(const PopupFailure& other)
    : Popup(other),
      textChapterIndex(other.textChapterIndex),
      buttonRevive(other.buttonRevive),
      buttonRestartChapter(other.buttonRestartChapter),
      buttonHome(other.buttonHome) {}

void PopupFailure::awake() {
  StageUiKit::bind(buttonRevive, *this, &PopupFailure::onClickButtonRevive);
  StageUiKit::bind(buttonRestartChapter, *this, &PopupFailure::onClickButtonRestartChapter);
  StageUiKit::bind(buttonHome, *this, &PopupFailure::onClickButtonHome);
}

void PopupFailure::onEnable() {
  Popup::onEnable();
  // The index packs both numbers as chapter * 100 + stage, so 203 is written as "Chapter 2-3".
  // Without a GameManager it falls back to 0 and the label reads "Chapter 0-0".
  const std::int32_t index = GameManager::instance ? GameManager::instance->chapterStageIndex() : 0;
  if (engine::Label* l = textChapterIndex.get())
    l->setText(Corvel::RUtils::FormatString("Chapter {0}-{1}", index / 100, index % 100));
}

void PopupFailure::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textChapterIndex);
  map.remap(buttonRevive);
  map.remap(buttonRestartChapter);
  map.remap(buttonHome);
}

void PopupFailure::onClickButtonRevive() {
  if (isClosing()) return;
  // The reward callback runs later, when the popup may no longer exist, so it holds a handle that
  // can be tested instead of a bare pointer. The stage restart does not depend on that test.
  engine::Handle<PopupFailure> self(this);
  Corvel::AdManager::showRewardedVideoValidated(
      [self] {
        if (PopupFailure* popup = self.get()) popup->Close();
        if (GameManager* manager = GameManager::instance) manager->restartStage();
      },
      nullptr);
}

void PopupFailure::onClickButtonRestartChapter() {
  if (isClosing()) return;
  Close();
  if (GameManager* manager = GameManager::instance) manager->restartChapter();
}

void PopupFailure::onClickButtonHome() {
  if (!isClosing()) StageExits::goHome(*this);
}

bool PopupFailure::onBackPress() { return BackPressHandler::BACK_PRESS_DISABLED; }

std::unique_ptr<engine::GameObject> PopupFailure::buildTemplate() {
  using engine::ButtonColor;
  engine::PanelStyle ribbon = engine::UiSkin::button(ButtonColor::Red);
  // The style is a local copy of the red button skin, so the changed radius and shadow affect this
  // title ribbon and no button.
  ribbon.radius = 30;
  ribbon.shadow = engine::Color::clear();
  PopupFrame f = PopupKit::frame(std::string(CLASS_NAME), "DEFEATED", {900, 1060}, 0, ribbon);
  engine::Transform& w = f.window->transform();
  auto& popup = f.root->addComponent<PopupFailure>();

  engine::UiImage& shield =
      engine::WidgetKit::icon(w, "shield", iconSprite(Icon::Shield), {{0.5f, 0.5f}, {0, 290}, {210, 210}});
  shield.greyscale = true;
  engine::TextStyle chapterStyle = engine::UiSkin::body(64);
  chapterStyle.bold = true;
  // The text is a placeholder that onEnable replaces.
  popup.textChapterIndex.reset(&engine::WidgetKit::label(w, "textChapterIndex", "Chapter 1-1", chapterStyle,
                                                         {{0.5f, 0.5f}, {0, 135}, {760, 90}}));
  PopupKit::text(w, "hint", "Watch a video to try this stage again", 40, {0, 60}, {760, 60});
  popup.buttonRevive.reset(
      &PopupKit::button(w, "buttonRevive", ButtonColor::Orange, "REVIVE", {0, -80}, 640, Icon::Play));
  popup.buttonRestartChapter.reset(&PopupKit::button(w, "buttonRestartChapter", ButtonColor::Blue,
                                                     "RESTART CHAPTER", {0, -250}, 640, Icon::Reset));
  popup.buttonHome.reset(&PopupKit::button(w, "buttonHome", ButtonColor::Grey, "HOME", {0, -420}, 640));
  // The root is a member of a local struct, so it needs an explicit move; a unique_ptr cannot be
  // copied out.
  return std::move(f.root);
}
