/*
 * Runs the pause popup, whose button, keyboard and back-key routes to resuming all meet in
 * onClickButtonContinue. That handler closes the popup first and resumes the game from the close
 * callback, while the restart and give-up routes leave through GameManager and StageExits. The
 * frame number stored by onEnable is shared with update, which ignores the shortcut keys during
 * that frame.
 */
#include "stage_ui/PopupPause.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/WidgetKit.h"
#include "progress/GameProgress.h"
#include "shell/popups/BackPressHandler.h"
#include "shell/popups/PopupKit.h"
#include "stage/GameManager.h"
#include "stage_ui/StageExits.h"
#include "stage_ui/StageUiKit.h"

// enabledFrame_ is not copied, so a copy starts at -1 until its own onEnable stores a frame.
PopupPause::PopupPause(const PopupPause& other)
    : Popup(other),
      textChapter(other.textChapter),
      buttonContinue(other.buttonContinue),
      buttonRestart(other.buttonRestart),
      buttonGiveUp(other.buttonGiveUp),
      keyCapContinue(other.keyCapContinue) {}

void PopupPause::awake() {
  StageUiKit::bind(buttonContinue, *this, &PopupPause::onClickButtonContinue);
  StageUiKit::bind(buttonRestart, *this, &PopupPause::onClickButtonRestart);
  StageUiKit::bind(buttonGiveUp, *this, &PopupPause::onClickButtonGiveUp);
}

void PopupPause::onEnable() {
  Popup::onEnable();
  enabledFrame_ = engine::Time::frameCount();
  const std::int32_t index = GameManager::instance ? GameManager::instance->chapterStageIndex() : 0;
  if (engine::Label* l = textChapter.get())
    l->setText("CHAPTER " + GameProgress::stringifyChapterStageIndex(index));
}

void PopupPause::update() {
  const engine::Input& input = world()->input();
  // The active state is changed only when it differs from the keyboard state, so setActive is not
  // called every frame.
  if (engine::GameObject* cap = keyCapContinue.get(); cap && cap->activeSelf() != input.keyboardSeen())
    cap->setActive(input.keyboardSeen());
  // The key that paused the game is still down in the frame the popup opened.
  if (engine::Time::frameCount() == enabledFrame_) return;
  // A key press during closing is harmless, because the handler returns early once isClosing() is
  // true.
  if (input.keyPressed(engine::Key::P) || input.keyPressed(engine::Key::Space)) onClickButtonContinue();
}

void PopupPause::remapReferences(const engine::ReferenceMap& map) {
  map.remap(textChapter);
  map.remap(buttonContinue);
  map.remap(buttonRestart);
  map.remap(buttonGiveUp);
  // Without this the copy's update would switch the template's key cap on and off instead of its
  // own.
  map.remap(keyCapContinue);
}

void PopupPause::onClickButtonContinue() {
  if (isClosing()) return;
  // Resuming inside the callback keeps the game paused until the popup has closed. The lambda
  // captures nothing and looks the manager up when it runs, so it does not rely on the popup still
  // existing.
  Close([] {
    if (GameManager* manager = GameManager::instance) manager->resumeGame();
  });
}

void PopupPause::onClickButtonRestart() {
  if (isClosing()) return;
  // Unlike Continue, this passes no callback: the chapter restart is requested straight after
  // Close is called.
  Close();
  if (GameManager* manager = GameManager::instance) manager->restartChapter();
}

void PopupPause::onClickButtonGiveUp() {
  if (!isClosing()) StageExits::giveUp(*this);
}

bool PopupPause::onBackPress() {
  // The key counts as handled even when the popup is already closing and the call does nothing.
  onClickButtonContinue();
  return BackPressHandler::BACK_PRESS_ENABLED;
}

std::unique_ptr<engine::GameObject> PopupPause::buildTemplate() {
  using engine::ButtonColor;
  engine::PanelStyle ribbon = engine::UiSkin::button(ButtonColor::Blue);
  ribbon.radius = 30;
  ribbon.shadow = engine::Color::clear();
  PopupFrame f = PopupKit::frame(std::string(CLASS_NAME), "PAUSED", {900, 900}, 0, ribbon);
  engine::Transform& w = f.window->transform();
  auto& popup = f.root->addComponent<PopupPause>();

  engine::TextStyle chapterStyle = engine::UiSkin::body(64);
  chapterStyle.bold = true;
  popup.textChapter.reset(&engine::WidgetKit::label(w, "textChapter", "CHAPTER 1-1", chapterStyle,
                                                    {{0.5f, 0.5f}, {0, 240}, {760, 100}}));
  engine::Button& resume =
      PopupKit::button(w, "buttonContinue", ButtonColor::Green, "CONTINUE", {0, 70}, 640, Icon::Play);
  popup.buttonContinue.reset(&resume);
  engine::GameObject& cap = StageUiKit::keyCap(resume.transform(), "P");
  // The cap starts hidden and update shows it once the input reports a keyboard. It names only P,
  // though Space works as well.
  cap.setActive(false);
  popup.keyCapContinue.reset(&cap);
  popup.buttonRestart.reset(&PopupKit::button(w, "buttonRestart", ButtonColor::Blue, "RESTART CHAPTER",
                                              {0, -100}, 640, Icon::Reset));
  popup.buttonGiveUp.reset(&PopupKit::button(w, "buttonGiveUp", ButtonColor::Red, "GIVE UP", {0, -270}, 640));
  return std::move(f.root);
}
